// The chat stamps: a seal with a picture and a word. Their names travel as chat text, so they never change.

import { blossom, cloud, crest, CRESTS, katana, mapleLeaf, sparkle } from '../../art/ornaments.js';
import { darken, lighten, palette as c } from '../../art/palette.js';
import { around, circle, mirrored, path, place, polygon, radial, rect, stroke, svg, text, fonts } from '../../art/svg.js';

const SIZE = 160;

const warFan = [
  path('M0 34L-56-14A74 74 0 0 1 56-14Z', { fill: c.goldLight, stroke: c.ink, strokeWidth: 2.5 }),
  path('M0 34L-19 18A25 25 0 0 1 19 18Z', c.wood),
  circle(0, -12, 15, c.vermilion),
];
const shield = [
  rect(-31, -42, 62, 80, { fill: c.washi, stroke: c.ink, strokeWidth: 2.5 }, 4),
  rect(-31, -34, 62, 7, c.ink),
  place(0, 2, crest(CRESTS[0], c.indigo, c.washi), { scale: 0.44 }),
];
const gourd = [
  path('M-6-36C-24-30-20-12-11-8C-42 4-30 40 0 40S42 4 11-8C20-12 24-30 6-36Z', { fill: c.gold, stroke: c.ink, strokeWidth: 2.5 }),
  rect(-6, -45, 12, 10, c.wood, 2),
  path('M-12-8Q0-2 12-8Q30-8 32 8', stroke(c.vermilion, 4)),
];

const STAMPS = [
  ['よろしく', c.sakuraDeep, place(0, 0, blossom(c.sakuraLight), { scale: 0.9 })],
  ['突撃！', c.vermilion, mirrored(place(-24, 18, katana(), { rotate: 42, scale: 0.82 }))],
  ['守れ！', c.indigo, shield],
  ['助太刀を', c.purple, gourd],
  ['承知！', c.pine, path('M-32-2L-10 22L34-30', stroke(c.washiLight, 15))],
  ['天晴！', c.vermilionLight, warFan],
  ['感謝', c.goldDeep, [place(0, 0, mapleLeaf(), { scale: 0.9 }), place(36, -26, sparkle(13)), place(-38, 4, sparkle(9))]],
  ['無念…', c.inkLight, [place(0, -8, cloud(c.steel, c.indigoDeep), { scale: 0.42 }), [-26, 0, 26].map((x) => path(`M${x} 18l-5 12`, stroke(c.indigoLight, 4)))]],
];

function stamp(word, colour, picture) {
  const seal = [
    circle(0, 0, 70, { fill: radial([lighten(colour, 0.25), darken(colour, 0.3)]), stroke: c.ink, strokeWidth: 3 }),
    around(12, polygon([[0, 0], [-8, -66], [8, -66]], { fill: c.white, opacity: 0.14 })),
    circle(0, 0, 66, stroke(c.gold, 4)),
    place(0, -10, picture),
  ];
  const letters = (style) => text(word, SIZE / 2, 145, word.length > 3 ? 35 : 42, { fontFamily: fonts.serif, fontWeight: 'bold', ...style });
  return svg(SIZE, SIZE, [place(SIZE / 2, 74, seal), letters(stroke(c.ink, 11)), letters({ fill: c.washiLight, stroke: c.washiLight, strokeWidth: 1 })]);
}

export default {
  images: Object.fromEntries(STAMPS.map((design, i) => [`Stamps/stamp_0${i + 1}`, stamp(...design)])),
};
