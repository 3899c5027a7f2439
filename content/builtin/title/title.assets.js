import { titleBackground, titleLogo } from '../../art/title.js';

export default { images: { 'Title/Background': titleBackground(), 'Title/Logo': titleLogo() } };
