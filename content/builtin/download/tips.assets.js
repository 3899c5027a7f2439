// The pictures that teach the battle while bundles download.

import { commander, rank, spearman } from '../../art/army.js';
import { brushPath, cornerFitting, flakes, glow, goldLeaf, goldTrim, inCorners, mist, sparkle } from '../../art/ornaments.js';
import { darken, mix, palette as c } from '../../art/palette.js';
import { bamboo, banner, fuji, keep, moon, mountains, pampas, pine, rampart, sakuraTree } from '../../art/scenery.js';
import {
  around, blur, circle, clip, ellipse, fonts, g, linear, path, place, polygon, rect, stroke, svg, text, times,
} from '../../art/svg.js';
import { AUTUMN, SPRING } from '../../art/title.js';

const [WIDTH, HEIGHT] = [670, 420];
const CAPTION_TOP = 340;

function tip(number, heading, caption, scene) {
  const band = brushPath([[14, 62, 66], [110, 60, 76], [210, 60, 72], [300, 56, 56]], { dryness: 0.25, hairs: 20, seed: 4 });
  const border = (style) => rect(4, 4, WIDTH - 8, HEIGHT - 8, style, 7);
  const lettering = (fill) => ({ fill, stroke: fill, strokeWidth: 0.9, textAnchor: 'start' });
  return svg(WIDTH, HEIGHT, [
    g({ clipPath: clip(border()) }, scene, rect(0, CAPTION_TOP, WIDTH, HEIGHT - CAPTION_TOP, linear([c.washiLight, c.washi, c.washiDeep]))),
    rect(4, CAPTION_TOP - 2, WIDTH - 8, 4, goldTrim),
    text(caption, WIDTH / 2, 387, 27, { fill: c.ink, fontFamily: fonts.serif, fontWeight: 'bold' }),
    path(band, c.lacquerDeep),
    text(`心得${number}`, 42, 72, 28, lettering(c.goldLight)),
    text(heading, 138, 78, 50, lettering(c.washiLight)),
    border(stroke(c.lacquerDeep, 8)),
    border(stroke(goldTrim, 5)),
    inCorners(WIDTH, HEIGHT, place(1, 1, cornerFitting(), { scale: 0.7 })),
  ]);
}

const sky = (colours, height = CAPTION_TOP) => rect(0, 0, WIDTH, height, linear(colours));
const arrowHead = path('M0 -26L26 10H11V30H-11V10H-26Z', { fill: goldLeaf, stroke: c.lacquerDeep, strokeWidth: 3, strokeLinejoin: 'round' });

/** Where a point of the field lies in the picture: columns count from the middle, rows away from the viewer. */
function onField(column, row) {
  const nearness = 1 / (1 + 0.22 * row);
  return [WIDTH / 2 + 112 * column * nearness, 10 + 330 * nearness];
}

function fieldCell(column, row, style) {
  const corners = [[-0.5, 0], [0.5, 0], [0.5, 1], [-0.5, 1]];
  return polygon(corners.map(([across, away]) => onField(column + across, row + away)), style);
}

function march() {
  const turf = (column, row) => ({ fill: mix(c.pineLight, (column + row) % 2 ? c.pine : c.goldLight, 0.18), stroke: c.pine, strokeOpacity: 0.5 });
  const reachable = [[-2, 0], [-1, 0], [0, 0], [1, 0], [-2, 1], [-1, 1], [0, 1], [1, 1], [-1, 2], [0, 2]];
  const lit = (fill) => ({ fill, fillOpacity: 0.8, stroke: c.white, strokeWidth: 2 });
  const [goalX, goalY] = onField(1, 1.5);
  return [
    sky(['#4f8fd0', '#bfe0ee', c.washiLight], 170),
    place(520, 168, fuji('#5875ad', '#c9dfe8'), { scale: 0.52 }),
    place(0, 170, mountains(WIDTH, 50, c.pine, '#b4d0a4', 5)),
    times(5, (row) => times(15, (i) => fieldCell(i - 7, row, turf(i, row)))),
    place(372, 178, keep({ team: c.vermilion, emblem: 'diamonds' }), { scale: 0.3 }),
    place(56, 232, pine(), { scale: 0.42 }),
    place(618, 250, sakuraTree(), { scale: 0.42 }),
    reachable.map(([column, row]) => fieldCell(column, row, lit('#4aa6f0'))),
    fieldCell(1, 1, lit('#ffd75a')),
    [18, 32].map((r) => ellipse(goalX, goalY, r, r * 0.45, stroke(c.white, 3))),
    path('M268 304Q350 312 396 274', stroke(c.white, 6, { strokeDasharray: '1 13' })),
    place(goalX, goalY - 36, arrowHead, { rotate: 180 }),
    ellipse(228, 316, 40, 10, { fill: c.black, opacity: 0.3 }),
    place(228, 316, commander(c.goldDeep), { scale: 0.48 }),
  ];
}

function attack() {
  const { sky: colours, far, haze, shadow } = AUTUMN;
  const arc = brushPath([[236, 120, 6], [326, 140, 24], [396, 200, 28], [440, 310, 10]], { dryness: 0.4, hairs: 10 });
  return [
    sky(colours),
    place(396, 68, moon(36)),
    place(0, 330, mountains(WIDTH, 110, far, haze, 6)),
    [18, 62, 640].map((x, seed) => place(x, 340, bamboo(350, mix(c.pine, shadow, 0.45), seed))),
    path('M0 316Q200 296 400 314T670 310V340H0Z', shadow),
    [[336, 8], [408, 20]].map(([x, rotate]) => place(x, 312, spearman(c.lacquerDeep), { scale: 1.45, rotate })),
    path(arc, { fill: c.indigoLight, filter: blur(7) }),
    path(arc, c.white),
    place(386, 188, [glow(60, c.goldLight), sparkle(44)]),
    place(170, 330, commander(haze), { scale: 0.62 }),
    place(70, 344, pampas(80, c.lacquerDeep, c.goldLight, 3)),
    place(540, 196, [
      circle(0, 0, 96, { fill: c.lacquerDeep, fillOpacity: 0.7, stroke: c.gold, strokeWidth: 2 }),
      place(0, -60, glow(56, c.vermilionLight)),
      around(4, place(0, -60, arrowHead, { scale: 0.9 })),
      circle(0, 0, 20, { fill: c.vermilion, stroke: c.goldLight, strokeWidth: 3 }),
    ]),
  ];
}

function fire() {
  const tongues = 'M-30 0Q-46 -26 -26 -52Q-24 -36 -14 -32Q-20 -66 8 -96Q4 -64 22 -46Q28 -52 28 -64Q50 -28 30 0Z';
  return [place(0, -30, glow(90, c.vermilionLight, 0.8)), path(tongues, linear([c.vermilion, '#ff9a2e'])), place(0, 0, path(tongues, c.goldLight), { scale: 0.55 })];
}

function siege() {
  const { sky: colours, far, haze, shadow, disc } = SPRING;
  const look = { team: c.vermilion, shade: (colour) => mix(colour, shadow, 0.3) };
  const arrow = path('M0 0H46M46 0l-8 -3v6ZM0 0l-5 -4M0 0l-5 4M6 0l-5 -4M6 0l-5 4', stroke(c.goldLight, 1.8));
  return [
    sky(colours, 300),
    place(460, 190, glow(260, disc[1], 0.8)),
    place(0, 300, mountains(WIDTH, 110, far, haze, 3)),
    [[404, 190, 0.8], [524, 150, 0.7]].map(([x, y, scale]) => place(x, y, fire(), { scale })),
    place(460, 292, keep({ ...look, lit: true, emblem: 'diamonds' }), { scale: 0.6 }),
    [300, 620].map((x) => place(x, 300, rampart(90, look), { scale: 0.65 })),
    place(560, 252, fire(), { scale: 0.6 }),
    place(330, 60, flakes(280, 200, 60, '#ffc257', 3)),
    [[150, 168, -24], [214, 132, -12], [236, 176, -10], [296, 128, 4], [304, 160, 8]].map(([x, y, rotate]) => place(x, y, arrow, { rotate })),
    place(110, 280, mist(300, disc[1], 2), { scale: 0.7, opacity: 0.6 }),
    rect(0, 296, WIDTH, 44, darken(haze, 0.35)),
    place(0, 334, rank(WIDTH, 10, shadow, { scale: 0.5, seed: 2 })),
    place(28, 360, banner(), { scale: 0.85, rotate: 4 }),
    place(150, 352, commander(disc[2]), { scale: 0.48 }),
  ];
}

export default {
  images: {
    'Download/Tips1': tip('一', '進軍', '移動ターンは、光るマスをタップして進もう', march()),
    'Download/Tips2': tip('二', '攻撃', '攻撃ターンは、フリックで行動を選ぼう', attack()),
    'Download/Tips3': tip('三', '攻城', '仲間と力を合わせ、敵の城を攻め落とそう', siege()),
  },
};
