// The generals screen: the soul stone, the button that is held to offer stones, and the seals of a full chapter and a
// finished story.

import { GOODS } from '../../art/figures/goods.js';
import { glow, goldTrim, sparkle } from '../../art/ornaments.js';
import { palette as c } from '../../art/palette.js';
import { around, circle, fonts, linear, path, place, radial, stroke, svg, text } from '../../art/svg.js';
import { sheen, vermilion } from '../theme/surfaces.js';

const JADE = '#36c596';

const stone = svg(64, 64, place(32, 32, GOODS.stone, { scale: 0.42 }));

// A lacquered disc in a gold ring, with a stone offered upward on it.
const grantButton = svg(220, 220, place(110, 110, [
  circle(0, 0, 108, c.lacquerDeep),
  circle(0, 0, 104, goldTrim),
  circle(0, 0, 94, c.lacquerDeep),
  circle(0, 0, 91, vermilion),
  circle(0, 0, 91, sheen(0.28)),
  around(12, place(0, -80, sparkle(5, c.goldLight))),
  circle(0, -8, 56, radial([[0, JADE, 0.55], [1, JADE, 0]])),
  place(0, -10, GOODS.stone, { scale: 0.62 }),
  path('M-46 52Q0 70 46 52', stroke(c.goldLight, 3)),
]), { density: 2 });

// A vermilion seal stamped on a finished story.
const seal = svg(120, 120, place(60, 60, [
  circle(0, 0, 54, stroke(c.vermilion, 7)),
  circle(0, 0, 44, stroke(c.vermilion, 2)),
  text('完', 0, 24, 64, { fill: c.vermilion }),
], { rotate: -12 }), { density: 2 });

// A vermilion seal in a gold ring, stamped on a chapter that its stones have filled.
const chapterSeal = svg(96, 96, place(48, 48, [
  circle(0, 0, 45, c.lacquerDeep),
  circle(0, 0, 42, goldTrim),
  circle(0, 0, 37, vermilion),
  circle(0, 0, 31, stroke(c.goldLight, 1.5)),
  text('満', 0, 17, 46, { fill: c.washiLight, fontFamily: fonts.serif, fontWeight: 'bold' }),
], { rotate: -12 }), { density: 2 });

// The light that stones give off as they flow.
const mote = svg(64, 64, place(32, 32, [glow(30, JADE, 0.9), sparkle(16, '#e9fff6')]));

const fullGauge = svg(96, 28, [
  path('M4 2H92Q95 2 95 5V23Q95 26 92 26H4Q1 26 1 23V5Q1 2 4 2Z', c.lacquerDeep),
  path('M6 5H90V23H6Z', linear([c.goldLight, c.gold, c.goldDeep])),
  path('M6 5H90V13H6Z', sheen(0.4)),
], { slice: [9, 9, 9, 9] });

export default {
  images: {
    'General/Stone': stone,
    'General/GrantButton': grantButton,
    'General/Seal': seal,
    'General/ChapterSeal': chapterSeal,
    'General/Mote': mote,
    'General/FullGauge': fullGauge,
  },
};
