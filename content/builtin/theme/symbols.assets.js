// The theme's small signs, coins and particles. The white ones are there to be tinted.

import { blossom, gameCrest, glow, goldLeaf, goldTrim, petal, sparkle } from '../../art/ornaments.js';
import { palette as c } from '../../art/palette.js';
import { around, circle, d, ellipse, linear, path, place, rect, stroke, svg, times } from '../../art/svg.js';

const centred = (size, ...drawing) => svg(size, size, place(size / 2, size / 2, drawing));
const outlined = (fill) => ({ fill, stroke: c.lacquerDeep, strokeWidth: 2, strokeLinejoin: 'round' });
/** Gold lines with a dark edge, readable on lacquer and on washi. */
const sign = (data, width = 6) => path(data, stroke(c.lacquerDeep, width + 4)) + path(data, stroke('#f0d582', width));
const arrow = (rotate) => centred(48, place(0, 0, path('M-13 -20L18 0L-13 20L-6 0Z', outlined(goldLeaf)), { rotate }));

const lock = [
  sign('M-9 -2V-10A9 9 0 0 1 9 -10V-2', 4),
  rect(-16, -4, 32, 25, outlined(goldLeaf), 4),
  path('M-2 8A4 4 0 1 1 2 8L3 16H-3Z', c.lacquer),
];

const zeni = [
  circle(0, 0, 29, outlined(linear(['#e9bd7d', '#b87a38', '#77481c'], [0.2, 0, 0.8, 1]))),
  circle(0, 0, 23.5, { fill: '#96602a', stroke: '#5c3714', strokeWidth: 1.2 }),
  around(4, path('M-4.5 -19H4.5M-4.5 -13H4.5M0 -21V-13', stroke('#f3d198', 1.8))),
  rect(-7.5, -7.5, 15, 15, { fill: c.lacquer, stroke: '#e9bd7d', strokeWidth: 2.5 }),
];

const koban = [
  rect(-20, -29, 40, 58, outlined(goldLeaf), 20),
  path(times(9, (i) => d`M${-16 + 0.28 * (i - 4) ** 2} ${(i - 4) * 5}H${16 - 0.28 * (i - 4) ** 2}`).join(''), stroke(c.goldDeep, 1, { opacity: 0.6 })),
  rect(-5, -9, 10, 18, { fill: c.goldLight, stroke: c.goldDeep, strokeWidth: 1.2 }, 2),
  path('M-2.5 -5H2.5M-2.5 0H2.5M-2.5 5H2.5M0 -5V5', stroke(c.goldDeep, 1.2)),
  [-19, 19].map((y) => [ellipse(0, y, 7, 6, c.goldLight), place(0, y, blossom(c.goldDeep, c.goldLight), { scale: 0.11 })]),
];

const spinner = times(12, (i, t) => place(0, 0, place(0, -21, petal(c.goldLight), { scale: 0.3 + 0.2 * t }), { rotate: i * 30, opacity: 0.15 + 0.85 * t }));
const check = path('M-19 0L-12 -5L-5 6Q6 -12 21 -20Q6 -3 -4 19Q-11 7 -19 0Z', { fill: c.vermilion, stroke: c.vermilionDeep, strokeLinejoin: 'round' });

export default {
  images: {
    'Theme/Circle': centred(128, circle(0, 0, 63.5, c.white)),
    'Theme/Ring': centred(128, circle(0, 0, 59, stroke(c.white, 8))),
    'Theme/Glow': centred(128, glow(64, c.white)),
    'Theme/Sparkle': centred(64, glow(24, c.white, 0.8), sparkle(31), place(0, 0, sparkle(15), { rotate: 45 })),
    'Theme/Petal': centred(48, place(0, 23, petal(), { scale: 0.9 })),
    'Theme/Spinner': centred(96, spinner),
    'Theme/Check': centred(48, check),
    'Theme/Close': centred(48, sign('M-13 -13L13 13M13 -13L-13 13')),
    'Theme/Plus': centred(48, sign('M-15 0H15M0 -15V15')),
    'Theme/Minus': centred(48, sign('M-15 0H15')),
    'Theme/ArrowRight': arrow(0),
    'Theme/ArrowDown': arrow(90),
    'Theme/ArrowLeft': arrow(180),
    'Theme/ArrowUp': arrow(270),
    'Theme/Lock': centred(48, lock),
    'Theme/Info': centred(48, circle(0, 0, 22, outlined(goldTrim)), circle(0, 0, 18, c.lacquer), circle(0, -9, 3, c.goldLight), path('M-4 -2H0V11M-4 11H4', stroke(c.goldLight, 4))),
    'Theme/Zeni': centred(64, zeni),
    'Theme/Koban': centred(64, place(0, 0, koban, { rotate: 18 })),
    'Theme/Crest': centred(204, gameCrest()),
  },
};
