// What every participant carries: the ring at the feet, bars, the group's crystal and the mark of a crown skill.
import { INK } from '../../art/figures/ink.js';
import { goldLeaf } from '../../art/ornaments.js';
import { darken, lighten, palette as c } from '../../art/palette.js';
import { around, circle, linear, path, place, radial, rect, stroke, svg } from '../../art/svg.js';
import { group, looped, sprite, stacked, sway } from '../../art/template.js';

const BLUE = '#2f8dff';
const RED = '#ff3f2e';
// The battle's world orders: over the bars (20), and around the names (24, and the user's plate and name 25 and 26).
const ABOVE_GAUGES = 22;
const ABOVE_NAMES = 27;

const bar = (colour) => svg(80, 12, rect(0, 0, 80, 12, linear([lighten(colour, 0.55), colour, darken(colour, 0.22)])));

// White, to be tinted with the group's colour.
const ring = svg(100, 100, place(50, 50, [
  circle(0, 0, 42, radial([[0.3, c.white, 0.1], [1, c.white, 0.5]])),
  circle(0, 0, 42, stroke(c.white, 5, { strokeOpacity: 0.85 })),
]));
const shade = svg(100, 100, place(50, 50, [
  circle(0, 0, 36, radial([[0.3, c.black, 0.5], [1, c.black, 0]])),
  circle(0, 0, 45.5, stroke(c.white, 2.5, { strokeOpacity: 0.8 })),
  place(0, 0, around(4, path('M-5 -45L0 -50L5 -45Z', c.white)), { rotate: 45 }),
]));

const crystal = (colour) => svg(44, 60, place(22, 20, [
  path('M0 -17L19 0L0 37L-19 0Z', { ...stroke(c.white, 4), fill: colour }),
  path('M0 -17L-19 0L-7 4Z', lighten(colour, 0.7)),
  path('M0 -17L-7 4H7Z', lighten(colour, 0.45)),
  path('M-19 0L-7 4L0 37Z', lighten(colour, 0.2)),
  path('M19 0L7 4L0 37Z', darken(colour, 0.35)),
]));

const crown = svg(44, 40, place(22, 22, [
  path('M-15 14L-19 -10L-8 -1L0 -16L8 -1L19 -10L15 14Z', { ...stroke(INK, 2.5), fill: goldLeaf }),
  path('M-15 9H15', stroke(c.goldDeep, 2)),
  circle(0, 2, 3.5, c.vermilion),
]));

const hovering = (picture, light, { glow = 0.9, order = ABOVE_GAUGES } = {}) => looped(1.2, stacked(order, group('Ornament', {},
  sprite('Theme/Glow', { add: true, color: light, size: [glow, glow], move: { alpha: sway(0, 1.2, 0.35, 0.8) } }),
  sprite(picture, { move: { y: sway(0, 1.2, 0, 0.12) } }),
)));

export default {
  images: {
    'Unit/Ring': ring,
    'Unit/Shade': shade,
    'Unit/BarFrame': svg(24, 12, rect(0.5, 0.5, 23, 11, { ...stroke(c.lacquerDeep, 1), fill: c.lacquer }, 3), { slice: 4 }),
    'Unit/Bar': bar(c.white),
    'Unit/BarBlue': bar(BLUE),
    'Unit/BarRed': bar(RED),
    'Unit/GemBlue': crystal(BLUE),
    'Unit/GemRed': crystal(RED),
    'Unit/Crown': crown,
  },
  templates: {
    'Unit/BlueCrystal': hovering('Unit/GemBlue', BLUE),
    'Unit/RedCrystal': hovering('Unit/GemRed', RED),
    // Small, on the job's emblem, and never hidden by the names around it.
    'Unit/CrownSkill': hovering('Unit/Crown', '#c060ff', { glow: 0.6, order: ABOVE_NAMES }),
  },
};
