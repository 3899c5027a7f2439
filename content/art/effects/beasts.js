// The spirits that a buddy calls up.
import { INK, tufts } from '../figures/ink.js';
import { palette as c } from '../palette.js';
import { circle, ellipse, linear, mirrored, path, place, stroke, svg, times } from '../svg.js';

const inked = (data, fill, width = 5) => path(data, { ...stroke(INK, width), fill });
const spirit = (drawing) => svg(700, 680, place(350, 330, drawing), { density: 1 });

const RUFF = [[0, -150], [200, -130], [262, -40], [238, -30], [296, 50], [250, 48], [280, 140], [224, 122], [222, 214], [170, 180], [130, 268], [90, 240], [0, 310]];
const STRIPES = [
  'M0 -200Q50 -206 104 -176Q50 -184 0 -172Z', 'M0 -156Q44 -162 84 -138Q40 -140 0 -130Z', 'M0 -114Q30 -118 54 -102Q26 -98 0 -92Z', 'M0 -214H9L6 -70H0Z',
  'M132 -172Q196 -130 206 -62Q172 -120 122 -146Z', 'M232 -22Q214 40 150 56Q200 20 208 -34Z', 'M246 62Q214 112 158 112Q204 90 222 48Z', 'M204 150Q180 176 146 170Q176 156 186 132Z',
];

/** A roaring tiger's face. */
export const tiger = () => spirit([
  mirrored([
    inked('M104 -190C120 -290 236 -290 226 -196Q220 -150 190 -120Z', '#d9791c'), path('M138 -186C146 -250 204 -252 198 -196L182 -156Z', INK),
    path(`M0 -150${tufts(RUFF)}`, { ...stroke(INK, 5), fill: c.washiLight }),
    path('M-1 -222C110 -226 214 -170 222 -40C226 60 170 130 110 160H-1Z', linear(['#f08a1c', '#ffbb3c', '#ffe6a8'])),
    path('M0 -222C110 -226 206 -176 220 -70', stroke(INK, 5)),
    path('M34 -30Q70 -120 168 -106Q176 -30 110 -6Q60 0 34 -30Z', c.washiLight),
    STRIPES.map((stripe) => path(stripe, INK)),
    inked('M50 -28L150 -74Q146 -14 92 -16Z', '#d6f23c', 8), circle(102, -38, 13, INK), circle(107, -43, 4, c.white),
    path('M26 -26Q70 -74 176 -100Q90 -56 44 -18L40 30Q30 0 26 -26Z', INK),
    path('M-1 90H112Q122 200 62 262H-1Z', '#5c0f1a'), path('M112 100Q122 200 62 262H0', stroke(INK, 7)), path('M-1 180Q56 170 50 226Q40 252 -1 250Z', '#e8606a'),
    inked('M46 260Q62 230 74 190Q92 228 72 256Z', c.white, 3), times(2, (i) => inked(`M${22 * i} 260l10 -22l12 22Z`, c.white, 3)),
    inked('M58 122Q66 176 84 204Q106 160 102 112Z', c.white, 3), times(3, (i) => inked(`M${19 * i} 112l9 36l11 -30Z`, c.white, 3)),
    inked('M0 60Q60 10 112 52Q144 96 102 128Q50 142 0 108Z', c.washiLight),
    times(3, (i) => [circle(56 + 18 * i, 88 - 5 * i, 3.5, INK), path(`M104 ${78 + 12 * i}Q220 ${40 + 40 * i} 330 ${70 + 60 * i}`, stroke(c.white, 3))]),
  ]),
  inked('M-46 26Q0 12 46 26Q36 58 0 76Q-36 58 -46 26Z', '#d9606a'), mirrored(ellipse(22, 42, 10, 6, INK)),
]);

// A fan of feathers from the shoulder.
const plumes = (count, length, tip) => times(count, (i, t) => {
  const reach = length * (0.68 + 0.32 * Math.sin(Math.PI * (0.95 - 0.6 * (1 - t))) + 0.12 * (1 - t));
  const blade = `M0 0Q-34 ${-reach * 0.7} 0 ${-reach}Q34 ${-reach * 0.7} 0 0Z`;
  return place(30, 40, inked(blade, linear([[0, tip], [0.22, tip], [0.3, c.white], [1, '#e4dcea']]), 3), { rotate: 22 + 92 * t });
}).reverse();

/** A red-crowned crane with its wings spread. */
export const crane = () => spirit([
  circle(0, -60, 190, linear([c.vermilionLight, c.vermilion])),
  mirrored([path('M14 170L26 260L20 336M20 320l16 18', stroke(INK, 7)), plumes(11, 318, INK), plumes(9, 200, c.goldLight), plumes(7, 116, c.white)]),
  times(5, (i) => place(0, 130, inked('M0 0Q-22 80 0 124Q22 80 0 0Z', '#3a2f44', 3), { rotate: 15 * (i - 2) })),
  inked('M0 -30C70 0 62 130 0 190C-62 130 -70 0 0 -30Z', linear([c.white, '#e4dcea']), 4),
  path('M0 10C-50 -70 -56 -130 -22 -186', stroke(INK, 32)), path('M2 14C-12 -8 -22 -26 -30 -48', stroke(c.white, 26)),
  inked('M14 -206L116 -196L14 -184Z', c.gold, 3), inked('M-36 -190C-34 -226 14 -226 22 -198Q10 -172 -36 -190Z', c.white, 4),
  path('M-22 -213Q0 -228 16 -208Q-2 -204 -22 -213Z', c.vermilion), circle(2, -197, 4, INK),
]);
