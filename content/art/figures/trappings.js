// Accessories, in the head's coordinates, and back pieces, in the body's.
import { crest, glow } from '../ornaments.js';
import { lighten } from '../palette.js';
import { around, circle, d, mirrored, path, place, times } from '../svg.js';
import { CLOTH, GOLD, INK, IRON, RED, WOOD, bead, cord, edgeOf, flat, gilt, line, oval, shadeOf, solid, wash } from './ink.js';

const necklace = (count, make) => times(count, (i, t) => place(2 + 36 * Math.cos(Math.PI * t), 62 + 34 * Math.sin(Math.PI * t), make(i)));

/** A comma-shaped jewel, about 24 by 34. */
export const magatama = (colour) => [solid('M0 -14C18 -14 18 18 -8 20C0 14 0 10 -3 8C-16 4 -14 -14 0 -14Z', colour), circle(0, -4, 3, edgeOf(colour)), line('M5 -10Q10 -6 10 0', '#fff', 2, 0.7)];

/** Each gives what is worn on the `neck` (under the chin), on the `face` (under the hair) or `behind` the body. */
export const ACCESSORIES = {
  scarf: (colour) => ({
    behind: [
      solid('M-20 62C-60 44 -96 84 -144 52L-134 72L-148 88C-104 108 -64 70 -20 80Z', colour),
      solid('M-20 68C-56 74 -76 116 -128 112L-114 124L-120 138C-68 136 -52 94 -16 82Z', shadeOf(colour, 0.15)),
    ],
    neck: solid('M-38 54H42Q50 68 38 76Q4 92 -34 76Q-46 68 -38 54Z', colour, line('M-34 66Q4 80 38 64M-10 80Q16 80 34 72', edgeOf(colour), 1.5, 0.6)),
  }),
  beads: (colour) => ({ neck: necklace(9, (i) => bead(0, 0, i === 4 ? 9.5 : 7.5, i === 4 ? GOLD : colour)) }),
  magatama: (colour) => ({ neck: [necklace(15, (i) => bead(0, -4, 3.8, i % 2 ? GOLD : CLOTH)), place(2, 100, magatama(lighten(colour, 0.2)), { scale: 0.8 })] }),
  veil: (colour) => ({ face: solid('M-65 28Q-30 42 8 31Q40 42 67 28C64 52 36 68 8 74C-24 68 -58 56 -65 28Z', colour, line('M-36 48Q6 58 46 46M-16 60Q8 66 30 58', lighten(colour, 0.25), 1.6)) }),
  eyepatch: (colour) => ({ face: [line('M-64 30L-22 16L40 -36', INK, 3.4), gilt(oval(-22, 18, 20, 19)), flat(oval(-22, 18, 16, 15), colour, 1), place(-22, 18, around(4, circle(0, -8, 3, GOLD)))] }),
  menpo: (colour) => ({
    face: [
      solid('M-64 26Q-34 44 -6 34L8 26L21 34Q44 44 66 26C64 54 38 70 8 72C-24 70 -58 56 -64 26Z', colour, mirrored(line('M36 44Q46 48 44 58', GOLD, 2.4), 7)),
      flat('M-16 46Q8 42 31 46Q28 62 8 61Q-13 62 -16 46Z', INK),
      line('M-8 48H23', CLOTH, 4),
      mirrored(flat('M20 58L28 38L30 54Z', GOLD, 1.4), 7.5),
    ],
  }),
};

const feather = (colour) => solid('M0 0C-13 -30 -12 -76 0 -104C14 -76 14 -30 0 0Z', colour, line('M0 -10V-86', lighten(colour, 0.3), 1.4));
const TAIL = 'M0 0C-34 -36 -40 -96 -12 -132Q2 -150 -4 -168C46 -130 40 -50 0 0Z';

export const BACK_PIECES = {
  banner: (colour) =>
    place(-44, -70, [
      solid('M-4 -222H-58Q-64 -160 -56 -96L-44 -104L-32 -94L-18 -102L-4 -96Z', colour, line('M-66 -208H0M-66 -118H0', CLOTH, 5), place(-32, -172, crest('sakura', CLOTH, colour), { scale: 0.42 })),
      cord('M0 0V-232M4 -223H-60', WOOD, 3.4),
      gilt(oval(0, -234, 5)),
    ], { rotate: -15 }),
  quiver: (colour) =>
    place(-22, -62, [
      [-9, 0, 9].map((rotate) => place(0, -30, [cord('M0 0V-104', WOOD, 2), flat('M0 -78L-8 -88V-112L0 -104L8 -112V-88Z', CLOTH), line('M-7 -96L0 -89L7 -96', RED, 3)], { rotate })),
      solid('M-13 0L-17 -84H17L13 0Z', colour, line('M-18 -78H18M-18 -62H18', GOLD, 5)),
    ], { rotate: -50 }),
  parasol: (colour) =>
    place(-70, -160, [
      cord('M0 0L70 90', WOOD, 4),
      solid(oval(0, 0, 92), colour, line(oval(0, 0, 58), CLOTH, 20), around(28, line('M0 0V-92', edgeOf(colour), 1.2, 0.45)), line(oval(0, 0, 90), GOLD, 5)),
      gilt(oval(0, 0, 9)),
    ]),
  cape: (colour) => [
    solid('M-30 -124C-70 -112 -100 -70 -140 -48Q-116 -44 -112 -22Q-88 -30 -72 -8Q-40 -22 -10 -12Q30 -22 76 -14C66 -60 56 -104 30 -124Z', colour,
      wash('M-30 -110Q-50 -60 -60 -10H60Q50 -70 30 -110Z', edgeOf(colour), 0.5), line('M-50 -104Q-80 -60 -110 -26', edgeOf(colour), 2, 0.5), line('M-140 -48Q-116 -44 -112 -22Q-88 -30 -72 -8Q-40 -22 -10 -12Q30 -22 76 -14', GOLD, 9)),
    mirrored(solid('M20 -116L72 -150Q66 -116 44 -104Z', colour, line('M72 -150Q66 -116 44 -104', GOLD, 6))),
  ],
  wings: (colour) =>
    mirrored([
      times(7, (i, t) => place(92 - 52 * t, -150 + 44 * t, feather(i % 2 ? colour : shadeOf(colour, 0.2)), { rotate: 48 + 100 * t, scale: 1 - 0.28 * t })),
      times(6, (i, t) => place(88 - 52 * t, -150 + 40 * t, feather(lighten(colour, 0.14)), { rotate: 52 + 92 * t, scale: 0.52 })),
    ]),
  halo: (colour) =>
    place(0, -176, [glow(160, lighten(colour, 0.4), 0.7), around(16, [gilt('M-7 -108L0 -146L7 -108Z', 1.6), place(0, 0, gilt('M-4 -108L0 -128L4 -108Z', 1.4), { rotate: 11.25 })]), cord(oval(0, 0, 108), colour, 7), line(oval(0, 0, 108), '#fff8d8', 2), around(8, bead(0, -108, 6, RED))]),
  tails: (colour) =>
    mirrored([-92, -66, -42].map((rotate) => place(-6, -46, solid(TAIL, lighten(colour, 0.25), path('M-40 -104L-18 -116L-10 -100L2 -118L14 -100L22 -116L44 -104V-180H-40Z', colour === '#eeeae2' ? RED : CLOTH), line('M-2 -20Q-16 -56 -12 -88M6 -34Q16 -62 12 -86', shadeOf(colour), 1.5)), { rotate }))),
  drums: (colour) => [
    cord(oval(0, -160, 122), GOLD, 4),
    [-112, -76, -40, 40, 76, 112].map((degrees) =>
      place(122 * Math.sin((degrees * Math.PI) / 180), -160 - 122 * Math.cos((degrees * Math.PI) / 180), [
        solid(oval(0, 0, 24), colour),
        flat(oval(0, 0, 17), '#f6e7c4', 1.4),
        around(12, circle(0, -20.5, 1.5, GOLD)),
        around(3, path(d`M0 -1a5.5 5.5 0 1 1 3 -11Q14 -9 13 3Q10 -5 5 -5Q4 -1 0 -1Z`, IRON)),
      ]),
    ),
  ],
};

// The point that a list picture centres on, and its scale there.
export const BACK_VIEWS = {
  banner: [-106, -212, 0.9],
  quiver: [-76, -108, 1.15],
  parasol: [-70, -160, 0.85],
  cape: [-30, -80, 0.8],
  wings: [0, -120, 0.48],
  halo: [0, -176, 0.6],
  tails: [0, -104, 0.52],
  drums: [0, -164, 0.6],
};
