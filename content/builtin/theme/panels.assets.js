// The theme's stretchable surfaces. Ornament stays inside the corner slices, so that nothing is distorted.

import { blossom, brushPath, cornerFitting, diamond, goldLeaf, goldTrim, inCorners } from '../../art/ornaments.js';
import { darken, lighten, palette as c } from '../../art/palette.js';
import { d, linear, mirrored, path, place, rect, stroke, svg } from '../../art/svg.js';
import { lacquer, sheen, washi } from './surfaces.js';

/** A rounded box `by` inside the edges of a picture. */
const inset = (width, height, by, radius, style) => rect(by, by, width - 2 * by, height - 2 * by, style, radius);
const shadow = { fill: c.black, opacity: 0.55 };
const innerShadow = (opacity) => linear([[0, c.black, opacity], [0.16, c.black, 0]]);
const fret = (colour) => path('M9 27V16H21V21H16V9H27', stroke(colour, 1.5, { strokeLinejoin: 'miter' }));
const fretBorder = (size, colour, opacity) =>
  inCorners(size, size, [fret(colour), path(d`M27 9H${size / 2}M9 27V${size / 2}`, stroke(colour, 1, { opacity, strokeLinecap: 'butt' }))]);

function panel(surface, edge, line) {
  const size = 128;
  const drawing = [inset(size, size, 0, 10, shadow), inset(size, size, 1, 9, edge), inset(size, size, 3.5, 7, surface), fretBorder(size, line, 0.55)];
  return svg(size, size, drawing, { slice: 30 });
}

function well(surface, edge, depth) {
  const drawing = [inset(64, 64, 0, 9, edge), inset(64, 64, 1.5, 8, surface), inset(64, 64, 1.5, 8, innerShadow(depth))];
  return svg(64, 64, drawing, { slice: 14 });
}

function cell(surface, edge, edgeWidth) {
  const drawing = [
    inset(96, 96, 0, 9, shadow),
    inset(96, 96, 1, 8, edge),
    inset(96, 96, 1 + edgeWidth, 6, surface),
    inCorners(96, 96, path('M6 15V6H15Z', edge)),
  ];
  return svg(96, 96, drawing, { slice: 18 });
}

const frame = [
  inset(96, 96, 4, 6, stroke(c.lacquerDeep, 7)),
  inset(96, 96, 4, 6, stroke(goldTrim, 4.5)),
  inCorners(96, 96, place(1, 1, cornerFitting(), { scale: 0.38 })),
];

const popUp = [
  [0, 2, 4].map((by) => inset(256, 256, by, 18 - by, { fill: c.black, opacity: 0.22 })),
  inset(256, 256, 6, 9, goldTrim),
  inset(256, 256, 9, 7, linear([c.vermilion, c.vermilionDeep])),
  inset(256, 256, 16, 4, c.gold),
  inset(256, 256, 17.5, 3, linear(['#2e2024', c.lacquer, c.lacquerDeep])),
  inset(256, 256, 24, 2, stroke(c.gold, 1, { opacity: 0.35 })),
  inCorners(256, 256, place(4, 4, cornerFitting())),
];

/** A plaque whose ends come to a point. */
function plaque(by, style) {
  const [left, right, top, bottom] = [by * 1.4, 320 - by * 1.4, by, 72 - by];
  return path(d`M32 ${top}H288Q${right - 14} ${top} ${right - 12} 22Q${right - 10} 31 ${right} 36Q${right - 10} 41 ${right - 12} 50Q${right - 14} ${bottom} 288 ${bottom}H32Q${left + 14} ${bottom} ${left + 12} 50Q${left + 10} 41 ${left} 36Q${left + 10} 31 ${left + 12} 22Q${left + 14} ${top} 32 ${top}Z`, style);
}

const titlePlate = [
  plaque(0, shadow),
  plaque(1.5, goldTrim),
  plaque(5, lacquer),
  plaque(5, sheen(0.14)),
  path('M36 10H284M36 62H284', stroke(c.vermilion, 2)),
  mirrored(place(38, 36, blossom(goldLeaf, c.goldDeep), { scale: 0.24 }), 160),
];

const ribbon = [
  mirrored([path('M1 14H44V62H1L15 38Z', { fill: c.vermilionDeep, stroke: c.goldDeep, strokeWidth: 1.5 }), path('M26 53H44V62Z', c.lacquerDeep)], 160),
  rect(26, 2, 268, 52, linear([c.vermilionLight, c.vermilion, darken(c.vermilion, 0.25)]), 2),
  path('M26 7H294M26 49H294', stroke(c.goldLight, 1.5, { strokeLinecap: 'butt' })),
];

const balloon = path('M22 2H106Q126 2 126 22V56Q126 76 106 76H42Q32 90 15 94Q24 86 22 76Q2 76 2 56V22Q2 2 22 2Z', {
  fill: linear([c.white, c.washiLight]),
  stroke: c.ink,
  strokeWidth: 2.5,
  strokeLinejoin: 'round',
});

const divider = [
  rect(14, 7, 292, 2, linear([c.goldDeep, c.goldLight, c.goldDeep], [0, 0, 1, 0])),
  mirrored([place(8, 8, diamond(8, 5.5, goldLeaf)), place(22, 8, diamond(4, 3.5, goldLeaf))], 160),
];

const brushStroke = path(brushPath([[4, 52, 66], [130, 48, 82], [320, 47, 80], [478, 44, 64]], { dryness: 0.2, hairs: 24, seed: 4 }), c.white);

export default {
  images: {
    'Theme/PanelLacquer': panel(lacquer, goldTrim, c.gold),
    'Theme/PanelWashi': panel(washi, linear([c.gold, c.goldDeep]), c.vermilionDeep),
    'Theme/PanelInset': well(c.lacquerDeep, linear(['#2c2118', '#65502b']), 0.9),
    'Theme/PanelInsetLight': well('#e3d3ae', linear(['#a58f62', c.washiLight]), 0.2),
    'Theme/Field': well(c.washiLight, goldTrim, 0.25),
    'Theme/Cell': cell(linear(['#3a2c2e', '#1f1719']), c.goldDeep, 1.5),
    'Theme/CellSelected': cell(linear([darken(c.vermilion, 0.2), darken(c.vermilionDeep, 0.35)]), lighten(c.gold, 0.45), 3),
    'Theme/Frame': svg(96, 96, frame, { slice: 26 }),
    'Theme/PopUp': svg(256, 256, popUp, { slice: 68 }),
    'Theme/TitlePlate': svg(320, 72, titlePlate, { slice: [54, 0, 54, 0] }),
    'Theme/Ribbon': svg(320, 64, ribbon, { slice: [48, 0, 48, 0] }),
    'Theme/BrushStroke': svg(480, 96, brushStroke, { slice: [40, 0, 110, 0] }),
    'Theme/Balloon': svg(128, 96, balloon, { slice: [44, 24, 24, 42] }),
    'Theme/Rounded': svg(48, 48, inset(48, 48, 0, 12, c.white), { slice: 14 }),
    'Theme/Divider': svg(320, 16, divider, { slice: [28, 0, 28, 0] }),
  },
};
