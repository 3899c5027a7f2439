// The icons of passives: a bold pictogram on a tile. Gold rims are blessings, dark ones curses, and battlements a castle's.
import { GLYPHS } from '../../art/figures/emblems.js';
import { INK, oval } from '../../art/figures/ink.js';
import { goldTrim, sparkle } from '../../art/ornaments.js';
import { darken, lighten } from '../../art/palette.js';
import { around, circle, g, linear, mirrored, path, place, stroke, svg, times } from '../../art/svg.js';

const shape = (data) => path(data, { fillRule: 'evenodd' });
const dark = (data) => path(data, { fill: INK, stroke: 'none' });
const bar = (data, width) => [path(data, stroke(INK, width + 4)), path(data, stroke('#fff', width))];
const small = (x, y, scale, drawing, rotate = 0) => place(x, y, drawing, { scale, rotate });

const SHIELD = 'M0 -33Q14 -25 28 -25C29 6 20 24 0 35C-20 24 -29 6 -28 -25Q-14 -25 0 -33Z';
const heart = shape('M0 31C-46 2 -32 -30 -14 -28Q-4 -27 0 -16Q4 -27 14 -28C32 -30 46 2 0 31Z');
const person = shape(`${oval(0, -20, 12)}M-20 32Q-22 -6 0 -6Q22 -6 20 32Z`);
const drop = (x, y, scale) => small(x, y, scale, GLYPHS.water);
const blade = shape('M-7 12V-24L0 -38L7 -24V12H17V20H5V37H-5V20H-17V12Z');
const straw = shape(`${oval(0, -24, 10)}M-7 -13H7V-9H30V3H9L20 32H7L0 14L-7 32H-20L-9 3H-30V-9H-7Z`);
const scroll = [shape('M-22 -26H22V26H-22Z'), shape('M-29 -33H29V-23H-29ZM-29 23H29V33H-29Z'), dark('M-13 -15h5v30h-5zM-2.5 -15h5v20h-5zM8 -15h5v30h-5z')];
const links = (count) => times(count, (i, t) => bar(oval(0, (t - 0.5) * 20 * (count - 1), i % 2 ? 2 : 10, 14), 6));

// Each fits a circle of radius 36, like the emblems' own.
const PICTURES = {
  ...GLYPHS,
  blade: small(0, 0, 1.05, blade, 40),
  shield: [shape(SHIELD), dark('M-2 -22H2V24H-2ZM-18 -8H18V-4H-18Z')],
  cracked: [shape(SHIELD), dark('M6 -31L-8 -8L4 0L-6 33L14 -3L3 -10L12 -28Z')],
  dome: [shape('M-35 26A35 42 0 0 1 35 26H25A25 32 0 0 0 -25 26Z'), shape('M-16 26V8L0 -1L16 8V26Z'), shape('M-7 -37H7V-30H15L0 -17L-15 -30H-7Z')],
  speed: [-17, 9].map((x) => place(x, 0, shape('M-14 -27H2L23 0L2 27H-14L7 0Z'))),
  chain: small(0, 0, 1, links(3), 45),
  scroll,
  heart,
  cross: shape('M-11 -31H11V-11H31V11H11V31H-11V11H-31V-11H-11Z'),
  twins: [place(-13, -3, g({ fill: '#9aa0c8' }, person), { scale: 0.92 }), place(11, 2, person)],
  draw: [shape('M-34 24Q-2 22 34 -30Q14 30 -34 24Z'), place(-12, -14, sparkle(20))],
  horse: [shape('M-22 33Q-22 6 -4 -4L-20 4L-31 -5L-12 -25L-9 -37L0 -28Q30 -20 28 33Z'), dark(oval(-9, -15, 3))],
  dart: [shape('M-8 -9H8V-25L37 0L8 25V9H-8Z'), shape('M-22 -9H-13V9H-22ZM-35 -9H-27V9H-35Z')],
  bounce: [shape('M24 -33H34V33H24Z'), bar('M-28 -26L16 0L-14 18', 8), shape('M-34 30L-20 4L-5 30Z')],
  mirror: [shape(`${oval(0, -6, 28)}${oval(0, -6, 20)}`), path(oval(0, -6, 19), '#9fe4ff'), shape('M-14 2L6 -21L12 -16L-8 7Z'), shape('M-8 22H8L20 34H-20Z')],
  strikes: times(3, (i) => small((i - 1) * 20, (1 - i) * 14, 0.42 + i * 0.14, shape('M0 -34L9 -14L32 -18L18 2L30 24L7 18L-4 36L-10 14L-34 10L-15 -5L-22 -27Z'))),
  hand: shape('M-15 33L-32 2Q-26 -6 -19 2L-16 7V-24Q-11 -31 -7 -24V-6H-5V-32Q0 -39 5 -32V-6H7V-28Q12 -34 16 -27V-4H18V-17Q23 -23 27 -16V12Q26 26 17 33Z'),
  toss: [bar('M-28 28C-26 -24 8 -32 18 -6', 9), shape('M2 -2L35 -12L27 22Z'), shape(oval(-26, 24, 11))],
  whirl: bar('M0 2C8 2 8 -10 -1 -10C-16 -10 -17 15 1 15C25 15 25 -23 -1 -23C-36 -23 -37 29 2 29Q20 29 29 18', 6.5),
  rise: small(0, -5, 0.85, [shape('M-33 16A33 33 0 0 0 33 16H22A22 19 0 0 1 -22 16Z'), mirrored(shape('M4 2Q14 -22 35 -22Q30 4 4 10Z')), shape('M0 -36L14 -17H6V20H-6V-17H-14Z')]),
  wound: [shape('M-33 10Q-6 -26 33 -32Q8 2 -33 10Z'), drop(-6, 22, 0.4), drop(17, 8, 0.5)],
  query: [bar('M-16 -14C-16 -36 18 -36 18 -14C18 -2 0 -2 0 12', 10), shape(oval(0, 29, 7))],
  haze: [bar('M-28 -19Q-14 -30 0 -19T28 -19M-28 0Q-14 -11 0 0T28 0M-28 19Q-14 8 0 19T28 19', 7.5)],
  eyes: [small(0, -17, 0.6, GLYPHS.eye), mirrored(small(18, 14, 0.55, GLYPHS.eye))],
  halfEye: [shape('M-35 -6H35Q0 44 -35 -6Z'), dark('M-13 -6a13 13 0 0 0 26 0Z'), bar('M-22 -16L-27 -26M0 -17V-29M22 -16L27 -26', 4)],
  radiantEye: [around(8, shape('M-6 -24L0 -39L6 -24Z')), small(0, 0, 0.85, GLYPHS.eye)],
  zero: [shape(`${oval(0, 0, 25, 33)}${oval(0, 0, 12, 21)}`), place(22, -22, sparkle(15))],
  compass: around(4, shape('M0 -37L15 -19H5V-7H-5V-19H-15Z')),
  straw,
  skull: [shape('M-15 32V19C-42 6 -32 -33 0 -33C32 -33 42 6 15 19V32Z'), dark(`${oval(-12, -3, 8)}${oval(12, -3, 8)}M0 7L5 16H-5ZM-7 23h3v9h-3zM4 23h3v9h-3z`)],
  blaze: [small(-19, 9, 0.62, GLYPHS.fire), small(19, 9, 0.62, GLYPHS.fire), small(0, -2, 0.98, GLYPHS.fire)],
};

const badge = (data, fill) => place(23, 22, path(data, { ...stroke(INK, 3.5), fill }));
const ARROW = (way) => `M0 ${-20 * way}L19 ${2 * way}H8V${19 * way}H-8V${2 * way}H-19Z`;
const BADGES = {
  up: badge(ARROW(1), '#ffe63c'),
  down: badge(ARROW(-1), '#4fd8ff'),
  plus: badge('M-6 -18H6V-6H18V6H6V18H-6V6H-18V-6H-6Z', '#ffe63c'),
  barred: [[INK, 13], ['#ff3b30', 8]].map(([colour, width]) => path(`${oval(0, 0, 34)}M-24 -24L24 24`, stroke(colour, width))),
  pin: [bar('M30 -30L3 -3', 4), circle(30, -30, 8, { ...stroke(INK, 3), fill: '#ff3b30' })],
};

const [RED, ORANGE, GOLD, GREEN, TEAL, BLUE, VIOLET, PINK] = ['#d8382a', '#e87a18', '#c99a14', '#2f9e4c', '#1c9a9a', '#2c68d4', '#7146c4', '#d9508e'];
const [PLUM, SLATE, BLOOD, DEEP] = ['#56307c', '#454a60', '#7e1622', '#173f78'];

// A type's picture, colour and badge.
const BLESSINGS = {
  attackUp: ['blade', RED, 'up'],
  defenseUp: ['shield', BLUE, 'up'],
  speedUp: ['speed', GREEN, 'up'],
  regen: ['cross', GREEN],
  shadow: ['twins', VIOLET],
  iainuki: ['draw', BLUE],
  additionalAttack: ['fist', RED, 'plus'],
  kiba: ['horse', ORANGE],
  foresight: ['eye', TEAL],
  firstAttack: ['dart', ORANGE],
  castleReflect: ['bounce', TEAL],
  dualWield: ['swords', RED],
  fightingSpirit: ['fist', GOLD],
  _30foresight: ['halfEye', TEAL],
  mouen: ['blaze', ORANGE],
  rizin: ['thunder', GOLD],
  damage_reduction: ['dome', BLUE],
  _throw: ['toss', ORANGE],
  reraise: ['rise', PINK],
  eagle: ['wing', TEAL],
  reflect: ['mirror', VIOLET],
  skill_param_up: ['scroll', PINK, 'up'],
  all_foresight: ['eyes', BLUE],
  emotion_cost_zero: ['zero', ORANGE],
  special_movable_area: ['compass', GREEN],
  hp_plus: ['heart', PINK, 'plus'],
  perfect_foresight: ['radiantEye', GOLD],
};
const CURSES = {
  attackDown: ['blade', PLUM, 'down'],
  defenseDown: ['shield', PLUM, 'down'],
  speedDown: ['speed', PLUM, 'down'],
  unmovable: ['chain', SLATE],
  skillUnavailable: ['scroll', SLATE, 'barred'],
  comboUp: ['strikes', BLOOD, 'up'],
  weakness: ['cracked', BLOOD],
  _catch: ['hand', SLATE],
  flame: ['fire', BLOOD],
  waterBound: ['whirl', DEEP],
  laceration: ['wound', BLOOD],
  curious: ['query', PLUM],
  unrecovery: ['heart', SLATE, 'barred'],
  feelfoggy: ['haze', PLUM],
  neo_laceration: ['claw', BLOOD],
  sacrifice_hold: ['straw', PLUM, 'pin'],
  sacrifice: ['skull', SLATE],
};
// The number of an additional attack picks its element.
const VARIANTS = { additionalAttack_2: ['water', BLUE, 'plus'], additionalAttack_3: ['thunder', VIOLET, 'plus'] };
const OF_CASTLES = ['castleReflect', 'damage_reduction', 'reraise', 'comboUp', 'flame', 'unrecovery'];

const TILE = 'M-30 -45H30Q45 -45 45 -30V30Q45 45 30 45H-30Q-45 45 -45 30V-30Q-45 -45 -30 -45Z';
const BATTLEMENTS = 'M-45 -45H-25V-36H-11V-45H11V-36H25V-45H45V30Q45 45 30 45H-30Q-45 45 -45 30Z';

function icon([picture, colour, mark], rim, outline = TILE) {
  const face = linear([lighten(colour, 0.18), colour, darken(colour, 0.3)]);
  const ink = { fill: '#fff', stroke: INK, strokeWidth: 2.6, strokeLinejoin: 'round' };
  const offset = ['up', 'down', 'plus'].includes(mark) ? -5 : 0;
  return svg(96, 96, place(48, 48, [
    path(outline, { ...stroke(INK, 5), fill: rim }),
    small(0, 0, 0.88, path(outline, face)),
    small(offset, offset, 0.96, g(ink, PICTURES[picture])),
    BADGES[mark],
  ]));
}

const rimOf = (type) => (type in CURSES ? '#1a1020' : goldTrim);
const all = { ...BLESSINGS, ...CURSES, ...VARIANTS };

export default {
  images: Object.fromEntries([
    ...Object.entries(all).map(([type, look]) => [`Icons/Status/${type}`, icon(look, rimOf(type))]),
    ...OF_CASTLES.map((type) => [`Icons/CastleStatus/${type}`, icon(all[type], type in CURSES ? '#8a867c' : goldTrim, BATTLEMENTS)]),
  ]),
};
