// Chat balloons: yellow for a line to everybody, blue for one to the team. They stretch; the tail is a picture of its own.

import { palette as c } from '../../art/palette.js';
import { linear, path, rect, svg } from '../../art/svg.js';

const balloon = (light, deep) =>
  svg(64, 44, [rect(0, 0, 64, 44, c.ink, 16), rect(2.5, 2.5, 59, 39, linear([light, deep]), 13.5)], { slice: 18 });

export default {
  images: {
    'Chat/BalloonYellow': balloon('#fff8d6', '#ffdf7a'),
    'Chat/BalloonBlue': balloon('#e6f3ff', '#9ccbff'),
    'Chat/BalloonWhite': balloon(c.white, c.washi),
    'Chat/Tail': svg(22, 14, path('M0 0H22Q14 5 11 14Q8 5 0 0Z', c.ink)),
  },
};
