// The titles that the start reply can name by number: 0 is spring, 1 autumn.
import { place, svg } from '../../art/svg.js';
import { AUTUMN, SPRING, titleBackground } from '../../art/title.js';
import { titleScene } from '../../art/title_scene.js';

export default [
  {
    name: 'title_000',
    templates: { Title_000: titleScene('Title_000', { background: 'Title/Background', leaf: 'Theme/Petal', light: SPRING.disc[1] }) },
  },
  {
    name: 'title_001',
    images: { autumn: titleBackground(AUTUMN), maple: svg(108, 108, place(54, 54, AUTUMN.leaves[1])) },
    templates: { Title_001: titleScene('Title_001', { background: 'autumn', leaf: 'maple', light: AUTUMN.haze }) },
  },
];
