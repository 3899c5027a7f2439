import { SPRING, brazierImages, startButton, titleBackground, titleLogo } from '../../art/title.js';
import { titleScene } from '../../art/title_scene.js';

export default {
  images: {
    'Title/Background': titleBackground(),
    'Title/Logo': titleLogo(),
    'Title/StartButton': startButton(),
    ...brazierImages(),
  },
  templates: { 'Title/Art': titleScene('Title', { background: 'Title/Background', leaf: 'Theme/Petal', light: SPRING.disc[1] }) },
};
