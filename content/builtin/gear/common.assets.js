// What the gear screens and their pop-ups share: cells, marks, signs and badges.

import { crest, CRESTS, diamond, flakes, glow, goldLeaf, goldTrim, inCorners, mist, sparkle } from '../../art/ornaments.js';
import { darken, lighten, palette as c } from '../../art/palette.js';
import { around, circle, d, linear, path, place, polygon, radial, rect, stroke, svg, times } from '../../art/svg.js';
import { lacquer, sheen, vermilion } from '../theme/surfaces.js';

const about = (size, ...drawing) => svg(size, size, place(size / 2, size / 2, drawing));
const inked = (fill, strokeWidth = 1.5) => ({ fill, stroke: c.lacquerDeep, strokeWidth, strokeLinejoin: 'round' });
const line = (data, width = 4) => [path(data, stroke(c.lacquerDeep, width + 3)), path(data, stroke(c.goldLight, width))];

/** A gold-rimmed disc in a value's colour. */
const medal = (colour, ...sign) =>
  about(48, circle(0, 0, 23, inked(goldTrim, 1)), circle(0, 0, 20, linear([lighten(colour, 0.15), darken(colour, 0.5)])), sign);

const blade = [path('M-3 8V-12L1 -19L3 -13V8Z', inked(c.white, 1)), rect(-7, 7, 14, 3.5, inked(c.gold, 1), 1), rect(-2.2, 10.5, 4.4, 8, inked(c.goldLight, 1), 1)];
const shield = [path('M0 -15L12 -10V1Q12 11 0 16Q-12 11 -12 1V-10Z', inked(c.washiLight, 1)), path('M0 -11L8 -7.5V1Q8 8 0 11.5Z', c.indigoLight)];
const gust = path('M-14 -5H4A5 5 0 1 0 -1 -11M-15 2H10A4.5 4.5 0 1 0 7 -5M-11 9H2A4 4 0 1 1 -1 14', stroke(c.white, 2.6));
const flame = [
  path('M1 -17Q3 -9 9 -4Q15 5 8 12Q0 18 -8 12Q-14 5 -8 -5Q-6 -1 -4 -1Q-6 -10 1 -17Z', inked(c.goldLight, 1)),
  path('M1 -1Q7 6 4 10Q0 14 -4 10Q-6 5 1 -1Z', c.vermilionLight),
];

function star(fill) {
  const points = times(10, (i) => [Math.sin, Math.cos].map((axis, down) => (down ? -1 : 1) * axis((i * Math.PI) / 5) * (i % 2 ? 10 : 21)));
  return place(0, 2, polygon(points, fill));
}

const pill = (face, edge, gloss) =>
  svg(96, 48, [rect(0, 0, 96, 48, c.lacquerDeep, 24), rect(1, 1, 94, 46, edge, 23), rect(3, 3, 90, 42, face, 21), rect(3, 3, 90, 42, sheen(gloss), 21)], {
    slice: [24, 0, 24, 0],
  });

const tile = (face, edge, gloss) =>
  svg(64, 64, [rect(0, 0, 64, 64, c.lacquerDeep, 9), rect(1, 1, 62, 62, edge, 8), rect(3.5, 3.5, 57, 57, face, 6), rect(3.5, 3.5, 57, 57, sheen(gloss), 6)], {
    slice: 12,
  });

/** A list's cell: its picture's window, and below it what is left for a value. */
const cellOf = (windowHeight) => [
  rect(0, 0, 136, 156, c.lacquerDeep, 9),
  rect(1, 1, 134, 154, linear([c.gold, c.goldDeep]), 8),
  rect(3, 3, 130, 150, lacquer, 6),
  rect(6, 6, 124, windowHeight, radial([c.lacquerLight, c.lacquerDeep]), 4),
];
const cell = cellOf(120);
const whole = cellOf(144);

/** A chosen cell: a vermilion rim, and a check in the middle of its picture, clear of the icons and the tags. */
const checked = [
  rect(2.5, 2.5, 131, 151, stroke(c.vermilionLight, 5), 8),
  rect(6, 6, 124, 144, stroke(c.goldLight, 1.5), 5),
  place(68, 48, [
    glow(36, c.lacquerDeep, 0.75),
    circle(0, 0, 27, inked(goldTrim)),
    circle(0, 0, 23, vermilion),
    path('M-12 1L-3 10L13 -10', stroke(c.washiLight, 6)),
  ], { scale: 0.72 }),
];

/**
 * One square of a range board: a raised tile of washi with an inked rim. Marks tint it, so a marked square reads as a
 * lacquered tile of its colour with the same rim and gloss.
 */
const rangeCell = [
  rect(0, 0, 32, 32, '#4a3a22', 5),
  rect(1.5, 1.5, 29, 29, linear([c.white, c.washiLight, c.washiDeep]), 4),
  rect(1.5, 22, 29, 8.5, { fill: '#6b5836', opacity: 0.28 }, 4),
  rect(4.5, 4.5, 23, 23, stroke(c.white, 1, { opacity: 0.55 }), 3),
  path(d`M6 7Q16 4 26 7`, stroke(c.white, 1.5, { opacity: 0.7 })),
];

/** A folding screen over tatami, behind whatever a screen shows off. */
const alcove = [
  rect(0, 0, 512, 424, linear(['#2a1c14', '#4a3418', '#241812'])),
  flakes(512, 340, 60, c.gold, 3),
  place(256, 180, glow(250, c.gold, 0.35)),
  place(256, 176, crest(CRESTS[0], c.gold, '#3d2a16'), { scale: 2.4, opacity: 0.16 }),
  [[96, 84, 1], [420, 262, 2]].map(([x, y, seed]) => place(x, y, mist(170, goldLeaf, seed), { opacity: 0.3 })),
  times(5, (i) => rect(85 * (i + 1), 0, 1.5, 346, { fill: c.lacquerDeep, opacity: 0.4 })),
  rect(0, 346, 512, 78, linear(['#6b6436', '#3a381e'])),
  path(times(12, (i) => d`M0 ${352 + 6 * i}H512`).join(''), stroke(c.lacquerDeep, 1, { opacity: 0.14 })),
  path('M128 346L88 424M384 346L424 424', stroke(c.pineDeep, 7)),
  rect(0, 340, 512, 8, lacquer),
  rect(0, 339, 512, 1.5, c.gold),
];

const coronet = (metal, jewel) => [
  path('M-27 17L-33 -15L-15 -1L0 -27L15 -1L33 -15L27 17Z', inked(metal, 2)),
  rect(-28, 15, 56, 10, inked(metal, 2), 3),
  [[-33, -17], [0, -29], [33, -17]].map(([x, y]) => circle(x, y, 4.5, inked(jewel))),
  place(0, 4, diamond(6, 9, inked(jewel))),
];

// Iron, bronze, silver, gold, and gold in glory.
const METALS = [c.stone, '#c4844a', c.steel, c.gold, c.gold];
const JEWELS = [c.washiDeep, c.pineLight, c.indigoLight, c.vermilion, '#32ffff'];
const crownBadge = (colour, rarity) =>
  about(
    128,
    glow(64, JEWELS[rarity], 0.2 + 0.12 * rarity),
    around(16, place(0, -50, diamond(5, 9, inked(colour, 1)))),
    circle(0, 0, 48, inked(linear([lighten(colour, 0.5), darken(colour, 0.3)]))),
    circle(0, 0, 43, radial([c.indigo, c.indigoDeep])),
    place(0, 2, coronet(linear([lighten(colour, 0.6), colour, darken(colour, 0.25)]), JEWELS[rarity]), { scale: 0.9 }),
    times(rarity, (i) => place([-40, 42, 30, -34][i], [-36, -24, 42, 38][i], sparkle(10))),
  );

const crownButton = [
  rect(0, 0, 200, 64, c.lacquerDeep, 10),
  rect(1, 1, 198, 62, goldTrim, 9),
  rect(4, 4, 192, 56, linear([c.indigo, c.indigoDeep]), 7),
  rect(4, 4, 192, 56, sheen(0.18), 7),
  place(30, 33, coronet(goldLeaf, c.vermilion), { scale: 0.5 }),
];

export default {
  images: {
    'Gear/Attack': medal(c.vermilion, place(0, 0, blade, { rotate: 40, scale: 0.92 })),
    'Gear/Defense': medal(c.indigo, shield),
    'Gear/Speed': medal('#2f8552', gust),
    'Gear/Emotion': medal(c.purple, flame),
    'Gear/StarOn': about(48, glow(24, c.gold, 0.5), star(inked(goldLeaf))),
    'Gear/StarOff': about(48, star({ fill: c.lacquerLight, stroke: c.goldDeep, strokeWidth: 1.5 })),
    'Gear/Sort': about(48, line('M-19 -12H3M-19 0H-2M-19 12H-7M13 -14V14M6 7L13 15L20 7')),
    'Gear/Expand': about(48, inCorners(0, 0, line('M-16 -6V-16H-6'))),
    'Gear/Zoom': about(48, line('M7 7L18 18', 5), circle(-4, -4, 13, inked(c.goldLight)), circle(-4, -4, 9, c.lacquer), path('M-9 -4H1M-4 -9V1', stroke(c.goldLight, 2.5))),
    'Gear/NodeOn': pill(linear([c.indigoLight, c.indigo, c.indigoDeep]), goldTrim, 0.2),
    'Gear/NodeOff': pill(lacquer, c.goldDeep, 0.08),
    'Gear/TileOn': tile(vermilion, goldTrim, 0.2),
    'Gear/TileOff': tile(lacquer, '#4d3b1c', 0.06),
    'Gear/Cell': svg(136, 156, cell),
    'Gear/CellWhole': svg(136, 156, whole),
    'Gear/CellChecked': svg(136, 156, checked),
    'Gear/RangeCell': svg(32, 32, rangeCell),
    'Gear/Alcove': svg(512, 424, alcove, { density: 2 }),
    'Gear/CrownButton': svg(200, 64, crownButton, { slice: [56, 0, 14, 0] }),
    ...Object.fromEntries(METALS.map((colour, rarity) => [`Gear/Crown/${rarity}`, crownBadge(colour, rarity)])),
  },
};
