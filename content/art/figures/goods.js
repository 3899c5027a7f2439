// Items, each about 130 across and centred on the origin.
import { blossom, crest, glow, sparkle } from '../ornaments.js';
import { around, circle, d, mirrored, place, times } from '../svg.js';
import { CLOTH, GOLD, INK, IRON, RED, STRAW, WOOD, bead, cord, flat, gilt, knot, line, oval, scatter, solid, stitches, tassel, wash } from './ink.js';
import { magatama } from './trappings.js';

const GREEN = '#5aa552';
const PINK = '#f6a3bb';
const gloss = (data) => line(data, '#fff', 4, 0.6);
const tilted = (rotate, ...drawing) => place(0, 0, drawing, { rotate });

const koban = [
  gilt(oval(0, 0, 32, 52), 2.6),
  line(times(9, (i, t) => d`M${-28 + 50 * (t - 0.5) ** 2} ${-38 + 76 * t}H${28 - 50 * (t - 0.5) ** 2}`).join(''), '#a8741f', 1.3),
  gilt('M-9 -20H9V20H-9Z', 1.4),
  line('M-5 -12H5M0 -16V-4M-5 -4H5M-5 4H5V14M-5 4V14M0 1V12', '#6b4214', 1.8),
  scatter(blossom('#8a5a1c', GOLD), [[0, -36, 0.18], [0, 36, 0.18]]),
];
const coin = [solid(oval(0, 0, 32), '#cf9450', line(oval(0, 0, 26), '#7d4f22', 2), around(4, line('M-5 -20H5M0 -22V-13M-4 -14H4', '#7d4f22', 2))), flat('M-7 -7H7V7H-7Z', '#4a2c18')];

export const GOODS = {
  riceball: [
    solid('M-72 40Q-20 14 72 34Q20 72 -72 40Z', GREEN, line('M-66 41Q10 52 66 36', '#2f6b35', 2)),
    solid('M-16 -48Q0 -64 16 -48Q44 -16 54 20Q58 44 30 44H-30Q-58 44 -54 20Q-44 -16 -16 -48Z', CLOTH, flat('M-20 4H20V50H-20Z', '#27382f'), line('M-30 -4l3 -4M28 -8l3 4M-38 24l4 2M36 20l3 -3', '#cfc4b8', 2.4)),
    bead(0, -20, 9, RED),
  ],
  dango: tilted(38, cord('M0 -72V78', STRAW, 4), [[28, GREEN], [-8, CLOTH], [-44, PINK]].map(([y, colour]) => solid(oval(0, y, 24, 21), colour, gloss(`M-2 ${y - 13}q10 0 14 7`)))),
  gourd: tilted(16, solid('M-8 -70H8L6 -50H-6Z', WOOD), solid('M-9 -54H9C34 -46 30 -20 17 -12C56 4 52 64 0 64C-52 64 -56 4 -17 -12C-30 -20 -34 -46 -9 -54Z', '#e9a53f', gloss('M22 6Q34 16 33 30'), place(0, 32, crest('tomoe', RED, '#e9a53f'), { scale: 0.36 })), cord('M-18 -12Q0 -6 18 -12', RED, 4), place(-6, -8, knot(RED), { scale: 1.4 })),
  medicine: [
    cord('M-34 -20Q-30 -56 0 -54Q30 -56 34 -20', RED, 3),
    bead(0, -56, 9, GREEN),
    solid('M-38 -20Q-38 -32 0 -32Q38 -32 38 -20V46Q38 58 0 58Q-38 58 -38 46Z', '#332a38', line('M-40 -14Q0 -6 40 -14M-40 40Q0 48 40 40', GOLD, 2.4), place(0, 17, crest('bellflower', GOLD, '#332a38'), { scale: 0.44 })),
    place(46, -8, tassel(RED), { scale: 1.4, rotate: -12 }),
  ],
  scroll: tilted(-14, solid('M-40 -38H56Q50 0 58 40H-40Z', '#f3e6c4', line('M-40 -34H60M-40 36H60', GREEN, 9), stitches('M40 -22V24M26 -22V14M12 -22V24M-2 -22V8', INK, 4, '7 3 3 3')), cord('M-42 -56V58', GOLD, 9), solid('M-58 -46H-26V48H-58Z', '#2f8552', flat('M-48 -36H-36V4H-48Z', CLOTH, 1)), place(-42, 20, knot(RED))),
  hammer: tilted(34, cord('M0 -30V68', WOOD, 11), stitches('M0 26V62', RED, 12, '5 3'), solid('M-42 -58H42Q50 -36 42 -14H-42Q-50 -36 -42 -58Z', '#7d8498', mirrored(line('M32 -60V-12', GOLD, 6)), gloss('M-20 -50H20')), bead(0, -34, 7, GOLD)),
  charm: tilted(10, cord('M0 -40C-26 -78 26 -78 0 -40', CLOTH, 2.6), solid('M-18 -48H18L36 -28V60H-36V-28Z', RED, scatter(blossom(GOLD, RED), [[-24, 46, 0.2], [26, 4, 0.2], [-26, -8, 0.15], [26, 46, 0.14]])), gilt('M-13 -10H13V50H-13Z'), scatter(crest('feathers', RED, GOLD), [[0, 6, 0.2], [0, 32, 0.2]]), place(0, -34, knot(CLOTH), { scale: 1.4 })),
  bomb: [cord('M18 -32Q26 -60 48 -52', STRAW, 4), place(52, -52, [glow(28, '#ff8a26'), sparkle(18, '#ffe27a')]), solid(oval(-4, 12, 48), IRON, cord('M-54 4Q-4 34 46 14M18 -34Q-24 6 -16 62', STRAW, 5), gloss('M18 -16Q30 -8 33 4')), place(18, -33, gilt('M-11 -7H11V6H-11Z'), { rotate: 26 })],
  stone: [glow(80, '#8ff5d0', 0.8), place(-8, -8, magatama('#36c596'), { scale: 3.1, rotate: 14 }), scatter(sparkle(12), [[48, -44, 1], [-50, 30, 0.7]])],
  chest: [
    scatter(koban, [[-24, -26, 0.55, -24], [26, -26, 0.55, 26], [0, -32, 0.6, 0]]),
    solid('M-62 -18H62V52H-62Z', WOOD, line('M-62 14H62M-62 32H62', '#5c3419', 1.6), line('M-62 -12H62M-56 -18V52M56 -18V52M-28 -18V52M28 -18V52M-62 48H62', IRON, 9)),
    [-56, -28, 28, 56].map((x) => [-10, 18, 46].map((y) => circle(x, y, 2.4, GOLD))),
    gilt('M-14 -8H14V18L0 28L-14 18Z'),
    wash('M0 0a4 4 0 0 1 2 8v8h-4v-8a4 4 0 0 1 2 -8Z', INK),
  ],
  koban: [scatter(koban, [[-24, 4, 1, -20], [22, 0, 1.12, 14]]), place(50, -46, sparkle(16))],
  zeni: scatter(coin, [[0, -26, 1, 10], [-30, 20, 1, -14], [28, 24, 1.1, 20]]),
};

// Where the goods of a bundle lie on its bamboo sheath, back row first, for up to five.
const HEAP = [[-34, -30], [34, -30], [-52, 10], [52, 10], [0, 16]];
const HEAPED = 0.5;

/** Several of one good heaped on a bamboo sheath and tied with straw: how a bundle of them is sold. */
export function heap(key, count) {
  if (count > HEAP.length) throw new RangeError(`a sheath holds ${HEAP.length}, not ${count}`);
  return [
    solid('M-94 40Q-30 4 94 34Q40 84 -94 40Z', '#b89a5c', line('M-86 42Q0 56 86 36M-60 34Q0 44 70 28', '#7a5f30', 1.6)),
    scatter(GOODS[key], HEAP.slice(0, count).map(([x, y]) => [x, y, HEAPED])),
    cord('M-80 52Q0 72 80 44', STRAW, 4),
    place(70, 46, knot(STRAW), { scale: 1.2 }),
  ];
}
