// The pictures that all effects share, built in as "Effects/<name>". Most are white or grey, to be tinted.
import { tufts } from '../figures/ink.js';
import { brushPath, cloud, mapleLeaf, sparkle } from '../ornaments.js';
import { palette as c } from '../palette.js';
import {
  around, blur, circle, d, ellipse, g, linear, mirrored, path, place, polygon, radial, random, rect, stroke, svg, text, times,
} from '../svg.js';

const W = c.white;
const polar = (radius, turn) => [radius * Math.sin(2 * Math.PI * turn), -radius * Math.cos(2 * Math.PI * turn)];
const fading = (...opacities) => opacities.map((opacity, i) => [i / (opacities.length - 1), W, opacity]);
const haloed = (drawing, width) => [g({ filter: blur(width) }, drawing), drawing];

// Baked, because an effect changes its size in every frame, and a vector would be drawn again at each.
const centred = (width, height, drawing, options) =>
  svg(width, height, place(width / 2, height / 2, drawing), { density: 1, ...options });
const STANDING = { pivot: [0.5, 0.04] };

function burst() {
  const next = random(4);
  const points = times(28, (i) => polar(i % 2 ? next(30, 46) : next(70, 124), (i + next(-0.3, 0.3)) / 28));
  return polygon(points, radial(fading(1, 1, 0.75)));
}

function bolt() {
  const next = random(11);
  const spine = times(11, (i, t) => [i % 10 ? (i % 2 ? 1 : -1) * next(8, 40) : 0, -240 + 480 * t + next(-12, 12)]);
  const side = (sign) => spine.map(([x, y], i) => [x + sign * 10 * Math.sin((Math.PI * (i + 0.6)) / 10.8), y]);
  const fork = (i, way) => path(d`M${spine[i][0]} ${spine[i][1]}l${26 * way} 20l${-8 * way} 22l${22 * way} 34`, stroke(W, 3));
  return haloed([polygon([...side(1), ...side(-1).reverse()], W), fork(2, 1), fork(5, -1), fork(7, 1)], 6);
}

function seal() {
  const square = rect(-112, -112, 224, 224, stroke(W, 3));
  const signs = [...'子丑寅卯辰巳午未申酉戌亥'].map((sign, i) =>
    place(0, 0, text(sign, 0, -180, 50, { fill: W, stroke: W, strokeWidth: 1.5 }), { rotate: 30 * i }));
  return [
    [[246, 6], [232, 2], [164, 5]].map(([radius, width]) => circle(0, 0, radius, stroke(W, width))),
    signs, square, place(0, 0, square, { rotate: 45 }), circle(0, 0, 104, stroke(W, 3)),
    polygon(times(5, (i) => polar(102, (2 * i) / 5)), stroke(W, 5)),
  ];
}

function focusLines() {
  const next = random(8);
  return times(90, (i) => {
    const [turn, half] = [(i + next(-0.4, 0.4)) / 90, next(0.0005, 0.003)];
    return polygon([polar(next(110, 240), turn), polar(460, turn - half), polar(460, turn + half)], W);
  });
}

function splash() {
  const next = random(21);
  const spurts = times(26, (i) => {
    const [reach, width] = [next(130, 225), next(3, 11)];
    const tip = circle(0, -reach - next(4, 16), width * 0.8, W);
    return place(0, 0, [path(d`M-30 -90Q${-width / 3} -125 ${-width / 2} ${-reach}h${width}Q${width / 3} -125 30 -90Z`, W), tip], { rotate: i * 13.8 + next(-6, 6) });
  });
  return [circle(0, 0, 112, W), spurts, times(40, () => circle(...polar(next(130, 246), next()), next(1, 5), W))];
}

function flame() {
  const tongue = 'M0 76C-44 74 -50 30 -30 0C-28 12 -22 18 -18 20C-26 -20 8 -34 0 -76C26 -52 22 -22 20 -6C28 -10 32 -18 32 -28C54 14 48 74 0 76Z';
  return [path(tongue, linear(fading(1, 0.9, 0.5))), place(0, 26, path(tongue, linear(fading(1, 0.3))), { scale: 0.6, flip: true })];
}

function smoke() {
  const lobes = [[-30, 12, 28], [28, 14, 30], [-8, -16, 34], [24, -12, 24], [0, 22, 28]];
  return [
    lobes.map(([x, y, r]) => circle(x, y, r, '#b9b4b4')),
    lobes.map(([x, y, r]) => circle(x + 2, y - 4, r - 4, W)),
    path('M-20 -8a15 15 0 1 1 14 16a8 8 0 0 1 -2 -15M14 22a12 12 0 1 1 18 8', stroke('#c9c4c4', 3)),
  ];
}

const shard = () => [
  polygon([[0, -94], [26, -30], [18, 90], [-18, 90], [-28, -20]], { ...stroke(W, 2), fill: linear(['#dff6ff', '#5db4f0', '#2a62c4']) }),
  polygon([[0, -94], [26, -30], [18, 90], [3, 90], [5, -22]], linear([W, '#a9e2ff', '#58a4ec'])),
  path('M-28 -20L5 -22L26 -30', stroke(W, 1.5)),
];

const arrow = () => [
  path('M-5 -60L0 124L5 -60Z', linear(fading(0.7, 0))),
  path('M0 -96V40', stroke(c.ink, 6)), path('M0 -96V40', stroke(c.goldLight, 3)),
  mirrored(path('M2 6L12 18V48L2 36Z', { ...stroke(c.ink, 1.5), fill: c.vermilionLight })),
  path('M0 -124L10 -92L0 -98L-10 -92Z', { ...stroke(c.ink, 2), fill: W }),
];

const shuriken = () => [
  around(4, [path('M0 -60Q4 -26 18 -18L0 0L-18 -18Q-4 -26 0 -60Z', { ...stroke('#1a1d2c', 3), fill: '#79849c' }), path('M0 -57Q4 -26 16 -18L0 -2Z', '#eef3fa')]),
  circle(0, 0, 8, { ...stroke(c.gold, 3), fill: '#1a1d2c' }),
];

const crane = () => [
  ['M-14 14L-44 -82L26 4Z', '#d9cfd2'], ['M-30 34L-104 -22L-6 14Z', '#efe6e6'], ['M10 40L76 -40L30 40Z', W],
  ['M76 -40L104 -18L70 -27Z', c.vermilion], ['M-34 34L0 0L38 26L8 54Z', '#e6dadc'], ['M-22 34L10 -88L32 22Z', W], ['M10 -88L32 22L8 27Z', '#f6c9cf'],
].map(([data, fill]) => path(data, { ...stroke('#8c4a58', 1.6), fill }));

const charm = () => [
  rect(-22, -60, 44, 120, { ...stroke(c.vermilion, 3), fill: c.washiLight }),
  polygon(times(5, (i) => polar(13, (2 * i) / 5)).map(([x, y]) => [x, y - 38]), stroke(c.vermilion, 2)),
  [...'急如'].map((sign, i) => text(sign, 0, 10 + 36 * i, 36, { fill: c.ink, stroke: c.ink })),
];

const hexagon = (radius, style) => polygon(times(6, (i) => polar(radius, i / 6)), style);
const shield = () => [
  hexagon(118, { ...stroke(W, 6), fill: radial(fading(0, 0.15, 0.6)) }),
  hexagon(36, stroke(W, 3)), around(6, place(64, 0, hexagon(36, stroke(W, 3)))),
];

const eye = () => haloed([
  path('M-84 0Q0 -70 84 0Q0 70 -84 0Z', stroke(W, 8)), circle(0, 0, 27, stroke(W, 6)), ellipse(0, 0, 7, 19, W),
  [-36, 0, 36].map((rotate) => place(0, 0, path('M-4 -44L0 -66L4 -44Z', W), { rotate })),
], 4);

// A breaker that curls to the right, with claws of foam.
function wave() {
  const body = 'M-250 150C-190 110 -170 -120 20 -130C110 -134 170 -80 160 -20C130 -60 70 -70 40 -20C10 40 90 130 250 150Z';
  const foam = times(9, (i, t) => place(-70 + 232 * t, -112 - 26 * Math.sin(t * 4.2) + 70 * t ** 3,
    path('M-22 -8C0 -28 34 -16 32 16C24 4 18 2 14 4C18 12 14 20 8 26C6 10 -6 6 -22 10Z', { ...stroke(c.indigo, 1.5), fill: W }), { rotate: 90 * t - 30 }));
  return [
    path(body, linear(['#6cc4f2', '#2464c0', [1, c.indigoDeep, 0]])),
    times(4, (i) => path(d`M${-170 + 44 * i} 110C${-130 + 34 * i} 40 ${-120 + 34 * i} ${-100 + 10 * i} ${20 + 10 * i} ${-108 + 12 * i}`, stroke('#c9efff', 4, { opacity: 0.6 }))),
    foam,
  ];
}

const SWIRL = 'M0 -118C70 -118 122 -60 112 14C104 -46 58 -92 0 -92C-22 -92 -40 -86 -58 -74C-44 -100 -24 -118 0 -118Z';
const FEATHER = `M0 -60${tufts([[0, -60], [15, -24], [8, -12], [16, -6], [11, 26], [0, 42], [-14, 20], [-7, 6], [-15, 0], [0, -60]], -0.1)}Z`;
const ROCK = [[-40, -14], [-12, -42], [30, -32], [44, 10], [14, 40], [-30, 30]];
const ENSO = times(12, (i, t) => [...polar(205 + 6 * Math.sin(i), 0.58 + 0.95 * t), 66 - 40 * t]);

export const effectPictures = {
  Solid: centred(8, 8, rect(-4, -4, 8, 8, W)),
  Fade: centred(8, 128, rect(-4, -64, 8, 128, linear(fading(0, 0.25, 1)))),
  Glow: centred(128, 128, circle(0, 0, 63, radial(fading(1, 0.62, 0.26, 0.07, 0)))),
  Star: centred(128, 128, [circle(0, 0, 34, radial(fading(0.9, 0.3, 0))), sparkle(62), place(0, 0, sparkle(26), { rotate: 45 })]),
  Streak: centred(32, 256, haloed(path('M0 -124Q14 -30 0 124Q-14 -30 0 -124Z', W), 3)),
  Slash: centred(512, 256, [
    path('M-244 90C-150 -150 170 -150 246 96C150 -40 -110 -70 -244 90Z', linear(fading(0, 0.45, 0.75), [0, 0, 1, 0])),
    haloed(path('M-244 90C-150 -150 170 -150 246 96C150 -98 -140 -124 -244 90Z', linear(fading(0.2, 1, 1), [0, 0, 1, 0])), 5),
  ]),
  Ring: centred(256, 256, circle(0, 0, 126, radial([[0.6, W, 0], [0.88, W, 0.4], [0.92, W, 1], [0.96, W, 1], [1, W, 0]]))),
  Burst: centred(256, 256, burst()),
  Pillar: centred(128, 384, g({ filter: blur(9) }, path('M-36 -190H36V150Q0 186 -36 150Z', linear(fading(0, 0.6, 1)))), STANDING),
  Rays: centred(512, 512, circle(0, 0, 256, { fill: radial(fading(0.3, 0, 0)) }) + around(14, polygon([[0, 0], [-27, -254], [27, -254]], linear(fading(0, 0.7, 1))))),
  Focus: centred(640, 640, focusLines()),
  Bolt: centred(192, 512, bolt(), STANDING),
  Swirl: centred(256, 256, [around(3, path(SWIRL, linear(fading(0.1, 1), [0, 0, 1, 0]))), place(0, 0, around(3, path(SWIRL, linear(fading(0, 0.8), [0, 0, 1, 0]))), { scale: 0.58, rotate: 50 })]),
  Seal: centred(512, 512, seal()),
  Splash: centred(512, 512, splash()),
  Enso: centred(512, 512, path(brushPath(ENSO, { dryness: 0.55, hairs: 12 }), W)),
  Stroke: centred(900, 260, path(brushPath([[-440, 14, 190], [-150, -4, 225], [150, 2, 205], [445, -16, 150]], { dryness: 0.3, hairs: 26, seed: 5 }), W)),
  Flame: centred(112, 160, flame()),
  Smoke: centred(128, 128, smoke()),
  Drop: centred(32, 64, path('M0 30C-4 6 -14 -4 -14 -16A14 14 0 0 1 14 -16C14 -4 4 6 0 30Z', W)),
  Feather: centred(48, 128, [path(FEATHER, W), path('M0 -44V60', stroke('#a9a2a2', 2))]),
  Leaf: centred(112, 112, mapleLeaf(W)),
  Chevron: centred(64, 64, path('M0 -26L28 6V26L0 -2L-28 26V6Z', W)),
  Shield: centred(256, 256, shield()),
  Eye: centred(192, 160, eye()),
  Shard: centred(64, 192, shard(), STANDING),
  Rock: centred(96, 96, [polygon(ROCK, { ...stroke('#3a3634', 4), fill: '#8f8a80' }), polygon([...ROCK.slice(0, 3), [8, 2]], '#cfc9bb')]),
  Arrow: centred(32, 256, arrow()),
  Shuriken: centred(128, 128, shuriken()),
  Crane: centred(224, 192, crane()),
  Charm: centred(48, 128, charm()),
  Wave: centred(512, 320, wave()),
  Cloud: centred(420, 200, place(0, 20, cloud(), { scale: 1.4 })),
};
