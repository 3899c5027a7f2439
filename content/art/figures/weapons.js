// Weapons, pointing up from the grip at the origin. `hold` says where the hand goes and how far the weapon leans;
// `span` is the stretch of y that a list picture shows.
import { glow, sparkle } from '../ornaments.js';
import { lighten } from '../palette.js';
import { around, circle, d, linear, mirrored, path, place, times } from '../svg.js';
import { CLOTH, GOLD, INK, IRON, RED, WOOD, bead, cord, flat, gilt, knot, line, oval, scatter, shag, solid, steel, stitches, tassel } from './ink.js';

const LEGENDARY = 3;
const HOLDS = {
  blade: { hand: [66, -80], lean: 30 },
  pole: { hand: [72, -78], lean: 15 },
  gun: { hand: [54, -74], lean: 58 },
  short: { hand: [68, -84], lean: 40 },
  wide: { hand: [70, -78], lean: 58 },
  wand: { hand: [70, -76], lean: 42 },
  bow: { hand: [80, -96], lean: 8 },
};

const ferrule = (y, half = 6) => gilt(d`M${-half} ${y - 4}H${half}V${y + 4}H${-half}Z`, 1.6);
const shaft = (top, bottom, colour) => [cord(`M0 ${top}V${bottom}`, colour, 6), line(`M1.2 ${top}V${bottom}`, '#fff', 1.4, 0.35), ferrule(bottom, 5)];
const hilt = (length, colour) => [cord(`M0 -10V${length}`, colour, 8), times(Math.round(length / 7), (i) => path(d`M0 ${i * 8 - 4}l3 3l-3 3l-3 -3Z`, CLOTH)), ferrule(length + 2)];

function sword(length, width, colour) {
  const tip = -length;
  return [
    steel(d`M${-width} -14Q${-width + 3} ${tip / 2} ${-width - 10} ${tip}Q${width - 6} ${tip + 10} ${width - 4} ${tip + 28}Q${width + 4} ${tip / 2} ${width} -14Z`),
    line(d`M-1 -18Q3 ${tip / 2} ${-width - 2} ${tip + 18}`, '#7f90ac', 1.4),
    hilt(length / 5, colour),
    ferrule(-19, width),
    gilt(oval(0, -13, width + 10, 5)),
    place(0, length / 5 + 4, tassel(colour), { rotate: -30, scale: 0.75 }),
  ];
}

const spear = (colour, head) => [shaft(-140, 66, colour), stitches('M0 -124V-92', GOLD, 6, '2.5 5'), head, solid(shag(0, -130, 14, 11, 7, 0.35), CLOTH), ferrule(-142), place(5, -122, tassel(RED), { rotate: -24 })];
const streamer = flat('M0 0L14 -2L17 14L27 12L31 30L40 28L43 50L28 52L26 38L16 40L13 22L4 24Z', CLOTH);
const bell = (x, y) => [gilt(oval(x, y, 7.5), 1.8), line(d`M${x - 3} ${y + 3}h6`, INK, 1.6)];

const WEAPONS = {
  katana: { hold: 'blade', span: [-150, 42], draw: (colour) => sword(150, 6, colour) },
  nodachi: { hold: 'blade', span: [-196, 52], draw: (colour) => sword(196, 9.5, colour) },
  yari: { hold: 'pole', span: [-214, -40], draw: (colour) => spear(colour, [steel('M0 -214Q13 -176 9 -160L4 -144H-4L-9 -160Q-13 -176 0 -214Z'), line('M0 -200V-150', '#7f90ac', 1.5)]) },
  jumonji: {
    hold: 'pole',
    span: [-222, -40],
    draw: (colour) => spear(colour, [steel('M0 -222Q10 -196 7 -168Q26 -166 38 -184Q36 -152 5 -150V-144H-5V-150Q-36 -152 -38 -184Q-26 -166 -7 -168Q-10 -196 0 -222Z'), line('M0 -206V-160', '#7f90ac', 1.5), bead(0, -158, 4.5, colour)]),
  },
  naginata: { hold: 'pole', span: [-228, -40], draw: (colour) => spear(colour, [steel('M-5 -144Q0 -192 -22 -228C14 -212 20 -182 7 -144Z'), line('M1 -150Q6 -188 -8 -212', '#7f90ac', 1.5), gilt(oval(0, -146, 13, 4))]) },
  matchlock: {
    hold: 'gun',
    span: [-140, 48],
    draw: (colour) => [
      cord('M-4 -10V-134', IRON, 7),
      line('M-5.5 -14V-130', '#fff', 1.4, 0.5),
      solid('M-1 -112H8L10 0Q14 20 28 36L14 50Q-6 28 -8 0V-22H-1Z', WOOD),
      [-50, -92].map((y) => place(1, 0, ferrule(y, 10))),
      place(-4, 0, ferrule(-135, 7)),
      gilt('M-4 -30H6V-10H-4Z', 1.4),
      cord('M-7 -12Q-22 -16 -15 -30', GOLD, 2),
      cord('M8 -40C34 -44 40 -14 16 16', colour, 2.6),
    ],
  },
  cannon: {
    hold: 'gun',
    span: [-126, 46],
    draw: (colour) => [
      solid('M0 -80H14L12 4Q16 20 28 34L12 48Q-8 26 -10 0Z', WOOD),
      solid('M-22 -16Q-8 -2 8 -16L11 -112H-25Z', colour, line('M-16 -24L-18 -106', '#fff', 3, 0.35)),
      place(-7, 0, [ferrule(-28, 18), ferrule(-90, 20), gilt('M-19 -108L-25 -122H25L19 -108Z'), flat(oval(0, -123, 24, 6), INK), gilt(oval(0, -59, 10)), bead(0, -59, 5, RED)]),
      cord('M-22 -20Q-36 -18 -34 -4', CLOTH, 1.6),
      place(-34, -2, sparkle(11, '#ffb52e')),
    ],
  },
  bow: {
    hold: 'bow',
    span: [-150, 92],
    draw: (colour) => {
      const stave = 'M-26 -150C-26 -124 10 -104 4 -40Q-2 0 2 24C4 56 -24 70 -26 92';
      return [line('M-26 -148V90', INK, 2.6), line('M-26 -148V90', CLOTH, 1), cord(stave, colour, 6), stitches(stave, CLOTH, 6, '6 17'), cord('M-34 -8H52', WOOD, 2), steel('M48 -15L70 -8L48 -1L52 -8Z'), flat('M-22 -8L-30 -16H-44L-37 -8L-44 0H-30Z', CLOTH)];
    },
  },
  gohei: { hold: 'wand', span: [-160, 30], draw: (colour) => [shaft(-120, 28, '#e3c48e'), mirrored([place(0, -116, streamer, { rotate: -28 }), place(0, -112, streamer, { rotate: 8, scale: 1.15 })]), ferrule(-122), place(0, -110, knot(colour))] },
  bells: {
    hold: 'short',
    span: [-104, 66],
    draw: (colour) => [
      ['#3f9d63', GOLD, CLOTH, '#7a45ad', colour].map((dye, i) => cord(d`M0 24C${8 * i - 4} 44 ${10 * i - 6} 44 ${14 * i - 6} ${68 - 3 * i}`, dye, 3.4)),
      shaft(-92, 22, colour),
      gilt(oval(0, -18, 16, 5)),
      [[-42, 4], [-64, 3], [-84, 2], [-98, 1]].map(([y, count]) => times(count, (i) => bell((i - (count - 1) / 2) * 16, y))),
    ],
  },
  shakujo: {
    hold: 'pole',
    span: [-212, -50],
    draw: (colour) => [
      shaft(-140, 68, colour),
      mirrored([cord(oval(27, -138, 8, 12), GOLD, 2), cord(oval(15, -130, 7, 12), GOLD, 2), cord('M0 -140C44 -138 38 -184 14 -188Q4 -190 0 -198', GOLD, 4.5)]),
      gilt('M0 -214L7 -199L0 -190L-7 -199Z'),
      ferrule(-136),
      bead(0, -164, 13, lighten(colour, 0.2)),
      place(0, -112, knot(RED)),
    ],
  },
  kunai: { hold: 'short', span: [-88, 40], draw: (colour) => [cord(oval(0, 29, 8), IRON, 3), cord('M0 -14V18', colour, 7), stitches('M0 -14V18', CLOTH, 7, '1.5 4'), steel('M0 -88L16 -34L4 -14H-4L-16 -34Z'), path('M0 -86L-15 -34L-3 -15H0Z', '#66748f')] },
  sickle: {
    hold: 'short',
    span: [-128, 66],
    draw: (colour) => [cord('M0 26C4 62 44 58 46 24', IRON, 2), stitches('M0 26C4 62 44 58 46 24', '#c5ced6', 4.5, '5 3'), bead(46, 20, 8, IRON), steel('M-4 -94C30 -108 62 -88 72 -54C52 -74 28 -80 -4 -74Z'), shaft(-92, 24, colour), ferrule(-90), ferrule(-74)],
  },
  shuriken: {
    hold: 'wide',
    span: [-108, 16],
    draw: (colour) => place(0, -46, [around(4, [steel('M-12 -10Q-18 -42 6 -64Q6 -36 18 -14Z'), line('M0 -16Q-6 -38 3 -56', '#7f90ac', 1.4)]), flat(oval(0, 0, 19), colour), gilt(oval(0, 0, 11)), circle(0, 0, 5, INK)]),
  },
  claws: {
    hold: 'short',
    span: [-86, 20],
    worn: true,
    draw: (colour) => [[-1, 0, 1].map((i) => place(i * 10, -10, steel('M-4 0Q-8 -44 8 -74Q2 -40 5 0Z'), { rotate: i * 9 })), solid('M-17 -16Q0 -24 17 -16L14 14Q0 20 -14 14Z', colour, line('M-17 -15Q0 -23 17 -15M14 13Q0 19 -14 13', GOLD, 7)), gilt(oval(0, -1, 6), 1.4)],
  },
  warfan: {
    hold: 'wide',
    span: [-118, 56],
    draw: (colour) => [
      times(7, (i) => place(0, 0, cord('M0 8V-40', IRON, 2), { rotate: (i - 3) * 16 })),
      solid('M-68 -58A90 90 0 0 1 68 -58L26 -22A34 34 0 0 0 -26 -22Z', colour, circle(0, -61, 18, GOLD), line('M-68 -58A90 90 0 0 1 68 -58', GOLD, 9), times(6, (i) => place(0, 0, path('M0 0V-92H13Z', { fill: INK, fillOpacity: 0.16 }), { rotate: (i - 3) * 16 }))),
      place(0, 8, tassel(RED), { rotate: -40 }),
    ],
  },
  club: {
    hold: 'wand',
    span: [-166, 46],
    draw: (colour) => [
      times(5, (i) => mirrored(gilt(d`M${10 + i * 2} ${-50 - i * 22}l12 -6l-11 -7Z`, 1.6))),
      cord(oval(0, 36, 8), GOLD, 3),
      hilt(24, RED),
      solid('M-7 -16L-21 -152Q0 -174 21 -152L7 -16Z', colour, line('M4 -30L11 -150', '#fff', 3, 0.3)),
      times(5, (i) => bead(0, -56 - i * 22, 4 + i * 0.3, GOLD)),
      ferrule(-18, 10),
    ],
  },
};

// The flames and sparks around a legendary weapon's head.
function aura([top], colour) {
  const height = Math.min(150, -top);
  const tongue = (tint) => path('M0 0C-18 -6 -16 -30 -6 -42Q0 -52 -2 -64C20 -44 24 -8 0 0Z', linear([[0, tint, 0.95], [1, tint, 0.1]]));
  const flames = (tint, scale) =>
    times(7, (i, t) => place(0, -(height - 44) * t, tongue(tint), { rotate: (i % 2 ? -30 : 30) * (1 - t * t), flip: i % 2 === 1, scale }));
  return place(0, top + height, [
    place(0, -height * 0.6, glow(58, lighten(colour, 0.3), 0.55)),
    flames(lighten(colour, 0.15), 0.95),
    flames(lighten(colour, 0.7), 0.6),
    scatter(sparkle(9), [[28, -height * 0.78, 1], [-32, -height * 0.55, 0.7], [36, -height * 0.3, 0.6]]),
  ]);
}

/** A dyed weapon: its `drawing`, `span`, `hand` and `lean`, and whether it is `worn` over the hand. */
export function weapon({ shape, colour, rarity }) {
  const { hold, span, worn, draw } = WEAPONS[shape];
  return { ...HOLDS[hold], span, worn, drawing: [rarity === LEGENDARY && aura(span, colour), draw(colour)] };
}
