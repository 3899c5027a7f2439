// The pieces of the phrase menus.

import { goldLeaf, goldTrim } from '../../art/ornaments.js';
import { palette as c } from '../../art/palette.js';
import { circle, linear, path, place, rect, stroke, svg } from '../../art/svg.js';

// A paper slip, pale so that it takes the colour of its kind of chat.
const slip = [
  rect(0, 2, 96, 46, c.lacquerDeep, 8),
  rect(0.5, 0.5, 95, 45, linear([c.white, '#f4f1ea', '#d9d3c6']), 7),
  rect(4, 4, 88, 38, stroke(c.inkLight, 1, { opacity: 0.45 }), 4),
];

/** A speech balloon with three dots, about 44 by 40. */
const speech = (fill, dots) => [
  path('M-12 -18H12Q22 -18 22 -8V2Q22 12 12 12H-2L-14 21L-11 12Q-22 12 -22 2V-8Q-22 -18 -12 -18Z', fill),
  [-10, 0, 10].map((x) => circle(x, -3, 3, dots)),
];

const muteButton = (ground, ...sign) =>
  svg(76, 56, [rect(0, 0, 76, 56, goldTrim, 12), rect(2.5, 2.5, 71, 51, linear(ground), 10), place(38, 27, sign, { scale: 0.9 })]);
const bar = (colour, width) => path('M-22 20L22 -20', stroke(colour, width));

const pointer = path('M3 26L30 3V16H56V36H30V49Z', {
  fill: linear([c.vermilionLight, c.vermilion]),
  stroke: c.washiLight,
  strokeWidth: 3,
  strokeLinejoin: 'round',
});

export default {
  images: {
    'Chat/Slip': svg(96, 48, slip, { slice: 12 }),
    'Chat/Speak': svg(48, 44, place(24, 21, speech(c.ink, c.goldLight))),
    'Chat/Listening': muteButton([c.lacquerLight, c.lacquerDeep], speech(goldLeaf, c.lacquer)),
    'Chat/Muted': muteButton([c.vermilion, c.vermilionDeep], speech(c.lacquer, c.vermilion), bar(c.vermilionDeep, 9), bar(c.washiLight, 4)),
    'Chat/Arrow': svg(60, 52, pointer),
    'Chat/DotOn': svg(12, 12, circle(6, 6, 5, goldLeaf)),
    'Chat/DotOff': svg(12, 12, circle(6, 6, 4, stroke(c.goldDeep, 1.5))),
  },
};
