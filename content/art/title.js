// The title's painting, logo and start button, for the built-in title and for title bundles.

import { commander, rank } from './army.js';
import { blossom, brushPath, diamond, flakes, glow, goldTrim, mapleLeaf, mist, petalStorm } from './ornaments.js';
import { darken, mix, palette as c } from './palette.js';
import { fuji, keep, mountains, pampas, pine, rampart, sakuraBranch, sakuraTree } from './scenery.js';
import {
  blur, circle, d, ellipse, g, linear, path, mirrored, place, polygon, random, rect, rough, stroke, svg, text, times,
} from './svg.js';

const [WIDTH, HEIGHT] = [750, 1334];

/**
 * A season has its hour and its trees: the sky from zenith to horizon, its sun or moon, the colours of distance, shadow and
 * treetops, and what grows on the near branch and blows about, if not blossom.
 */
export const SPRING = {
  sky: ['#0f1030', '#33194a', '#8a2440', '#e4552c', '#ffb85c'],
  disc: ['#fff3c4', '#ffc257', '#ff7a33'],
  haze: '#f08a4b',
  far: '#7a2c4c',
  shadow: '#2a1128',
  treetops: c.sakura,
};
export const AUTUMN = {
  sky: ['#05071a', '#0f1a44', '#1e3670', '#41639f', '#9db8d8'],
  disc: ['#ffffff', '#fff4cf', '#d5dcea'],
  haze: '#7f9cc9',
  far: '#283d74',
  shadow: '#0e1330',
  treetops: '#e8481c',
  leaves: [c.vermilion, c.vermilionLight, '#f0a030'].map((colour) => mapleLeaf(colour)),
};

function sky({ sky: colours, disc, haze, far }) {
  const next = random(11);
  const streak = (y, colour, opacity) => ellipse(next(0, WIDTH), y, next(110, 280), next(5, 14), { fill: colour, opacity });
  const bird = () => place(next(70, 260), next(520, 640), path('M-14 -4Q-6 -8 0 0Q6 -10 15 -8Q6 -5 0 4Q-6 -4 -14 -4Z', darken(far, 0.6)), { scale: next(0.5, 1), rotate: next(-15, 15) });
  return [
    rect(0, 0, WIDTH, 900, linear(colours)),
    flakes(WIDTH, 300, 60, c.goldLight, 4),
    place(470, 660, [glow(520, disc[1], 0.7), circle(0, 0, 215, linear(disc))]),
    g({ filter: blur(4) }, times(12, (_, t) => streak(250 + t * 380, far, 0.5)), times(9, (_, t) => streak(470 + t * 320, haze, 0.55))),
    times(7, bird),
  ];
}

function distance({ haze, far, disc }) {
  return [
    place(130, 880, fuji(far, haze, mix(disc[0], haze, 0.45)), { scale: 0.9 }),
    place(0, 930, mountains(WIDTH, 150, mix(far, haze, 0.2), haze, 3)),
    place(0, 1010, mountains(WIDTH, 150, darken(far, 0.2), haze, 8)),
  ];
}

function castleHill({ haze, shadow, disc, treetops }) {
  const shade = (colour) => mix(mix(colour, haze, 0.15), shadow, 0.5);
  const look = { team: c.indigoDeep, shade };
  const tree = (x, y, scale, seed) => place(x, y, sakuraTree({ bloom: mix(treetops, shadow, 0.25), bark: shadow, seed }), { scale });
  const gilt = linear([[0, disc[0], 0.85], [1, haze, 0.7]]);
  return [
    path('M110 1060Q210 990 250 930H720L750 940V1060Z', linear([shadow, mix(shadow, haze, 0.5)])),
    place(480, 900, keep({ ...look, lit: true, emblem: 'diamonds' }), { scale: 0.98 }),
    place(715, 905, pine({ needles: mix(c.pineDeep, shadow, 0.6), bark: shadow }), { scale: 0.62, flip: true }),
    [[330, 950, 92], [650, 954, 110]].map(([x, y, half]) => place(x, y, rampart(half, look), { scale: 0.85 })),
    tree(238, 975, 0.36, 2),
    tree(432, 985, 0.3, 3),
    tree(560, 990, 0.34, 4),
    tree(730, 995, 0.42, 5),
    place(60, 850, mist(300, gilt, 2), { scale: 0.8 }),
    place(720, 740, mist(220, gilt, 5), { scale: 0.7 }),
    ellipse(400, 1025, 520, 48, { fill: haze, filter: blur(14) }),
  ];
}

function foreground(season) {
  const grass = (x, y, height, seed) => place(x, y, pampas(height, c.lacquerDeep, mix(season.haze, c.goldLight, 0.4), seed));
  return [
    path('M0 1196Q90 1178 200 1190Q270 1196 310 1240Q420 1290 750 1284V1334H0Z', c.lacquerDeep),
    place(150, 1196, commander(season.disc[2]), { scale: 1.08 }),
    [[10, 1230, 120], [300, 1262, 80], [600, 1320, 120], [690, 1330, 190]].map(([x, y, height], i) => grass(x, y, height, i + 2)),
    place(WIDTH + 14, 20, sakuraBranch({ seed: 3, leaves: season.leaves }), { flip: true, rotate: -4, scale: 0.95 }),
    petalStorm(WIDTH, HEIGHT, 54, 9, season.leaves),
  ];
}

/** The army before the castle, 750 x 1334; the sky from y 140 to 460 is left free for the logo. */
export function titleBackground(season = SPRING, density = 1.5) {
  const { haze, shadow } = season;
  const army = [[1066, 0.42, 0.45], [1116, 0.62, 0.2], [1196, 0.9, 0]].map(([y, scale, fade], i) => [
    place(0, y, rank(WIDTH, HEIGHT - y, mix(shadow, haze, fade), { scale, fade: 0.2 + fade, seed: i + 1 })),
    i < 2 && ellipse(WIDTH / 2, y + 34, 520, 26, { fill: haze, opacity: 0.45, filter: blur(9) }),
  ]);
  const drawing = [rect(0, 0, WIDTH, HEIGHT, haze), sky(season), distance(season), castleHill(season), army, foreground(season)];
  return svg(WIDTH, HEIGHT, drawing, { density });
}

// The letters' strokes as [x, y, width] points.
const LETTER_STROKES = [
  [[50, 62, 40], [78, 130, 36], [112, 226, 22]],
  [[108, 228, 24], [146, 132, 28], [204, 34, 16]],
  [[228, 78, 34], [218, 150, 28], [210, 222, 28]],
  [[214, 90, 26], [266, 82, 26], [326, 68, 18]],
  [[214, 152, 20], [256, 146, 22], [304, 138, 14]],
  [[196, 214, 26], [256, 208, 28], [326, 204, 18]],
  [[340, 72, 36], [388, 146, 32], [456, 236, 26]],
  [[452, 58, 30], [394, 148, 24], [318, 256, 12]],
  [[544, 52, 32], [508, 140, 27], [468, 232, 16]],
  [[536, 52, 28], [572, 140, 34], [626, 244, 30]],
  [[476, 180, 20], [556, 166, 23], [660, 146, 12]],
];

/** The game's name in gold brushwork over a vermilion circle, 680 x 380. */
export function titleLogo() {
  const letters = LETTER_STROKES.map((points, seed) => brushPath(points, { dryness: 0.3, hairs: 12, seed })).join('');
  const circleStroke = times(12, (_, t) => [340 + 142 * Math.cos(2.2 + t * 5.9), 166 + 138 * Math.sin(2.2 + t * 5.9), 42 - 22 * t]);
  const band = brushPath([[96, 320, 56], [250, 316, 66], [450, 316, 64], [620, 312, 48]], { dryness: 0.16, hairs: 20, seed: 6 });
  const gold = linear(['#fffbe6', c.goldLight, [0.55, '#e6b845'], '#b97f22']);
  return svg(680, 380, [
    path(brushPath(circleStroke, { dryness: 0.5, hairs: 14 }), { fill: linear([c.vermilionLight, c.vermilion]), filter: rough(4) }),
    place(2, 6, path(letters, { ...stroke(c.black, 14), opacity: 0.7, filter: blur(6) })),
    g({ filter: rough(4, 0.07) }, path(letters, stroke(c.lacquerDeep, 8)), path(letters, gold), path(band, c.lacquerDeep)),
    text('戦国合戦絵巻', 340, 334, 50, { fill: c.washiLight, stroke: c.washiLight, strokeWidth: 1, letterSpacing: 10 }),
    place(574, 312, [rect(-24, -24, 48, 48, { fill: c.vermilion, filter: rough(3, 0.2) }, 5), text('陣', 0, 14, 40, { fill: c.washiLight, stroke: c.washiLight })], { rotate: 5 }),
  ]);
}

/** A gold-rimmed plaque that says "take the field", 476 wide, between two of the season's emblems. */
export function startButton(season = SPRING, height = 136) {
  const plaque = (inset, style) => {
    const [x, y] = [226 - inset * 1.2, 56 - inset];
    return polygon([[-x, 0], [-x + y * 0.7, -y], [x - y * 0.7, -y], [x, 0], [x - y * 0.7, y], [-x + y * 0.7, y]], style);
  };
  const emblem = season.leaves ? mapleLeaf(c.goldLight) : blossom();
  const lettering = (style) => text('出陣', 8, 31, 92, { letterSpacing: 16, ...style });
  return svg(476, height, place(238, height / 2, [
    place(0, 4, plaque(0, { fill: c.black, opacity: 0.6, filter: blur(3) })),
    plaque(0, goldTrim),
    plaque(5, c.lacquerDeep),
    plaque(8, linear([c.vermilionLight, [0.45, c.vermilion], c.vermilionDeep])),
    plaque(13, stroke(c.goldLight, 1.2, { opacity: 0.7 })),
    mirrored([place(-148, 0, emblem, { scale: 0.48, rotate: -12 }), place(-192, 0, diamond(7, 5, c.goldLight))]),
    lettering({ fill: c.lacquerDeep, stroke: c.lacquerDeep, strokeWidth: 9, strokeLinejoin: 'round' }),
    lettering({ fill: c.washiLight, stroke: c.washiLight, strokeWidth: 2.5 }),
  ]));
}

const BRAZIER_FRAMES = 4;

/**
 * One of the flickering frames of a watch-fire on its iron tripod, 96 x 168: the flame leans and its tongues change
 * height from frame to frame, and the stand stays where it is.
 */
export function brazierFrame(frame) {
  const next = random(31 + frame);
  const sway = Math.sin((frame / BRAZIER_FRAMES) * 2 * Math.PI) * 7;
  const tongue = (x, height, width) => {
    const tip = [x + sway + next(-4, 4), 92 - height];
    return path(d`M${x - width} 96Q${x - width} ${96 - height * 0.5} ${tip[0]} ${tip[1]}Q${x + width} ${96 - height * 0.45} ${x + width} 96Z`);
  };
  const flame = (scale, style) =>
    g(style, tongue(48, 66 * scale + next(0, 10), 24 * scale), tongue(34, 40 * scale + next(0, 12), 12 * scale),
      tongue(62, 44 * scale + next(0, 12), 12 * scale));
  const iron = c.lacquerDeep;
  return svg(96, 168, [
    place(48, 70, glow(48, '#ffb347', 0.55 + next(0, 0.15))),
    flame(1, { fill: linear([[0, '#fff1b8'], [0.35, '#ffb347'], [1, c.vermilion]]) }),
    flame(0.55, { fill: linear([[0, '#ffffff'], [1, '#ffd66b']]), opacity: 0.9 }),
    times(5, () => circle(next(24, 72), next(10, 60), next(1, 2.2), { fill: '#ffd66b', opacity: next(0.5, 1) })),
    path('M18 92H78L70 116H26Z', iron),
    times(4, (i) => rect(22 + i * 15, 94, 3, 20, { fill: c.vermilionDeep, opacity: 0.8 })),
    path('M30 114L12 166M66 114L84 166M48 114V166', stroke(iron, 5, { strokeLinecap: 'round' })),
    path('M22 140H74', stroke(iron, 3)),
  ]);
}

/** The watch-fire's frames under the names that the title's flip-books ask for. */
export const brazierImages = () => Object.fromEntries(times(BRAZIER_FRAMES, (frame) => [`Title/Brazier/${frame}`, brazierFrame(frame)]));
