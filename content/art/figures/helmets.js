// Helmets, hats and hair ornaments, in the head's coordinates. Each gives its `front`, perhaps a part `behind` the
// head, and whether it `covers` the top of the hair.
import { blossom, crest } from '../ornaments.js';
import { lighten } from '../palette.js';
import { around, circle, d, mirrored, place, text, times, fonts } from '../svg.js';
import { CLOTH, GOLD, INK, IRON, RED, STRAW, bead, cord, edgeOf, flat, gilt, knot, lamellar, line, oval, scatter, shadeOf, shag, solid, stitches, tassel, wash } from './ink.js';

const gloss = (data) => line(data, '#fff', 5, 0.35);
const boss = (y) => [gilt(oval(4, y, 14)), bead(4, y, 7, RED)];

function kabuto(colour, ornament, behind) {
  const ribs = times(7, (i) => d`M${4 + (i - 3) * 22} -30Q${4 + (i - 3) * 23} -76 2 -94`).join('');
  return {
    covers: true,
    behind: [behind, place(0, -34, lamellar(76, 104, 72, shadeOf(colour, 0.12), GOLD))],
    front: [
      solid('M-77 -26C-80 -114 80 -114 77 -26Z', colour, line(ribs, edgeOf(colour), 1.6, 0.6), gloss('M30 -80Q56 -72 64 -50')),
      solid('M-78 -36Q4 -56 78 -36L80 -20Q40 -32 6 -19Q-36 -32 -80 -20Z', IRON, line('M80 -21Q40 -33 6 -20Q-36 -33 -80 -21', GOLD, 7), stitches('M-70 -35Q4 -52 70 -35', GOLD, 3, '3 11')),
      mirrored([
        gilt('M66 -38Q84 -54 104 -46Q108 -22 96 -2Q80 -2 68 -14Z'),
        flat('M72 -36Q85 -47 99 -42Q101 -24 93 -8Q82 -9 73 -17Z', colour, 1.2),
        place(86, -27, blossom(GOLD, RED), { scale: 0.18 }),
      ]),
      ornament,
    ],
  };
}

const band = (colour, ...details) => solid('M-76 -38Q2 -58 76 -38L77 -19Q2 -38 -77 -19Z', colour, details);
const bandTails = (colour) => [
  solid('M-72 -32C-94 -58 -112 -36 -138 -56L-130 -34C-110 -22 -92 -36 -72 -24Z', colour),
  solid('M-72 -30C-98 -26 -104 -6 -130 -8L-116 8C-96 6 -90 -14 -72 -20Z', colour),
];
const antler = 'M28 -62C58 -72 76 -88 78 -104L98 -108L82 -116Q84 -132 76 -146Q72 -128 66 -120L52 -138Q52 -120 60 -106Q56 -96 48 -92L34 -112Q32 -96 36 -84L20 -76Z';
const SIX_COINS = times(6, (i) => place(4 + 17 * ((i % 3) - 1), i < 3 ? -70 : -53, [gilt(oval(0, 0, 8), 1.6), wash('M-2.5 -2.5h5v5h-5Z', INK)]));

const fox = (colour) => [
  solid('M-30 -12L-32 -52L-10 -30Q0 -33 10 -30L32 -52L30 -12C38 12 14 24 0 40C-14 24 -38 12 -30 -12Z', CLOTH),
  mirrored([wash('M17 -28L27 -40L26 -20Z', colour), line('M7 3Q14 -6 24 -5', INK, 3), line('M9 -6Q14 -14 23 -13M15 13L26 9M12 19L21 17', colour, 2.6)]),
  wash('M0 -26Q6 -16 0 -8Q-6 -16 0 -26Z', colour),
  circle(0, 33, 3.4, INK),
];

export const HELMETS = {
  headband: (colour) => ({ behind: bandTails(colour), front: band(colour, circle(6, -38, 7.5, colour === RED ? CLOTH : RED)) }),
  browplate: (colour) => ({
    behind: bandTails(colour),
    front: [band(colour), gilt('M-38 -50Q-10 -52 6 -66Q22 -52 48 -49L44 -27Q22 -32 6 -24Q-12 -32 -34 -28Z'), flat('M-32 -46Q-8 -48 6 -59Q20 -48 42 -45L40 -32Q22 -36 6 -29Q-12 -36 -30 -33Z', IRON, 1), bead(6, -43, 6, RED)],
  }),
  jingasa: (colour) => ({
    covers: true,
    behind: flat(oval(0, -28, 108, 17), shadeOf(RED, 0.5)),
    front: [solid('M-110 -30Q-50 -66 0 -110Q50 -66 110 -30Q0 -16 -110 -30Z', colour, line('M110 -31Q0 -17 -110 -31', GOLD, 8), gloss('M16 -88Q46 -62 80 -42')), gilt(oval(4, -58, 17)), flat(oval(4, -58, 8), colour), gilt(oval(0, -109, 6))],
  }),
  strawhat: (colour) => ({
    covers: true,
    behind: flat(oval(0, -26, 114, 18), shadeOf(STRAW, 0.5)),
    front: [
      solid('M-116 -28Q-70 -84 0 -106Q70 -84 116 -28Q0 -14 -116 -28Z', STRAW, line(times(13, (i) => d`M0 -106Q${(i - 6) * 13} -76 ${(i - 6) * 19} -18`).join(''), '#a87a36', 1.4), line('M-78 -64Q0 -46 78 -64', colour, 9), line('M-110 -35Q0 -20 110 -35', '#a87a36', 2)),
      place(-98, -26, tassel(colour)),
    ],
  }),
  ribbon: (colour) => ({
    front: place(-8, -80, [
      mirrored(solid('M0 0C14 -30 46 -42 54 -26C60 -10 54 10 44 14Q20 14 0 4Z', colour, line('M8 0L32 -14M8 3L32 4', edgeOf(colour), 1.6, 0.6), line('M46 -34Q58 -10 42 16', CLOTH, 4))),
      solid(oval(0, 1, 10, 11), colour),
    ], { rotate: -8 }),
  }),
  eboshi: (colour) => ({
    covers: true,
    front: [
      solid('M-50 -54C-56 -90 -58 -128 -30 -142C4 -154 38 -126 44 -96L52 -54Q0 -72 -50 -54Z', colour, line('M-26 -130Q6 -118 8 -76M-40 -104Q-24 -98 -22 -74', edgeOf(colour), 2, 0.6), gloss('M10 -132Q32 -118 36 -86')),
      cord('M-51 -56Q0 -73 53 -56', CLOTH, 6),
      place(-52, -54, knot(RED)),
    ],
  }),
  blossom: (colour) => ({
    front: [
      cord('M-36 -52L-100 -82M-40 -46L-104 -58', GOLD, 2.6),
      times(3, (i) => [line(d`M${-84 + i * 9} -44v${50 - i * 10}`, GOLD, 1.6), times(4 - i, (j) => bead(-84 + i * 9, -26 + j * 11, 3.8, j % 2 ? CLOTH : colour))]),
      [[-36, -70, 0.34], [-74, -38, 0.32], [-58, -58, 0.48]].map(([x, y, scale]) => place(x, y, [place(0, 0, blossom(edgeOf(colour)), { scale: 1.12 }), blossom(lighten(colour, 0.7 - scale), GOLD)], { scale })),
    ],
  }),
  foxmask: (colour) => ({ front: [cord('M-72 -30Q-10 -40 50 -64', colour, 3), place(78, -44, tassel(colour)), place(52, -60, fox(colour), { rotate: 26, scale: 1.05 })] }),
  cowl: (colour) => ({
    covers: true,
    behind: solid('M-76 -30C-96 20 -98 60 -84 92Q0 110 84 92C98 60 96 20 76 -30Z', shadeOf(colour, 0.12)),
    front: [
      solid('M-70 66C-92 20 -88 -50 -56 -84Q0 -104 56 -84C88 -50 92 20 70 66Q62 20 58 -22Q4 -36 -56 -22Q-62 20 -70 66Z', colour, line('M-76 -40Q0 -62 76 -40M-64 -66Q-10 -84 50 -74M-74 -20Q-80 14 -72 44M74 -20Q80 14 72 44', shadeOf(colour), 2)),
      place(4, -52, [flat(oval(0, 0, 16), IRON), place(0, 0, crest('tomoe', GOLD, IRON), { scale: 0.3 })]),
    ],
  }),
  tiara: (colour) => ({
    front: [
      place(4, -88, [around(12, gilt('M-5 -16L0 -36L5 -16Z', 1.6)), gilt(oval(0, 0, 19)), bead(0, 0, 11, colour)]),
      gilt('M-62 -46L-66 -72L-46 -62L-36 -84L-20 -68L4 -78L26 -68L42 -84L50 -62L68 -72L64 -46Q2 -66 -62 -46Z'),
      scatter(bead(0, 0, 3.6, colour), [[-36, -66], [4, -66], [41, -66]]),
      mirrored([line('M67 -66Q84 -66 84 -50V-20', GOLD, 2.4), bead(84, -44, 4, GOLD), bead(84, -34, 4, CLOTH), place(84, -30, tassel(colour))], 1),
    ],
  }),
  kuwagata: (colour) => kabuto(colour, [mirrored(gilt('M8 -46C40 -54 56 -84 58 -112L74 -134L54 -128L44 -142C40 -104 34 -76 6 -66Z'), 4), boss(-54)]),
  horns: (colour) => kabuto(colour, boss(-58), mirrored([gilt('M56 -50C118 -56 128 -108 92 -146C102 -108 88 -86 48 -80Z'), line('M80 -56L74 -84M98 -68L86 -92M108 -88L94 -102', '#8a5a1c', 1.6)])),
  crescent: (colour) => kabuto(colour, [gilt('M-104 -142C-84 -50 40 -22 104 -92C40 -54 -52 -70 -104 -142Z'), line('M-84 -110C-50 -62 20 -52 70 -70', '#fff8d8', 2, 0.8)]),
  antlers: (colour) => kabuto(colour, [mirrored(solid(antler, '#4a3c50'), 3), colour === RED ? SIX_COINS : boss(-58)]),
  sunburst: (colour) => kabuto(colour, boss(-56), times(15, (i) => place(0, -44, gilt('M-3 -30L-7 -88L0 -106L7 -88L3 -30Z', 1.8), { rotate: (i - 7) * 12.5 }))),
  love: (colour) => kabuto(colour, [
    gilt('M-34 -50C-46 -66 -24 -74 -16 -64Q4 -76 24 -64C32 -74 54 -66 42 -50Q4 -40 -34 -50Z'),
    [{ stroke: '#4d2a12', strokeWidth: 8 }, { stroke: GOLD, strokeWidth: 3 }].map((edge) => text('愛', 4, -72, 74, { fill: GOLD, fontFamily: fonts.serif, fontWeight: 'bold', strokeLinejoin: 'round', ...edge })),
  ]),
  lion: (colour) => {
    const fur = (data) => solid(data, '#f6f2f4');
    const demon = [mirrored(gilt('M10 -66C34 -74 46 -96 42 -126C62 -94 52 -62 16 -52Z')), solid('M-19 -70Q0 -84 19 -70L16 -46L0 -36L-16 -46Z', colour), mirrored([flat('M4 -60L14 -67L13 -58Z', GOLD, 1), flat('M4 -49H10L8 -40Z', CLOTH, 1)])];
    return { ...kabuto(colour, [fur(shag(0, -72, 78, 34, 12, 0.24)), place(4, 0, demon)]), behind: fur(shag(0, 2, 120, 108, 19, 0.17)) };
  },
};
