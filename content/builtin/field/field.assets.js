// The battle's field: its default background, cells, map objects, digits and buttons.

import { SPRING_PLAIN, foreground, ground, horizon } from '../../art/battlefield.js';
import * as objects from '../../art/map_objects.js';
import { glow, goldTrim, sparkle } from '../../art/ornaments.js';
import { darken, lighten, palette as c } from '../../art/palette.js';
import { around, circle, d, fonts, linear, path, place, radial, rect, stroke, svg, text, times } from '../../art/svg.js';

const GROUPS = { 1: { team: '#2c58c0', emblem: 'diamonds' }, 2: { team: c.vermilion, emblem: 'sakura' } };
const GROUP_FIRES = { 1: ['#2238c8', '#3fa4ff', '#e4faff'], 2: ['#a00c3c', '#ff3c50', '#ffe0d0'] };

const castles = Object.entries(GROUPS).flatMap(([group, look]) =>
  [['large', 2], ['normal', 1]].flatMap(([size, cells]) =>
    times(3, (level) => [`Field/group${group}_castle_${size}/${level}`, objects.castle(look, cells, level)])));

const fires = Object.entries({ '': objects.FIRE, ...GROUP_FIRES }).flatMap(([group, colours]) => [
  [`Field/Flame${group}`, objects.flamePicture(colours)],
  [`Field/Embers${group}`, objects.embers(colours)],
]);

// White, to be tinted by the kind of range.
const range = svg(128, 128, [
  rect(5, 5, 118, 118, radial([[0, c.white, 0.62], [1, c.white, 0.95]], [0.5, 0.5, 0.7]), 10),
  rect(5, 5, 118, 118, stroke(c.white, 5), 10),
  rect(13, 13, 102, 102, stroke('#6a6a6a', 2, { opacity: 0.55 }), 5),
  place(64, 64, around(4, path('M-46 -30V-46H-30Z', '#8a8a8a'))),
], { ppu: 128 });

const lettering = (words, x, y, size, fill) => {
  const face = { fontFamily: fonts.serif, fontWeight: 900, strokeLinejoin: 'round' };
  return [text(words, x, y, size, { ...face, fill: c.lacquerDeep, stroke: c.lacquerDeep, strokeWidth: size / 7 }), text(words, x, y, size, { ...face, fill })];
};

const medallion = (colour, rim = goldTrim) => [
  circle(0, 3, 58, { fill: c.black, opacity: 0.45 }),
  circle(0, 0, 57, { fill: rim, stroke: c.lacquerDeep, strokeWidth: 2 }),
  circle(0, 0, 50, { fill: radial([lighten(colour, 0.2), colour, darken(colour, 0.55)], [0.5, 0.3, 0.75]), stroke: c.lacquerDeep, strokeWidth: 2 }),
  around(16, circle(0, -53.5, 1.5, c.goldDeep)),
];
const badge = (drawing) => svg(140, 140, place(70, 70, drawing));

// The last three seconds are red.
const digit = (number) => badge([medallion(number <= 3 ? c.vermilion : c.lacquerLight), lettering(number, 0, 30, 84, linear([c.white, c.goldLight, c.gold]))]);

const buddy = (colour, ink, { rim, halo } = {}) =>
  badge([
    halo && [glow(70, halo, 1), around(12, path('M-9 -54L0 -70L9 -54Z', halo))],
    medallion(colour, rim),
    lettering('相棒', 0, 4, 36, ink),
    lettering('奥義', 0, 33, 24, ink),
    halo && place(36, -38, sparkle(18)),
  ]);

const arrow = (colour) => place(0, 0, [
  path('M0 40V-26', stroke(c.lacquerDeep, 8)),
  path('M0 40V-26', stroke(c.washi, 4)),
  path('M0 -46L12 -20L0 -25L-12 -20Z', { fill: c.steel, stroke: c.lacquerDeep, strokeWidth: 2 }),
  path('M0 18L11 27V44L0 35L-11 44V27Z', { fill: colour, stroke: c.lacquerDeep, strokeWidth: 2 }),
], { rotate: 45 });
const ARROWS = [['貫通', c.vermilion], ['阻害', c.purple], ['衝撃', '#c8861e'], ['飛翔', '#1f8a7a']];

const connectionProblem = badge([
  medallion(c.lacquerLight),
  times(3, (i) => path(d`M${-14 - i * 11} ${8 - i * 13}Q0 ${-4 - i * 22} ${14 + i * 11} ${8 - i * 13}`, stroke(c.washiDeep, 6))),
  circle(0, 22, 6, c.washiDeep),
  place(32, 28, [path('M0 -30L30 22H-30Z', { fill: '#ffd23c', stroke: c.lacquerDeep, strokeWidth: 4, strokeLinejoin: 'round' }), path('M0 -12V5M0 14V14.5', stroke(c.lacquerDeep, 6))]),
]);

// White, to be tinted.
const rays = svg(800, 800, place(400, 400, around(18, path('M0 0L-34 -398H34Z', linear([[0, c.white, 0], [1, c.white, 0.9]])))));

export default {
  images: {
    'Field/Ground': ground(SPRING_PLAIN),
    'Field/Horizon': horizon(SPRING_PLAIN),
    'Field/Foreground': foreground(SPRING_PLAIN),
    'Field/Range': range,
    'Field/Gridline': svg(8, 16, rect(0, 0, 8, 16, linear([[0, c.white, 0], [0.35, c.white], [0.65, c.white], [1, c.white, 0]]))),
    'Field/RockLarge': objects.largeRock(),
    'Field/RockSmall': objects.smallRock(),
    'Field/Swamp': objects.swamp(),
    'Field/Bubble': objects.bubble(),
    'Field/Ice': objects.ice(),
    'Field/IceShards': objects.iceShards(),
    'Field/Spring': objects.spring(),
    'Field/Glint': objects.glint(),
    'Field/WarpCircle': objects.warpCircle(),
    'Field/WarpGate': objects.warpGate(),
    'Field/TeaHouse': objects.teaHouse(),
    ...Object.fromEntries([...castles, ...fires]),
    ...Object.fromEntries(times(10, (number) => [`Field/Digits/${number}`, digit(number)])),
    'Field/Buddy/0': buddy('#4a4648', '#9a9490', { rim: '#77726c' }),
    'Field/Buddy/1': buddy('#2f7d46', c.washiLight),
    'Field/Buddy/2': buddy('#e0861c', c.white, { halo: '#ffd23c' }),
    'Field/Buddy/3': buddy('#f4b53a', c.white, { halo: '#fff6c8' }),
    'Field/ArrowButton': badge([medallion(c.indigo), place(0, -8, arrow(c.vermilion)), lettering('矢選択', 0, 38, 26, c.washiLight)]),
    ...Object.fromEntries(ARROWS.map(([name, colour], i) => [`Field/Arrows/${i}`, badge([medallion(colour), place(0, -12, arrow(c.washiLight), { scale: 0.85 }), lettering(name, 0, 36, 32, c.washiLight)])])),
    'Field/GaugeButton': badge([medallion(c.purple), lettering('気合', 0, 4, 36, c.washiLight), lettering('表示', 0, 33, 24, c.washiLight)]),
    'Field/ConnectionProblem': connectionProblem,
    'Field/Rays': rays,
  },
};
