// The item shop's counter: shelves of goods behind a wooden counter, under a noren that bears the shop's crest.

import { GOODS } from '../../art/figures/goods.js';
import { crest, goldTrim } from '../../art/ornaments.js';
import { darken, lighten, palette as c } from '../../art/palette.js';
import { linear, path, place, rect, stroke, svg, times } from '../../art/svg.js';

const WIDTH = 512;
const HEIGHT = 424;
const SHELF_Y = [184, 296];
const NOREN_DROP = 92;

const plank = (x, y, width, height, colour = c.wood) => [
  rect(x, y, width, height, linear([lighten(colour, 0.15), colour, darken(colour, 0.3)])),
  rect(x, y, width, 3, lighten(colour, 0.3)),
];

const wall = [
  rect(0, 0, WIDTH, HEIGHT, linear([darken(c.wood, 0.55), darken(c.wood, 0.7)])),
  times(9, (i) => rect(i * 60 + 18, 0, 3, HEIGHT, darken(c.wood, 0.78))),
];

const shelves = SHELF_Y.map((y) => plank(20, y, WIDTH - 40, 14));

// Two rows of goods, each sitting on its shelf.
const ROWS = [
  ['riceball', 'gourd', 'dango', 'medicine', 'scroll'],
  ['hammer', 'charm', 'stone', 'bomb', 'chest'],
];
const goods = ROWS.map((row, r) =>
  row.map((key, i) => place(64 + i * 96, SHELF_Y[r] - 40, GOODS[key], { scale: 0.52 })),
);

function noren() {
  const panel = (x, colour) => [
    path(`M${x} 0H${x + 96}V${NOREN_DROP - 8}Q${x + 48} ${NOREN_DROP + 6} ${x} ${NOREN_DROP - 8}Z`, linear([colour, darken(colour, 0.35)])),
    path(`M${x + 4} 6H${x + 92}`, stroke(lighten(colour, 0.25), 2)),
  ];
  const cloth = times(5, (i) => panel(14 + i * 98, i % 2 ? c.indigo : c.indigoDeep));
  return [rect(0, 0, WIDTH, 14, goldTrim), cloth, place(WIDTH / 2, 44, crest('sakura', c.washi, c.indigoDeep), { scale: 0.34 })];
}

const counter = [
  plank(0, 334, WIDTH, 26, '#8a5a32'),
  rect(0, 360, WIDTH, HEIGHT - 360, linear([darken(c.wood, 0.2), darken(c.wood, 0.5)])),
  times(6, (i) => rect(i * 88 + 30, 372, 60, 40, { fill: darken(c.wood, 0.35), stroke: darken(c.wood, 0.6), strokeWidth: 2 }, 4)),
  rect(0, 332, WIDTH, 4, goldTrim),
];

// An abacus and a few coins on the counter.
const abacus = place(400, 320, [
  rect(-50, -16, 100, 32, { fill: c.lacquerLight, stroke: c.lacquerDeep, strokeWidth: 3 }, 3),
  times(4, (row) => times(7, (i) => rect(-44 + i * 13, -12 + row * 7, 10, 5, c.vermilionDeep, 2.5))),
]);
const coins = times(4, (i) => place(80 + i * 22, 326 - (i % 2) * 3, GOODS.koban, { scale: 0.2 }));

export default {
  images: {
    'Shop/Counter': svg(WIDTH, HEIGHT, [wall, shelves, goods, noren(), counter, abacus, coins]),
  },
};
