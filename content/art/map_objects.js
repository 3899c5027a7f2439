// What stands or lies on the battle's cells. A cell is 160 wide.

import { tuft } from './battlefield.js';
import { crest, glow, sparkle } from './ornaments.js';
import { darken, lighten, mix, palette as c } from './palette.js';
import { banner, keep, pine, rampart, roof, stoneBase, torii } from './scenery.js';
import { circle, d, ellipse, linear, mirrored, path, place, polygon, radial, random, rect, stroke, svg, times } from './svg.js';

const CELL = 160;
const OUTLINE = { stroke: c.ink, strokeWidth: 3, strokeLinejoin: 'round' };

/** A picture that stands up. The drawing's origin, its front foot, is `ahead` of the pivot. */
const standing = (width, height, ahead, drawing) =>
  svg(width, height, place(width / 2, height - 20, drawing), { pivot: [0.5, (20 + ahead) / height], ppu: CELL });
/** A picture that lies on its cell, drawn about the origin. */
const lying = (drawing) => svg(CELL, CELL, place(CELL / 2, CELL / 2, drawing), { ppu: CELL });

const shadow = (x, y, rx, ry) => ellipse(x, y, rx, ry, radial([[0, c.black, 0.55], [0.7, c.black, 0.35], [1, c.black, 0]]));

/** Path data of an uneven, rounded square about the origin. */
function puddle(half, seed) {
  const next = random(seed);
  const points = times(12, (i) => {
    const angle = (i * Math.PI) / 6;
    const reach = (half * next(0.93, 1.03)) / Math.max(Math.abs(Math.cos(angle)), Math.abs(Math.sin(angle))) ** 0.6;
    return [Math.cos(angle) * reach, Math.sin(angle) * reach];
  });
  const midway = (i) => points[i % 12].map((value, axis) => (value + points[(i + 1) % 12][axis]) / 2);
  return d`M${midway(11)[0]} ${midway(11)[1]}` + points.map(([x, y], i) => d`Q${x} ${y} ${midway(i)[0]} ${midway(i)[1]}`).join('') + 'Z';
}

// --- Fire

const TONGUES = 'M0 0C-30 0 -38 -26 -27 -48C-25 -39 -21 -36 -17 -35C-22 -60 -8 -80 6 -100C4 -78 20 -70 20 -48C24 -51 27 -57 27 -64C42 -36 34 0 0 0Z';
export const FIRE = ['#d42a12', '#ff8a1e', '#fff0a0'];

/** 70 by 100. */
const flame = ([rim, body, heart] = FIRE) => [
  path(TONGUES, linear([rim, body])),
  place(0, -2, path(TONGUES, linear([body, mix(body, heart, 0.6)])), { scale: 0.7, flip: true }),
  place(0, -3, path(TONGUES, heart), { scale: 0.38 }),
];
export const flamePicture = (colours) => standing(120, 130, 0, [place(0, -40, glow(58, colours[1], 0.55)), flame(colours)]);

export function embers([rim, body, heart]) {
  const next = random(4);
  const crack = (i) => place(0, 0, path(d`M6 0L${next(18, 26)} ${next(-9, 9)}L${next(36, 44)} ${next(-9, 9)}L${next(56, 66)} ${next(-9, 9)}`, stroke(i % 2 ? body : heart, 2.6)), { rotate: i * 40 });
  return lying([
    path(puddle(75, 2), { fill: '#2a1410', opacity: 0.85 }),
    path(puddle(66, 5), radial([body, rim, darken(rim, 0.7)])),
    times(9, crack),
    times(12, () => circle(next(-56, 56), next(-56, 56), next(3, 8), { fill: '#2a1410', opacity: 0.75 })),
  ]);
}

// --- Rocks

/** 140 by 130. */
const boulder = (colour = '#8f8d88') => [
  path('M-68 -12L-62 -62L-36 -108L6 -128L44 -106L66 -56L70 -14L40 2L-34 3Z', { fill: linear([colour, darken(colour, 0.38)]), ...OUTLINE }),
  path('M-60 -62L-35 -106L6 -125L42 -105L20 -78L-22 -66Z', linear([lighten(colour, 0.5), lighten(colour, 0.18)])),
  path('M42 -105L64 -56L68 -15L39 0L28 -42L20 -78Z', { fill: c.indigoDeep, opacity: 0.32 }),
  path('M-60 -62L-22 -66L-32 -28L-66 -13Z', { fill: c.white, opacity: 0.12 }),
  path('M-22 -66L-32 -28L-24 0M20 -78L28 -42L12 -24M28 -42L48 -34M-6 -112L2 -98L-6 -88', stroke(darken(colour, 0.55), 2)),
  path('M-52 -78L-35 -106L-8 -118Q-4 -104 -20 -100Q-20 -86 -36 -86Q-40 -74 -52 -78Z', linear([c.pineLight, c.pine])),
];
const weeds = (...spots) => spots.map(([x, y, size], i) => place(x, y, tuft(size, i % 2 ? c.pine : '#6f8f3c')));

export const smallRock = () =>
  standing(180, 170, 46, [shadow(6, -12, 84, 30), boulder(), place(52, 8, boulder('#a09a8c'), { scale: 0.3 }), weeds([-56, 6, 26], [-34, 10, 18], [22, 10, 20])]);

// A straw rope with paper streamers marks a rock as sacred.
const sacredRope = () => [
  path('M-104 -122Q0 -66 108 -116', stroke(c.ink, 16)),
  path('M-104 -122Q0 -66 108 -116', stroke('#dcbd72', 11)),
  path('M-104 -122Q0 -66 108 -116', stroke('#8f6c2c', 11, { strokeDasharray: '3 11', strokeLinecap: 'butt' })),
  [[-62, -100], [0, -88], [62, -97]].map(([x, y]) => place(x, y, path('M-3 0H7L3 13H13L8 27H18L12 44L-2 40L2 31H-7L-2 17H-10Z', { fill: c.washiLight, ...OUTLINE, strokeWidth: 1.5 }))),
];

export const largeRock = () =>
  standing(340, 350, 50, [
    shadow(6, -50, 166, 70),
    place(-92, -120, boulder('#85858a'), { scale: 0.9, flip: true }),
    place(78, -160, pine({ seed: 4 }), { scale: 0.56 }),
    place(92, -84, boulder('#85858a'), { scale: 0.92 }),
    place(0, -16, boulder(), { scale: 1.75 }),
    sacredRope(),
    place(-108, 0, boulder('#a09a8c'), { scale: 0.62 }),
    place(112, 2, boulder('#a09a8c'), { scale: 0.5, flip: true }),
    weeds([-146, 4, 28], [-58, 0, 30], [-30, -4, 20], [58, 0, 28], [146, 6, 22]),
  ]);

// --- Ground

export function swamp() {
  const next = random(8);
  return lying([
    path(puddle(76, 1), { fill: '#33203a', opacity: 0.9 }),
    path(puddle(68, 3), radial(['#a856d4', '#6e2c9c', '#3e1a5c'])),
    path('M-46 -12Q-30 -44 8 -40Q44 -34 40 -2M44 22Q22 50 -14 42Q-38 34 -34 14M-16 -8Q0 -22 14 -8Q20 10 0 14', stroke('#d9a0f4', 3.5, { opacity: 0.45 })),
    times(9, () => circle(next(-48, 48), next(-48, 48), next(2, 5), { fill: '#b4e85a', opacity: 0.7 })),
    weeds([-58, 62, 24], [60, -40, 20]),
  ]);
}

export const bubble = () =>
  standing(60, 64, 0, [
    circle(0, -15, 17, { fill: radial(['#f0d0ff', '#a856d4', '#5a2484'], [0.35, 0.3, 0.75]), stroke: '#33203a', strokeWidth: 2 }),
    ellipse(-6, -22, 5, 3, { fill: c.white, opacity: 0.85 }),
  ]);

export const ice = () =>
  lying([
    path(puddle(77, 6), { fill: '#f2faff', stroke: '#a9c8dc', strokeWidth: 2 }),
    path(puddle(66, 9), linear(['#d4f2ff', '#7cc4ec', '#4f9cd8'], [0, 0, 1, 1])),
    path('M-52 6L4 -58H24L-52 30ZM-22 56L56 -32V-20L-10 56Z', { fill: c.white, opacity: 0.35 }),
    path('M-58 -26L-22 -12L-6 14L30 20L52 48M-22 -12L-12 -52M-6 14L-32 46M30 20L48 -14', stroke(c.white, 2, { opacity: 0.85 })),
  ]);

const shard = () => [
  path('M-11 0L-14 -46L0 -68L14 -46L11 0Z', { fill: linear([c.white, '#8fd4f8']), stroke: '#2f6ca8', strokeWidth: 2.5, strokeLinejoin: 'round' }),
  path('M0 -66L13 -46L10 -1H1Z', { fill: '#3f8fd6', opacity: 0.45 }),
];
export const iceShards = () =>
  standing(110, 100, 0, [[-18, -28, 0.7], [20, 26, 0.62], [0, -3, 1]].map(([x, rotate, scale]) => place(x, 0, shard(), { rotate, scale })));

export function spring() {
  const next = random(3);
  const stone = (i) => place(0, 0, place(64, 0, [
    ellipse(0, 0, next(10, 12), next(13, 16), { fill: mix('#b4b0a4', '#7d7a74', next()), ...OUTLINE, strokeWidth: 2 }),
    ellipse(-2, -2, 5, 8, { fill: c.white, opacity: 0.25 }),
  ]), { rotate: i * 24 });
  return lying([
    circle(0, 0, 64, radial(['#e4fff4', '#5fe0cc', '#1690a8'])),
    [22, 40].map((r) => circle(0, 0, r, stroke(c.white, 2, { opacity: 0.5 }))),
    times(15, stone),
    place(24, 22, [path('M0 0L15 -5A16 16 0 1 0 15 5Z', '#3f9a4c'), times(6, (i) => place(-3, -3, ellipse(0, -6, 3.6, 7, { fill: c.sakuraLight, stroke: c.sakuraDeep }), { rotate: i * 60 })), circle(-3, -3, 3, c.gold)]),
  ]);
}

export const glint = () => standing(70, 70, 15, place(0, -15, [glow(32, '#c8fff0', 0.8), sparkle(20)]));

export const warpCircle = () =>
  lying([
    circle(0, 0, 76, radial([[0, c.white, 0.95], [0.45, '#8fe4ff', 0.85], [0.85, '#4a5ce0', 0.8], [1, '#4a5ce0', 0]])),
    circle(0, 0, 64, stroke(c.goldLight, 3)),
    circle(0, 0, 56, stroke(c.white, 5, { strokeDasharray: '3 11.66', strokeLinecap: 'butt' })),
    times(3, (i) => place(0, 0, path('M0 0Q26 -8 24 -30Q20 -44 4 -48', stroke(c.white, 4)), { rotate: i * 120 })),
  ]);

export const warpGate = () =>
  standing(180, 170, 0, [rect(-40, -92, 80, 92, linear([[0, '#8fe4ff', 0.1], [1, '#d8f6ff', 0.75]])), place(0, 0, torii(), { scale: 0.62 })]);

export const teaHouse = () =>
  standing(190, 190, 50, [
    shadow(0, -22, 92, 38),
    place(-10, -24, [
      rect(-52, -66, 104, 66, { fill: c.washi, ...OUTLINE }),
      rect(-30, -62, 60, 62, linear([c.ink, '#c98a3c'])),
      path('M-50 0V-66M50 0V-66M-50 -22H-31M50 -22H31', stroke(c.wood, 5)),
      times(3, (i) => rect(-30 + i * 20.5, -62, 19, 30, c.indigo)),
      place(0, -45, crest('sakura', c.washiLight, c.indigo), { scale: 0.17 }),
      path('M-72 -60Q-56 -84 -40 -124H40Q56 -84 72 -60Q0 -52 -72 -60Z', { fill: linear(['#e2c078', '#9a7234']), ...OUTLINE }),
      path(times(13, (_, t) => d`M${(2 * t - 1) * 36} -118L${(2 * t - 1) * 62} -62`).join(''), stroke('#7a5624', 1.4)),
      rect(-44, -130, 88, 11, { fill: c.wood, ...OUTLINE, strokeWidth: 2 }, 4),
    ]),
    path('M6 0V-16M62 0V-16M58 -20V-84', stroke(c.ink, 4)),
    rect(-2, -26, 72, 15, { fill: c.vermilion, ...OUTLINE, strokeWidth: 2 }, 2),
    [c.pineLight, c.washiLight, c.sakura].map((fill, i) => circle(16 + i * 9, -30, 5, { fill, ...OUTLINE, strokeWidth: 1.2 })),
    place(56, -76, [
      path('M-36 0Q-22 -22 0 -26Q22 -22 36 0Q0 8 -36 0Z', { fill: linear([c.vermilionLight, c.vermilion]), ...OUTLINE, strokeWidth: 2 }),
      path('M0 -26L-22 2M0 -26L-7 4M0 -26L7 4M0 -26L22 2', stroke(c.vermilionDeep, 1.2)),
    ], { rotate: 8 }),
  ]);

// --- Castles

const smoke = (next) =>
  times(9, (i, t) => circle(next(-10, 10) + t * 26, -t * 110, 14 + t * 17, radial([[0, '#2c2628', 0.75 - t * 0.4], [0.6, '#3c3638', 0.5 - t * 0.3], [1, '#3c3638', 0]])));
const beam = (x, y, length, rotate) => place(x, y, path(d`M-6 0V${-length}L-1 ${-length + 10}L2 ${-length - 4}L6 ${-length + 8}V0Z`, { fill: linear([c.lacquerDeep, '#54382a']), ...OUTLINE, strokeWidth: 1.5 }), { rotate });
const rubble = (count, half, next) =>
  times(count, () => place(next(-half, half), next(-10, 10), polygon([[-13, 0], [-9, -14], [6, -17], [14, -5], [9, 3]], { fill: darken(c.stone, next(0, 0.45)), ...OUTLINE, strokeWidth: 1.5 }), { scale: next(0.6, 1.3), rotate: next(-30, 30) }));

const sooty = (amount) => (colour) => mix(colour, '#2a2022', amount);

function scars(next) {
  const breach = path('M-26 -4L-14 -18L-4 -11L8 -22L16 -8L28 -2L18 12L4 8L-8 16Z', { fill: radial(['#ff8a1e', '#3a1410', c.lacquerDeep]), ...OUTLINE });
  return [
    [[-78, -116], [52, -184], [-24, -252]].map(([x, y]) => place(x, y, breach)),
    path('M96 -140L84 -120L98 -108L88 -92M-60 -204L-48 -186L-62 -172M-120 -70L-104 -46L-118 -28L-106 -6M110 -80L126 -50L114 -30', stroke(c.lacquerDeep, 3.5)),
    [[-104, -190], [60, -310]].map(([x, y]) => place(x, y, smoke(next))),
    [[-108, -146, 0.8], [70, -280, 0.72], [104, -206, 0.55]].map(([x, y, scale]) => place(x, y, flame(), { scale })),
    rubble(9, 170, next),
  ];
}

function ruin(team, next) {
  const look = { tiles: sooty(0.4)(team), trim: c.goldDeep };
  return [
    [[-50, -190], [56, -170]].map(([x, y]) => place(x, y, smoke(next), { scale: 1.5 })),
    [[-104, 120, -9], [-44, 170, 4], [22, 130, -12], [96, 150, 10]].map(([x, length, rotate]) => beam(x, -88, length, rotate)),
    path('M-132 -90V-150L-112 -132L-98 -146L-74 -112L-52 -122L-36 -90ZM58 -90L76 -128L92 -116L114 -158L132 -140V-90Z', { fill: linear([sooty(0.75)(c.washi), sooty(0.3)(c.washi)]), ...OUTLINE }),
    [[-20, -96, 1.15], [44, -96, 0.8]].map(([x, y, scale]) => place(x, y, flame(), { scale })),
    stoneBase(138, 190, 92, sooty(0.3)(c.stone)),
    path('M-40 0L-46 -52L-26 -92H34L48 -44L40 0Z', c.lacquerDeep),
    place(-78, -70, roof(84, 44, 34, look), { rotate: -17 }),
    place(92, -26, roof(66, 34, 28, look), { rotate: 22 }),
    beam(-30, 0, 84, 48),
    rubble(24, 176, next),
  ];
}

/** A castle on `cells` by `cells`. Its `level` is 2 for intact, 1 for damaged and 0 for broken. */
export function castle({ team, emblem }, cells, level) {
  const next = random(level + 1);
  const flags = mirrored(place(168, -50, banner(level === 2 ? team : sooty(0.3)(team), emblem), { scale: 0.82, rotate: [-24, 4, 0][level] }));
  const drawing = [
    shadow(0, -30, 232, 58),
    flags,
    level === 0 ? ruin(team, next) : keep({ team: lighten(team, 0.08), emblem, lit: level === 2, shade: sooty(level === 2 ? 0 : 0.3) }),
    level === 1 && scars(next),
    level === 2 && mirrored(place(132, 12, rampart(58, { team }), { scale: 0.8 })),
  ];
  const scale = cells === 2 ? 0.8 : 0.48;
  return standing(Math.round(480 * scale), Math.round(470 * scale) + 20, 50, place(0, 0, drawing, { scale }));
}
