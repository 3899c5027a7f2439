// Cards, 640 by 800: a warrior in a scene, a name plate, and a frame that shows the rarity.
import { brushPath, cloud, cornerFitting, crest, flakes, glow, goldTrim, inCorners, sparkle, waves } from '../ornaments.js';
import { darken, lighten, palette as c } from '../palette.js';
import { around, circle, fonts, linear, path, place, polygon, radial, rect, stroke, text, times } from '../svg.js';
import { BACKDROPS, STAGE } from './backdrops.js';
import { INK, scatter } from './ink.js';
import { resolve } from './parts.js';
import { warrior } from './warrior.js';

export const CARD = { width: 640, height: 800 };
const { width: W, height: H } = CARD;

export const RARITIES = [
  { mark: '並', colour: '#8a7048', metal: linear(['#e0b287', '#9a6538', '#cf9a66', '#70441f']) },
  { mark: '上', colour: '#2f62b8', metal: linear(['#ffffff', '#a9b5c6', '#e8edf4', '#77839a']) },
  { mark: '極', colour: '#c8321e', metal: goldTrim },
  { mark: '究', colour: '#6a34a8', metal: linear(['#fff6c8', '#f2c14e', '#ffb9d8', '#a8e4ff', '#fff0a8', '#c8902c'], [0, 0, 1, 1]) },
];

export const rays = (length, opacity) =>
  around(18, polygon([[0, 0], [-length / 14, -length], [length / 14, -length]], linear([[0, c.white, 0], [1, c.white, opacity]])));

const lettering = (words, x, y, size, fill, fontFamily = fonts.serif) =>
  [stroke(INK, size / 6), { fill }].map((style) => text(words, x, y, size, { ...style, fontFamily, fontWeight: 'bold' }));

const STAR = times(10, (i) => [Math.sin, (a) => -Math.cos(a)].map((f) => f((i * Math.PI) / 5) * (i % 2 ? 10 : 21)));

function frame({ colour, metal }) {
  return [
    rect(12, 12, W - 24, H - 24, stroke(darken(colour, 0.55), 26, { strokeLinejoin: 'miter' })),
    rect(5, 5, W - 10, H - 10, stroke(metal, 8)),
    rect(25, 25, W - 50, H - 50, stroke(metal, 6), 6),
    inCorners(W, H, [path('M0 0H96L78 20H50Q46 46 20 50V78L0 96Z', { ...stroke(INK, 2.5), fill: metal }), circle(22, 22, 9, { ...stroke(INK, 2), fill: lighten(colour, 0.2) })]),
  ];
}

function titleStrip(title, { colour, metal }) {
  const letters = [...title];
  const length = 30 + 48 * letters.length;
  return place(44, 150, [
    path(`M0 0H66V${length}L33 ${length + 20}L0 ${length}Z`, { ...stroke(metal, 4), fill: darken(colour, 0.45), fillOpacity: 0.92 }),
    letters.map((letter, i) => lettering(letter, 33, 58 + 48 * i, 44, c.washiLight)),
  ]);
}

export function card({ name, title, rarity, look }) {
  const grade = RARITIES[rarity];
  const zoom = H / STAGE.height;
  return [
    place((W - STAGE.width * zoom) / 2, 0, BACKDROPS[resolve(look).background.shape](), { scale: zoom }),
    rect(0, 0, W, H, radial([[0.5, c.black, 0], [1, darken(grade.colour, 0.6), 0.65]], [0.5, 0.45, 0.75])),
    place(320, 340, [rarity > 0 && rays(560, 0.25 + 0.15 * rarity), glow(340, lighten(grade.colour, 0.85), 0.95)]),
    place(304, 686, warrior(look, { pose: 'flourish' }), { scale: 1.8 }),
    rarity > 1 && [flakes(W, H, 16 * rarity, c.goldLight, rarity), scatter(sparkle(22), [[560, 110, 1.2], [590, 500, 0.8], [150, 560, 0.7], [190, 90, 0.6]])],
    rect(0, 580, W, 220, linear([[0, c.black, 0], [1, c.black, 0.85]])),
    rarity === RARITIES.length - 1 && scatter(cloud(), [[70, 660, 0.75], [580, 650, 0.7]]),
    path(brushPath([[30, 722, 96], [320, 712, 116], [640, 716, 90]], { dryness: 0.2 }), darken(grade.colour, 0.35)),
    lettering(name, 320, 744, 80, c.white),
    times(rarity + 1, (i) => place(320 + 46 * (i - rarity / 2), 650, polygon(STAR, { ...stroke(INK, 3), fill: '#ffd84e' }))),
    frame(grade),
    titleStrip(title, grade),
    place(78, 82, [circle(0, 0, 56, { ...stroke(INK, 3), fill: grade.metal }), circle(0, 0, 46, { ...stroke(INK, 2), fill: grade.colour }), lettering(grade.mark, 0, 22, 60, c.white)]),
  ];
}

/** The back of a card: with words it marks an empty place, without them it is a card lying face down. */
export const cardBack = (words) => [
  rect(0, 0, W, H, c.lacquer),
  place(0, 0, waves(W, H, 64, c.lacquer, c.lacquerLight)),
  place(320, words ? 350 : H / 2, [circle(0, 0, 170, c.lacquer), place(0, 0, crest('sakura', c.inkLight, c.lacquer), { scale: 3.1 })]),
  words && lettering(words, 320, 670, 120, c.washiDeep),
  rect(14, 14, W - 28, H - 28, stroke(c.goldDeep, 12)),
  inCorners(W, H, place(6, 6, cornerFitting(), { scale: 1.8 })),
];
