// The matching room: a war camp on the eve of battle, and the plates and seals of those who gather in it.

import { brushPath, crest, flakes, gameCrest, glow, goldLeaf, goldTrim, sparkle } from '../../art/ornaments.js';
import { darken, lighten, mix, palette as c } from '../../art/palette.js';
import { banner, mountains, pampas, pine } from '../../art/scenery.js';
import {
  blur, circle, d, ellipse, fonts, g, linear, mirrored, path, place, random, rect, rough, stroke, svg, text, times,
} from '../../art/svg.js';

const [WIDTH, HEIGHT, MIDDLE] = [750, 1334, 375];
const [CURTAIN_TOP, CURTAIN_HEM] = [196, 318];
const FIRELIGHT = '#ff9a3c';
const NIGHT = '#120e22';

function night() {
  const tree = (x, seed, flip) => place(x, 250, pine({ needles: '#0f1c24', bark: NIGHT, seed }), { scale: 0.6, flip });
  return [
    rect(0, 0, WIDTH, CURTAIN_HEM, linear(['#070819', '#1b2150', '#5a3558', '#c4643c'])),
    flakes(WIDTH, 170, 50, c.goldLight, 4),
    place(0, 240, mountains(WIDTH, 100, '#1c1836', '#3c2848', 5)),
    tree(60, 2, false),
    tree(690, 5, true),
  ];
}

/** One bay of the camp's curtain, 150 wide, hung from a rope between two poles. */
function curtainBay(colour, emblem) {
  const height = CURTAIN_HEM - CURTAIN_TOP;
  const band = (top, bottom, fill) => path(d`M0 ${top}Q75 ${top + 14} 150 ${top}V${bottom}Q75 ${bottom + 10} 0 ${bottom}Z`, fill);
  const folds = times(13, (i, t) => [t, c.black, i % 2 ? 0 : 0.2]);
  return [
    band(0, height, linear([c.washi, mix(c.washiDeep, FIRELIGHT, 0.3)])),
    band(0, 22, colour),
    band(height - 24, height, colour),
    emblem && place(75, height / 2 + 6, crest(emblem, darken(colour, 0.15), c.washi), { scale: 0.58 }),
    band(0, height, linear(folds, [0, 0, 1, 0])),
    path('M0 0Q75 14 150 0', stroke(c.gold, 3)),
  ];
}

function curtain() {
  const bays = [[c.indigo, 'sakura'], [c.indigo, 'sakura'], [c.lacquer], [c.vermilion, 'diamonds'], [c.vermilion, 'diamonds']];
  const pole = [rect(-4, -14, 8, 142, linear([c.lacquerLight, c.lacquerDeep], [0, 0, 1, 0])), circle(0, -16, 7, goldLeaf)];
  return [
    [[22, c.indigo, 'sakura'], [172, c.indigo, 'sakura'], [578, c.vermilion, 'diamonds'], [728, c.vermilion, 'diamonds']].map(
      ([x, colour, emblem]) => place(x, 300, banner(darken(colour, 0.15), emblem), { scale: 0.66, flip: x > MIDDLE })),
    bays.map(([colour, emblem], i) => place(i * 150, CURTAIN_TOP, curtainBay(colour, emblem))),
    place(MIDDLE, 262, gameCrest(), { scale: 0.46 }),
    times(6, (i) => place(i * 150, CURTAIN_TOP, pole)),
  ];
}

/** A watch fire in an iron basket, 150 tall. */
function brazier(seed) {
  const next = random(seed);
  const flame = (scale, colour) =>
    place(0, -84, path('M-25 0Q-36 -24 -18 -44Q-17 -30 -9 -27Q-14 -56 6 -76Q4 -50 17 -40Q21 -46 20 -55Q39 -26 25 0Z', colour), { scale });
  return [
    ellipse(0, 0, 38, 8, { fill: c.black, opacity: 0.45 }),
    place(0, -104, glow(150, FIRELIGHT, 0.6)),
    path('M-28 0L13 -72M28 0L-13 -72M0 5V-66', stroke(c.lacquerDeep, 5)),
    flame(1, linear([c.vermilion, FIRELIGHT])),
    flame(0.68, '#ffd04a'),
    flame(0.36, '#fff6cf'),
    path('M-29 -88Q-24 -62 0 -62Q24 -62 29 -88Z', '#8a2a10'),
    path('M-31 -88H31M-26 -76H26M-29 -94Q-26 -62 0 -62Q26 -62 29 -94M-11 -94L-8 -63M11 -94L8 -63', stroke(c.lacquerDeep, 3.5)),
    times(12, () => circle(next(-36, 36), next(-215, -130), next(0.8, 2), '#ffd98a')),
  ];
}

/** The long carpet of the left rank. */
const carpet = (colour) => [
  path('M14 340H150L166 886H-10Z', { fill: c.black, opacity: 0.35 }),
  path('M12 336H144L158 880H-12Z', linear([darken(colour, 0.2), darken(colour, 0.45)])),
  path('M19 343H137L150 872H-3Z', stroke(c.gold, 2, { opacity: 0.6 })),
];

function ground() {
  const next = random(7);
  const pebble = () => ellipse(next(0, WIDTH), next(330, 980), next(2, 7), next(1, 3), { fill: next(0, 1) < 0.5 ? c.black : c.washiDeep, opacity: 0.14 });
  const flagstone = (_, t) => {
    const [y, half] = [340 + 560 * t * (0.8 + 0.2 * t), 44 + 34 * t];
    return rect(MIDDLE - half + next(-5, 5), y, 2 * half, 34 + 16 * t, { fill: mix('#8a7058', '#4a3c38', t), stroke: '#241815', strokeWidth: 2, opacity: 0.6 }, 9);
  };
  return [
    rect(0, CURTAIN_HEM - 8, WIDTH, HEIGHT, linear([[0, '#6a4630'], [0.2, '#43302a'], [0.62, '#251b1e']])),
    times(260, pebble),
    times(13, flagstone),
    place(MIDDLE, 610, place(0, 0, crest('sakura', c.goldLight, '#3a2a26'), { scale: 1.9 }), { opacity: 0.06 }),
    carpet(c.indigo),
    place(WIDTH, 0, carpet(c.vermilion), { flip: true }),
    rect(0, CURTAIN_HEM - 4, WIDTH, 30, linear([[0, c.black, 0.5], [1, c.black, 0]])),
  ];
}

const camp = [
  night(),
  ground(),
  curtain(),
  [[262, 1], [488, 2]].map(([x, seed]) => place(x, 352, brazier(seed), { scale: 0.72 })),
  [[160, 3], [590, 4]].map(([x, seed]) => place(x, 985, brazier(seed), { scale: 0.62 })),
  mirrored([place(18, 985, pampas(90, c.lacquerDeep, c.goldDeep, 2)), place(84, 990, pampas(64, c.lacquerDeep, c.goldDeep, 6))], MIDDLE),
];

const mat = [
  ellipse(55, 21, 53, 15, { fill: c.black, opacity: 0.4 }),
  ellipse(55, 17, 51, 15, linear(['#d8b872', '#9a7838'])),
  [0.82, 0.62, 0.42, 0.22].map((share) => ellipse(55, 16.5, 51 * share, 15 * share, stroke('#6e5224', 1.4))),
];

function plate(surface, trim, opacity = 1) {
  const shape = (by, style) => path(d`M${10 + by / 2} ${by}H${110 - by / 2}L${120 - by} ${10 + by / 2}V${34 - by / 2}L${110 - by / 2} ${44 - by}H${10 + by / 2}L${by} ${34 - by / 2}V${10 + by / 2}Z`, style);
  return svg(120, 44, g({ opacity }, shape(0, trim), shape(2, surface)), { slice: [14, 0, 14, 0] });
}
const lacquered = (colour) => linear([lighten(colour, 0.08), darken(colour, 0.25), darken(colour, 0.55)]);

const seal = (letter, ground, rim, ink) =>
  svg(44, 44, [circle(22, 22, 19.5, rim), circle(22, 22, 17, ground), text(letter, 22, 30.5, 23, { fill: ink, fontFamily: fonts.serif, fontWeight: 900 })]);

const readyGlow = [
  rect(20, 20, 340, 74, { ...stroke('#ffd76a', 10), filter: blur(6) }, 14),
  rect(21, 21, 338, 72, stroke('#fff6cf', 3), 13),
  place(30, 24, sparkle(18)),
  place(350, 88, sparkle(14)),
];

const call = [
  path(brushPath([[16, 56, 74], [150, 52, 92], [380, 52, 90], [548, 48, 66]], { dryness: 0.18, hairs: 22, seed: 3 }), { fill: c.lacquerDeep, filter: rough(4) }),
  text('いざ、出陣', 276, 76, 68, { fill: goldLeaf, stroke: c.goldLight, strokeWidth: 1.5, letterSpacing: 6 }),
];

export default {
  images: {
    'Matching/Camp': svg(WIDTH, HEIGHT, camp, { density: 1.5 }),
    'Matching/Mat': svg(110, 38, mat),
    'Matching/PlateIndigo': plate(lacquered(c.indigo), goldTrim),
    'Matching/PlateVermilion': plate(lacquered(c.vermilion), goldTrim),
    'Matching/PlateVacant': plate(c.lacquer, c.inkLight, 0.6),
    'Matching/NotReady': seal('待', c.lacquer, c.inkLight, c.stone),
    'Matching/Ready': seal('完', goldLeaf, c.white, c.vermilionDeep),
    'Matching/ReadyGlow': svg(380, 114, readyGlow),
    'Matching/ReadyToBattle': svg(560, 104, call),
  },
};
