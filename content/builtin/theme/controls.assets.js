// The theme's buttons, tabs, gauges and other things to touch.

import { diamond, goldLeaf, goldTrim, inCorners } from '../../art/ornaments.js';
import { palette as c } from '../../art/palette.js';
import { around, circle, d, linear, path, place, radial, rect, stroke, svg } from '../../art/svg.js';
import { lacquer, sheen, vermilion } from './surfaces.js';

const shadow = { fill: c.black, opacity: 0.5 };

/** A plate with notched corners, `by` inside the edges of a 200 x 76 button. */
function plate(by, style) {
  const [left, top, right, bottom, r] = [by, by, 200 - by, 76 - by, 10];
  const notch = (x, y) => d`A${r} ${r} 0 0 0 ${x} ${y}`;
  return path(
    d`M${left + r} ${top}H${right - r}${notch(right, top + r)}V${bottom - r}${notch(right - r, bottom)}H${left + r}${notch(left, bottom - r)}V${top + r}${notch(left + r, top)}Z`,
    style,
  );
}

function button(face, line, gloss) {
  const drawing = [
    place(0, 4, plate(1, shadow)),
    plate(0, c.lacquerDeep),
    plate(1, goldTrim),
    plate(4, { fill: face, stroke: c.lacquerDeep, strokeWidth: 0.8 }),
    plate(4, sheen(gloss)),
    plate(8.5, stroke(line, 1, { opacity: 0.55 })),
    inCorners(200, 76, place(4.5, 4.5, diamond(3, 3, c.gold))),
  ];
  return svg(200, 80, drawing, { slice: [22, 20, 22, 24] });
}

function tab(face, edge, foot, gloss) {
  const shape = (by, style) => path(d`M${by} 64V18Q${by} ${by} 18 ${by}H142Q${160 - by} ${by} ${160 - by} 18V64Z`, style);
  const drawing = [shape(0, c.lacquerDeep), shape(1, edge), shape(3.5, face), shape(3.5, sheen(gloss)), rect(1, 61, 158, 3, foot)];
  return svg(160, 64, drawing, { slice: [20, 20, 20, 6] });
}

const roundButton = [
  circle(0, 2, 46, shadow),
  circle(0, 0, 45, { fill: goldTrim, stroke: c.lacquerDeep }),
  circle(0, 0, 41, lacquer),
  circle(0, 0, 41, sheen(0.16)),
  circle(0, 0, 36.5, stroke(c.gold, 1, { opacity: 0.6 })),
  around(4, place(0, -41, diamond(5, 5, goldLeaf))),
];

const knob = [
  circle(0, 1.5, 22, shadow),
  circle(0, 0, 21, { fill: goldTrim, stroke: c.lacquerDeep }),
  circle(0, 0, 14, radial([c.vermilionLight, c.vermilion, c.vermilionDeep], [0.4, 0.3, 0.75])),
  circle(-4, -6, 3.5, { fill: c.white, opacity: 0.55 }),
];

const gaugeFrame = [rect(0, 0, 96, 28, c.lacquerDeep, 9), rect(1, 1, 94, 26, goldTrim, 8), rect(3, 3, 90, 22, linear([c.black, c.lacquerLight]), 6)];
const gaugeFill = rect(0, 0, 88, 20, linear([[0, '#e4e4e4'], [0.25, c.white], [0.5, '#e8e8e8'], [0.55, '#c6c6c6'], [1, '#a4a4a4']]), 5);
const badge = [rect(0, 0, 40, 40, c.lacquerDeep, 20), rect(1, 1, 38, 38, c.goldLight, 19), rect(3.5, 3.5, 33, 33, vermilion, 16.5)];
const checkBox = [rect(2, 2, 44, 44, { fill: goldTrim, stroke: c.lacquerDeep }, 7), rect(5.5, 5.5, 37, 37, linear([c.washiDeep, [0.3, c.washiLight]]), 4)];

export default {
  images: {
    'Theme/ButtonPrimary': button(vermilion, c.goldLight, 0.22),
    'Theme/ButtonSecondary': button(lacquer, c.gold, 0.16),
    'Theme/ButtonGold': button(linear([c.goldLight, '#e2b94f', '#b5842a']), c.goldDeep, 0.4),
    'Theme/ButtonRound': svg(96, 96, place(48, 47, roundButton)),
    'Theme/TabOn': tab(vermilion, goldTrim, c.goldLight, 0.2),
    'Theme/TabOff': tab(lacquer, c.goldDeep, c.goldDeep, 0.08),
    'Theme/GaugeFrame': svg(96, 28, gaugeFrame, { slice: 9 }),
    'Theme/GaugeFill': svg(88, 20, gaugeFill, { slice: [6, 0, 6, 0] }),
    'Theme/Badge': svg(40, 40, badge, { slice: [19, 0, 19, 0] }),
    'Theme/ScrollThumb': svg(12, 48, rect(1, 1, 10, 46, linear([c.goldLight, c.gold, c.goldDeep], [0, 0, 1, 0]), 5), { slice: [0, 7, 0, 7] }),
    'Theme/CheckBox': svg(48, 48, checkBox),
    'Theme/Knob': svg(48, 48, place(24, 23.5, knob)),
  },
};
