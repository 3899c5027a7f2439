// The scenes behind a warrior and the frames around one, all 640 by 530.
import { blossom, cloud, cornerFitting, crest, flakes, glow, goldLeaf, goldTrim, inCorners, mist, petalStorm, waves } from '../ornaments.js';
import { mix, palette as c } from '../palette.js';
import { bamboo, banner, fuji, keep, moon, mountains, pampas, pine, sakuraBranch, sakuraTree, torii } from '../scenery.js';
import { circle, d, ellipse, linear, path, place, random, rect, stroke, times } from '../svg.js';
import { line, scatter, shag, wash } from './ink.js';

export const STAGE = { width: 640, height: 530 };
const { width: W, height: H } = STAGE;
const HORIZON = 400;

const sky = (...colours) => rect(0, 0, W, HORIZON + 20, linear(colours));
const range = (y, height, colour, haze, seed) => place(0, y, mountains(W, height, colour, haze, seed));

function strew(count, seed, make, [top, bottom] = [0, H]) {
  const next = random(seed);
  return times(count, (i) => place(next(0, W), next(top, bottom), make(i), { scale: next(0.5, 1.2), rotate: next(-30, 30) }));
}

const ground = (far, near, tuft) => [
  path(d`M0 ${HORIZON}Q320 ${HORIZON - 22} ${W} ${HORIZON}V${H}H0Z`, linear([far, near])),
  ellipse(320, 486, 250, 46, { fill: c.white, fillOpacity: 0.13 }),
  tuft && strew(26, 4, () => wash('M-8 0L-11 -11L-3 -3L0 -15L3 -3L11 -10L8 0Z', tuft, 0.6), [HORIZON + 14, H]),
];

const LEAF = 'M0 14L1 5L-12 8L-9 2L-19 -6L-9 -6L-11 -16L-4 -10L0 -22L4 -10L11 -16L9 -6L19 -6L9 2L12 8L2 5Z';
const AUTUMN = ['#d9381e', '#f07a24', '#f4b63a', '#b0261c'];
const leaf = (i) => path(LEAF, { ...stroke('#7c1a12', 0.8), fill: AUTUMN[i % AUTUMN.length] });
const foliage = (seed) => {
  const next = random(seed);
  return [path(shag(0, 0, 130, 70, 16), '#9c2418'), times(70, (i) => place(next(-135, 135), next(-70, 75), leaf(i), { rotate: next(0, 360), scale: next(0.8, 1.3) }))];
};
const FLAME = 'M-50 0C-80 -60 -30 -80 -40 -140C-10 -120 -6 -100 -4 -90C16 -130 -6 -170 24 -220C24 -160 70 -130 52 -70Q66 -80 70 -100C90 -50 70 -20 50 0Z';
const fire = [path(FLAME, linear(['#e0341a', '#ff8a26'])), place(4, 0, path(FLAME, linear(['#ffa62e', '#fff0a0'])), { scale: 0.58 })];
const dusk = (tint, amount) => (colour) => mix(colour, tint, amount);

export const BACKDROPS = {
  spring: () => [
    sky('#5fa8e8', '#bfe2f7', '#ffeef0'),
    scatter(cloud(c.white, '#cfe2f5'), [[110, 90, 0.7], [420, 60, 0.5]]),
    range(405, 150, '#7fa6cf', '#e6eef5', 3),
    place(505, 400, keep(), { scale: 0.68 }),
    ground('#b5d477', '#5f9a48', '#3f7a38'),
    scatter(sakuraTree({ seed: 2 }), [[70, 430, 1.05], [640, 440, 0.7]]),
    petalStorm(W, H, 26, 2),
  ],
  camp: () => [
    sky('#3f79c4', '#a9d0ee', '#fdf0d2'),
    scatter(cloud(c.white, '#cfe2f5'), [[500, 80, 0.7], [170, 50, 0.45]]),
    range(300, 140, '#5c86a8', '#cfe0e6', 5),
    [[24, c.vermilion], [104, c.indigo], [480, c.indigo], [560, c.vermilion]].map(([x, colour]) => place(x, 330, banner(colour, 'diamonds'))),
    rect(0, 250, W, 170, linear([c.washiLight, c.washiDeep])),
    [262, 366].map((y) => rect(0, y, W, 20, c.indigoDeep)),
    times(16, (i) => wash(d`M${i * 42} 250q10 80 -2 170h14q4 -90 -12 -170Z`, c.ink, 0.09)),
    [80, 240, 400, 560].map((x) => [place(x, 324, crest('diamonds', c.indigoDeep, c.washi), { scale: 0.66 }), rect(x + 76, 238, 8, 180, c.wood, 3)]),
    ground('#d2b57c', '#96733f', '#6c7a38'),
  ],
  bamboo: () => [
    sky('#1f5a44', '#7fbf78', '#e9f5b8'),
    times(16, (i) => place(i * 42, 420, bamboo(480, '#a5d08c', i), { scale: 0.9, opacity: 0.55 })),
    times(4, (i) => wash(d`M${360 + i * 70} 0h36L${190 + i * 90} 420h-70Z`, '#fffbd0', 0.14)),
    ground('#8fb55c', '#34602f', '#264c26'),
    [20, 84, 140, 510, 566, 622].map((x, i) => place(x, 450 + (i % 3) * 22, bamboo(420, i % 2 ? '#3f8a48' : '#5ea34c', i + 20), { scale: 1.35 })),
    strew(18, 6, () => glow(9, '#fbffb0')),
  ],
  autumn: () => [
    sky('#7a4a8c', '#f08a5a', '#ffe2a0'),
    place(150, 270, [glow(150, '#fff2c0'), circle(0, 0, 44, '#fff6d8')]),
    range(405, 150, '#9a5266', '#f5b884', 7),
    ground('#c98c4a', '#74401f'),
    place(320, 410, torii(), { scale: 1.62 }),
    [place(40, 40, foliage(1)), place(620, 60, foliage(2))],
    strew(16, 3, leaf),
    strew(30, 8, (i) => place(0, 0, leaf(i), { scale: 0.7 }), [HORIZON + 14, H]),
  ],
  snow: () => [
    sky('#34509a', '#9dbbe8', '#f3eefa'),
    place(330, 400, fuji('#5a78bd', '#d5e0f5'), { scale: 1.3 }),
    place(-30, 300, mist(260, '#f4f7ff', 2), { opacity: 0.8 }),
    ground('#ffffff', '#b4c6e8'),
    [place(50, 450, pine({ needles: '#cfe0e8' })), place(610, 440, pine({ needles: '#cfe0e8', seed: 3 }), { flip: true, scale: 0.8 })],
    strew(70, 5, () => circle(0, 0, 3.4, { fill: c.white, fillOpacity: 0.85 })),
  ],
  moon: () => [
    sky('#0d1030', '#26306e', '#6a5a9e'),
    strew(60, 9, () => circle(0, 0, 1.4, c.goldLight), [0, 320]),
    place(450, 140, moon(100)),
    place(400, 170, mist(280, '#59579c', 3), { opacity: 0.7 }),
    range(405, 110, '#20244e', '#4c4886', 2),
    place(115, 405, keep({ lit: true, shade: dusk('#171a44', 0.62) }), { scale: 0.72 }),
    ground('#3a4276', '#151834', '#0d1028'),
    scatter(pampas(150, '#151834', '#c9c0e0'), [[590, 520, 1.1], [40, 540, 0.8], [520, 440, 0.6]]),
  ],
  blaze: () => [
    sky('#1c0a14', '#861c16', '#ff9a36'),
    place(490, 405, keep({ lit: true, team: c.vermilion, shade: dusk('#24080c', 0.78) }), { scale: 0.8 }),
    scatter(fire, [[30, 420, 1.4], [150, 415, 0.85], [270, 410, 0.6], [390, 410, 0.7], [520, 415, 0.5], [620, 420, 1.15]]),
    ground('#6a2416', '#1c0c10', '#140808'),
    strew(46, 7, () => [glow(8, '#ff8a26'), ellipse(0, 0, 1.4, 3, '#ffe9a0')]),
  ],
  screen: () => [
    rect(0, 0, W, H, goldLeaf),
    line(times(8, (i) => d`M0 ${i * 54}H${W}`).join('') + times(12, (i) => d`M${i * 54} 0V420`).join(''), c.goldDeep, 1, 0.22),
    circle(490, 120, 74, c.vermilion),
    place(0, 330, waves(W, 100, 34, c.indigo, c.washi)),
    place(70, 400, pine(), { scale: 1.25 }),
    scatter(cloud(), [[540, 190, 0.9], [200, 50, 0.6]]),
    flakes(W, 330, 50, c.goldLight),
    times(6, (i) => rect((i * W) / 6, 0, W / 6, 420, { fill: c.ink, fillOpacity: i % 2 ? 0.1 : 0 })),
    rect(0, 410, W, 14, c.lacquer),
    rect(0, 424, W, H - 424, linear(['#a9ad6a', '#d2cf8e'])),
    line('M150 426L70 530M490 426L570 530M0 466H640', c.pineDeep, 5, 0.7),
  ],
};

const border = (colour, width) => [
  rect(width / 2, width / 2, W - width, H - width, stroke(colour, width, { strokeLinejoin: 'miter' })),
  [2, width].map((inset) => rect(inset, inset, W - 2 * inset, H - 2 * inset, stroke(goldTrim, 3.5))),
];

export const FRAMES = {
  lacquer: () => [border(c.lacquer, 18), inCorners(W, H, place(2, 2, cornerFitting(), { scale: 1.3 }))],
  petals: () => [
    border(c.sakuraDeep, 14),
    place(-10, 30, sakuraBranch(), { scale: 0.62 }),
    place(650, 510, sakuraBranch({ seed: 4 }), { scale: 0.6, flip: true }),
    inCorners(W, H, scatter(blossom(), [[58, 16, 0.34], [16, 60, 0.3], [24, 24, 0.56]])),
  ],
  maple: () => [border(c.vermilionDeep, 14), inCorners(W, H, [[104, 14], [14, 100], [72, 26], [24, 66], [30, 28]].map(([x, y], i) => place(x, y, leaf(i), { scale: 0.9 + i * 0.24, rotate: 70 * i })))],
  clouds: () => [border(c.indigoDeep, 16), inCorners(W, H, place(2, 2, cornerFitting())), scatter(cloud(), [[70, 52, 0.7], [590, 40, 0.5], [570, 510, 0.75], [50, 515, 0.55]])],
};
