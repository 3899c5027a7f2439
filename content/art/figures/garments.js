// Clothes and armour. The origin lies between the feet; the waist is at y -70 and the shoulders at -116. Each garment
// gives its `trunk` and an `arm(hand)` that reaches right from the shoulder to the hand's [x, y].
import { blossom, crest } from '../ornaments.js';
import { lighten } from '../palette.js';
import { d, mirrored, path, place, times } from '../svg.js';
import { skinShade, skinShape } from './faces.js';
import { CLOTH, GOLD, IRON, RED, STEEL, STRAW, WOOD, bead, cord, edgeOf, flat, gilt, knot, lamellar, line, oval, scatter, shadeOf, shag, solid, stitches, wash } from './ink.js';

const DARK = '#35304a';
const TORSO = 'M-14 -126L-31 -116Q-35 -92 -29 -66H29Q35 -92 31 -116L14 -126Z';
const folds = (data, colour) => line(data, shadeOf(colour, 0.5), 1.6, 0.8);
const badge = (x, y, scale, ink, ground) => place(x, y, crest('sakura', ink, ground), { scale });
const flowers = (spots) => scatter(blossom(CLOTH, GOLD), spots);

const foot = (colour) => [solid('M19 -13Q30 -18 41 -13Q54 -9 52 -2H19Q16 -7 19 -13Z', colour), cord('M18 -1H53', STRAW, 2), line('M28 -3L38 -11L45 -3', RED, 2.2)];

const hakama = (colour, ...details) =>
  mirrored([foot(CLOTH), solid('M0 -74H29C40 -54 51 -34 55 -15Q32 -7 8 -13L0 -36Z', colour, folds('M10 -66L19 -11M18 -66L32 -10M25 -64L44 -12', colour), details)]);

const breeches = (colour, shin) =>
  mirrored([
    foot(DARK),
    solid('M16 -32H42L41 -10Q30 -7 20 -10Z', shin, line('M25 -30L26 -8M34 -30V-8', edgeOf(shin), 1.4), line('M16 -15Q30 -12 43 -15', GOLD, 2.4)),
    solid('M0 -72H29C44 -58 53 -38 44 -28Q28 -21 13 -28C5 -33 2 -40 0 -46Z', colour, folds('M22 -26L19 -38M34 -26L36 -40', colour)),
  ]);

const kimono = (colour, collar, tone, ...details) => [
  solid(TORSO, colour, details),
  path('M-12 -126H16L3 -102Z', skinShade(tone)),
  cord('M-13 -124L4 -100', collar, 5),
  cord('M17 -124Q6 -98 -12 -76', collar, 5),
];

const sash = (colour, tie = colour) => [solid('M-31 -78Q0 -74 31 -78L32 -65Q0 -60 -32 -65Z', colour), place(4, -69, knot(tie))];

const tightArm = (colour, guard) => ([x, y]) => {
  const along = (t) => d`${28 + (x - 28) * t} ${-108 + (y + 108) * t + 5 * Math.sin(Math.PI * t)}`;
  return [
    cord(`M${along(0)}L${along(0.45)}`, colour, 19),
    cord(`M${along(0.58)}L${along(0.82)}`, guard, 16),
    stitches(`M${along(0.52)}L${along(0.9)}`, GOLD, 16, '1.8 7'),
  ];
};

const wideArm = (colour, drop, trim, ...details) => ([x, y]) => {
  const cuff = d`M${x - 3} ${y - 13}Q${x + 3} ${y + drop / 2} ${x - 6} ${y + drop}`;
  return solid(
    d`M24 -121Q38 -120 ${x - 3} ${y - 13}Q${x + 3} ${y + drop / 2} ${x - 6} ${y + drop}Q${x - 26} ${y + drop + 4} 33 ${y + drop - 14}Q32 -84 24 -100Z`,
    colour,
    folds(d`M34 -100Q42 -84 ${x - 22} ${y + drop - 8}`, colour),
    place(x, y + drop, details),
    line(cuff, trim, 9),
  );
};

const armouredArm = (colour, lacing, size) => (hand) => [
  tightArm(DARK, IRON)(hand),
  place(37, -121, lamellar(size - 3, size, 2 * size, colour, lacing), { rotate: -36 }),
];

function armour(colour, lacing, { cloth = DARK, chest } = {}) {
  const plates = times(5, (i) => d`M-36 ${-104 + i * 7.5}Q0 ${-97 + i * 7.5} 36 ${-104 + i * 7.5}`).join('');
  return [
    breeches(cloth, IRON),
    mirrored(place(24, -70, lamellar(12, 17, 31, shadeOf(colour, 0.1), lacing), { rotate: -24 })),
    place(2, -68, lamellar(14, 19, 32, colour, lacing)),
    solid(TORSO, DARK),
    chest ?? [
      solid('M-21 -115H23L34 -102Q35 -84 29 -68H-29Q-35 -84 -33 -102Z', colour, line(plates, edgeOf(colour), 1.3, 0.7), line('M-33 -102L-21 -114H23L34 -102', GOLD, 6)),
      flat(oval(3, -93, 11), DARK, 1.4),
      badge(3, -93, 0.21, GOLD, DARK),
    ],
    cord('M-30 -69Q0 -63 30 -69', CLOTH, 5.5),
    place(3, -66, knot(lacing === GOLD ? CLOTH : lacing), { scale: 0.85 }),
  ];
}

const coat = (colour, lapel, ...details) =>
  mirrored(solid('M14 -126L36 -118Q36 -84 50 -38Q36 -32 22 -36Q20 -84 14 -126Z', colour, details, line('M15 -126Q21 -84 23 -34', lapel, 11)));
const zigzag = (x, y) => wash(`M${x} ${y + 14}v-14${'l6 -13l6 13'.repeat(5)}v14Z`, CLOTH);

export const GARMENTS = {
  kosode: (colour, tone) => ({
    trunk: [hakama('#5c5870'), kimono(colour, CLOTH, tone, badge(22, -100, 0.11, CLOTH, colour)), sash(CLOTH)],
    arm: wideArm(colour, 26, lighten(colour, 0.45), flowers([[-20, -14, 0.13], [-26, -34, 0.09]])),
  }),
  miko: (colour, tone) => ({
    trunk: [hakama(colour), kimono(CLOTH, colour, tone), sash(colour, CLOTH)],
    arm: (hand) => wideArm(CLOTH, 40, CLOTH, stitches('M-13 -60Q-6 -26 -14 2', colour, 3, '6 4'))(hand),
  }),
  furisode: (colour, tone) => ({
    trunk: [
      mirrored([place(-16, 0, foot(CLOTH)), solid('M10 -80C30 -104 56 -100 52 -76C54 -52 30 -54 10 -70Z', GOLD)]),
      solid('M-29 -70H29Q32 -36 44 -10Q0 -2 -44 -10Q-32 -36 -29 -70Z', colour, wash('M-50 -26Q-10 -44 50 -22V0H-50Z', CLOTH, 0.3), flowers([[-20, -24, 0.2], [24, -20, 0.16, 20], [-6, -46, 0.12], [21, -46, 0.1]]), line('M12 -66Q12 -30 2 -6', GOLD, 3), line('M44 -10Q0 -2 -44 -10', RED, 8)),
      kimono(colour, CLOTH, tone),
      solid('M-31 -90Q0 -86 31 -90V-66Q0 -61 -31 -66Z', GOLD, line('M-32 -77Q0 -72 32 -77', RED, 4)),
      bead(4, -74, 5, '#4fc4a0'),
    ],
    arm: wideArm(colour, 56, RED, flowers([[-20, -14, 0.19], [-16, -40, 0.13, 30], [-28, -60, 0.1]])),
  }),
  kariginu: (colour) => ({
    trunk: [
      hakama(colour),
      solid('M-20 -70H22L26 -26Q2 -20 -24 -26Z', CLOTH, line('M26 -28Q2 -22 -24 -28', GOLD, 4)),
      solid(TORSO, CLOTH, line('M-31 -116V-70M31 -116V-70', colour, 9)),
      cord('M-15 -121Q2 -106 18 -121', colour, 4),
      line('M2 -104L9 -83L-9 -96H13L-5 -83Z', RED, 1.8),
      sash(DARK, GOLD),
    ],
    arm: wideArm(CLOTH, 44, colour, badge(-21, -20, 0.17, colour, CLOTH)),
  }),
  haori: (colour, tone) => ({
    trunk: [hakama(DARK), kimono(CLOTH, DARK, tone), sash(DARK), coat(lighten(colour, 0.18), shadeOf(colour), zigzag(14, -38)), cord('M-16 -94Q2 -84 16 -94', CLOTH, 2), bead(1, -89, 4, CLOTH)],
    arm: wideArm(lighten(colour, 0.18), 30, lighten(colour, 0.18), zigzag(-52, -4)),
  }),
  shinobi: (colour) => ({
    trunk: [
      breeches(colour, IRON),
      mirrored(solid('M0 -70H30L39 -48L8 -42Z', colour, line('M39 -49L8 -43', GOLD, 5))),
      kimono(colour, lighten(colour, 0.35), IRON),
      line('M-6 -118L6 -108M0 -120L9 -113M8 -119L-1 -110', STEEL, 1),
      solid('M-26 -72C-44 -70 -52 -52 -68 -50L-58 -38C-44 -44 -38 -58 -24 -64Z', RED),
      sash(RED, GOLD),
    ],
    arm: tightArm(colour, IRON),
  }),
  dogi: (colour, tone) => ({
    trunk: [breeches(CLOTH, DARK), solid('M-17 -70H19L22 -30L1 -22L-20 -30Z', colour, line('M22 -31L1 -23L-20 -31', GOLD, 7), badge(1, -42, 0.17, GOLD, colour)), kimono(colour, GOLD, tone), sash(DARK)],
    arm: (hand) => [tightArm(tone, RED)(hand), place(33, -111, solid(shag(0, 0, 15, 16, 7, 0.25), colour))],
  }),
  hunter: (colour, tone) => ({
    trunk: [
      breeches(shadeOf(colour), WOOD),
      solid(shag(0, -62, 45, 22, 13, 0.25), '#d9a04e', line('M-30 -66l4 14M-16 -62l2 14M16 -62l-2 14M30 -66l-4 14', DARK, 3)),
      kimono(colour, STRAW, tone),
      cord('M28 -114L-26 -76', WOOD, 6),
      gilt('M-2 -100h10v10h-10Z', 1.4),
      sash(WOOD, STRAW),
    ],
    arm: (hand) => [tightArm(colour, WOOD)(hand), solid(shag(34, -113, 20, 15, 9, 0.28), '#efe2cc')],
  }),
  domaru: (colour) => ({ trunk: armour(IRON, lighten(colour, 0.3), { cloth: colour }), arm: tightArm(colour, IRON) }),
  gusoku: (colour) => ({ trunk: armour(colour, GOLD), arm: armouredArm(colour, GOLD, 16) }),
  oyoroi: (colour) => ({
    trunk: [armour('#e2ac3c', colour, { cloth: shadeOf(colour) }), mirrored(place(21, -116, lamellar(5, 6, 22, colour, CLOTH)), 2)],
    arm: armouredArm(colour, CLOTH, 20),
  }),
  jinbaori: (colour) => ({
    trunk: [armour(IRON, lighten(colour, 0.3)), coat(colour, GOLD, line('M50 -39Q36 -33 22 -37', GOLD, 7), badge(37, -54, 0.14, CLOTH, colour))],
    arm: (hand) => [tightArm(DARK, IRON)(hand), solid('M22 -124L58 -120Q52 -104 34 -96Z', colour, line('M58 -120Q52 -104 34 -96', GOLD, 7))],
  }),
  nanban: (colour) => ({
    trunk: [
      armour(colour, RED, { chest: solid('M-21 -117H23L34 -102Q35 -84 28 -70L2 -62L-28 -70Q-35 -84 -33 -102Z', '#b8c2d4', wash('M3 -120H40V-60H3Z', '#ffffff', 0.45), mirrored(line('M8 -80C26 -82 28 -102 17 -101C10 -100 13 -91 18 -93', '#c08a24', 2.2), 2)) }),
      solid(shag(2, -118, 30, 11, 12, 0.15), CLOTH),
      bead(3, -106, 5, RED),
    ],
    arm: (hand) => [tightArm(colour, '#b8c2d4')(hand), [[48, -101, 12], [38, -111, 17]].map(([x, y, r]) => solid(oval(x, y, r, r * 0.8), '#b8c2d4', line(oval(x, y, r, r * 0.8), GOLD, 6)))],
  }),
};

/** A closed hand, centred on the origin. */
export const fist = (tone) => [skinShape(oval(0, 0, 10.5, 10), tone), line('M2 -4H9M2 1H10M2 5.5H8', skinShade(tone), 1.4), flat('M-6 -5Q0 -12 5 -7Q2 -2 -3 -1', tone, 1.1)];
