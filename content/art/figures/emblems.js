// Job and protection icons: bold pictograms on medallions. They stay vectors, so no clips or text here.
import { goldTrim } from '../ornaments.js';
import { darken, lighten } from '../palette.js';
import { around, circle, g, linear, mirrored, path, place, radial, stroke } from '../svg.js';
import { byId } from './parts.js';
import { jobs } from './cast.js';
import { INK, oval } from './ink.js';

// Each fits a circle of radius 36 and takes the fill of the group it is in.
const shape = (data) => path(data, { fillRule: 'evenodd' });
const leaning = (rotate, data) => place(0, 0, shape(data), { rotate });
const SWORD = 'M-5 10Q-3 -18 -8 -39Q6 -32 6 -20V10H13V16H5V37H-4V16H-12V10Z';
export const GLYPHS = {
  sword: leaning(40, SWORD),
  swords: mirrored(leaning(40, SWORD)),
  spear: leaning(40, 'M0 -40Q9 -26 5 -13Q14 -12 20 -21Q20 -4 3.5 -3V38H-3.5V-3Q-20 -4 -20 -21Q-14 -12 -5 -13Q-9 -26 0 -40Z'),
  gun: leaning(-32, 'M-14 -9H32V-12H38V1H20V5H-2Q-2 15 -13 13L-16 9Q-22 12 -26 21L-38 12Q-30 -4 -18 -7L-22 -16L-14 -18Z'),
  bow: leaning(-45, 'M-8 -35C24 -26 24 -8 20 -3H25V-9L39 0L25 9V3H20C24 8 24 26 -8 35V3H-20L-26 9H-36L-30 0L-36 -9H-26L-20 -3H-8ZM-4 -27V-3H12Q16 -18 -4 -27ZM-4 27V3H12Q16 18 -4 27Z'),
  gate: shape('M-31 -25Q0 -17 31 -25L28 -14L19 -13V-7H26V0H19L21 28H12L11 0H-11L-12 28H-21L-19 0H-26V-7H-19V-13L-28 -14ZM-11 -12V-7H11V-12Z'),
  star: leaning(18, `M0 -37L11 -11L37 0L11 11L0 37L-11 11L-37 0L-11 -11Z${oval(0, 0, 6)}`),
  fist: [shape('M-24 -4H25V8Q23 18 14 21V30H-14V21Q-24 16 -24 -4Z'), [-24, -11.5, 1, 13.5].map((x, i) => shape(`M${x} ${i % 3 ? -21 : -17}a6 6 0 0 1 12 0V-3a6 6 0 0 1 -12 0Z`)), shape('M-27 2Q-24 -3 -18 0H2a6 6 0 0 1 0 12H-20Q-29 10 -27 2Z')],
  fire: shape('M0 32C-30 30 -30 2 -19 -14Q-16 -4 -11 -2C-12 -18 -4 -28 6 -35C4 -20 26 -12 25 10Q23 30 0 32ZM0 26Q16 20 3 2Q-14 18 0 26Z'),
  water: shape('M0 -34C10 -14 23 -4 23 10A23 22 0 0 1 -23 10C-23 -4 -10 -14 0 -34Z'),
  wind: around(3, shape('M-3 3C-18 -10 -6 -38 22 -29C4 -26 2 -14 9 -4Z')),
  thunder: shape('M-2 -34H18L6 -9H23L-12 36L-4 4H-20Z'),
  mountain: shape('M-33 21L-8 -26H6L15 -8L20 -13L33 21ZM-10 -9L-4 -12L0 -6L4 -12L8 -9L3 -20H-5Z'),
  moon: shape('M8 -31A32 32 0 1 0 30 12A24 24 0 0 1 8 -31Z'),
  sun: [shape(oval(0, 0, 16)), around(8, shape('M-6 -20L0 -36L6 -20Z'))],
  leaf: shape('M26 -27C32 10 12 28 -14 21L-24 31L-28 27L4 -6L-20 13C-28 -14 -4 -28 26 -27Z'),
  wing: shape('M-26 24C-30 -6 -4 -22 30 -28Q28 -14 14 -9L25 -8Q20 4 6 5L15 9Q6 18 -6 15L-2 21Q-14 27 -26 24Z'),
  horns: mirrored(shape('M0 28C-30 24 -40 -10 -18 -32C-24 -10 -14 6 0 8Z')),
  eye: [shape(`M-35 0Q0 -38 35 0Q0 38 -35 0Z${oval(0, 0, 14)}`), shape(oval(0, 0, 5, 10))],
  bell: shape(`M-6 -24A7 8 0 1 1 6 -24A27 27 0 1 1 -6 -24ZM-24 -4V0H24V-4ZM-2 28V16A5 5 0 1 1 2 16V28Z`),
  claw: [-17, 0, 17].map((x) => place(x, 0, shape('M8 -30C-8 -14 -12 10 -8 30C4 14 8 -8 8 -30Z'))),
  crest: [around(5, shape('M0 -5C-20 -16 -12 -32 -6 -35L0 -29L6 -35C12 -32 20 -16 0 -5Z')), shape(oval(0, 0, 5))],
};

const JOB_COLOURS = { 1: '#cf3526', 2: '#2b62c4', 3: '#2c8f4e', 4: '#dd5a92', 5: '#7040b0', 6: '#e08416', 1000: '#5c6472' };
const JOB_GLYPHS = {
  1: 'sword', 11: 'fire', 12: 'swords', 13: 'water',
  2: 'spear', 21: 'horns', 22: 'wind', 23: 'wing',
  3: 'gun', 31: 'fire', 32: 'thunder', 33: 'bow',
  4: 'gate', 41: 'sun', 42: 'leaf', 43: 'bell',
  5: 'star', 51: 'wind', 52: 'eye', 53: 'moon',
  6: 'fist', 61: 'claw', 62: 'fire', 63: 'mountain',
  1000: 'crest',
};
const PROTECTION_COLOURS = { fire: '#d8431f', water: '#2585d0', wind: '#2c9f72', thunder: '#c9960f', mountain: '#8a5c34', moon: '#5a48a8' };

const SILVER = linear(['#ffffff', '#aeb8c6', '#e2e8f0', '#7d8894']);
/** A pictogram of radius 36. */
export const glyph = (name, fill) => g({ fill, stroke: INK, strokeWidth: 2.4, strokeLinejoin: 'round' }, GLYPHS[name]);
const disc = (r, colour, rim) => [
  circle(0, 0, r, { ...stroke(INK, 2), fill: rim }),
  circle(0, 0, r - 4.5, { ...stroke(INK, 1.5), fill: radial([lighten(colour, 0.25), colour, darken(colour, 0.4)], [0.5, 0.3, 0.75]) }),
];

/** A job's medallion, of radius 48. A superior job's is gilded and carries its base job's sign. */
export function jobEmblem(id) {
  const job = byId(jobs, id);
  const colour = JOB_COLOURS[job.baseId];
  if (job.id === job.baseId) return [disc(46, colour, SILVER), glyph(JOB_GLYPHS[job.id], '#fff')];
  return [
    place(0, 0, around(8, path('M-12 -38L0 -47L12 -38Z', { ...stroke(INK, 2), fill: '#f0c04a' })), { rotate: 22.5 }),
    disc(42, darken(colour, 0.1), goldTrim),
    place(-1, -2, glyph(JOB_GLYPHS[job.id], '#ffeeb0'), { scale: 0.88 }),
    place(27, 27, [disc(42, colour, goldTrim), glyph(JOB_GLYPHS[job.baseId], '#fff')], { scale: 0.46 }),
  ];
}

/** A protection's medallion, of radius 48. */
export const protectionEmblem = ({ key }) => [disc(46, PROTECTION_COLOURS[key], goldTrim), place(0, 0, glyph(key, '#fff'), { scale: 0.92 })];
