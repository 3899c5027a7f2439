// The tutorial's own pictures: the narrator, the pointing hand, the highlight frame and the marker on the grid.
import { dress } from '../../art/figures/parts.js';
import { portrait } from '../../art/figures/pictures.js';
import { glow } from '../../art/ornaments.js';
import { palette as c, darken, lighten } from '../../art/palette.js';
import { circle, d, ellipse, linear, path, place, radial, rect, stroke, svg } from '../../art/svg.js';
import { group, looped, sprite, sway } from '../../art/template.js';

// The strategist who teaches the first battle.
export const narratorLook = dress('female', 'fair cool princess:14 eboshi kariginu:4 warfan:3 screen');

const SKIN = linear(['#fde3cf', '#f3c7a6']);
const SLEEVE = linear([c.vermilionLight, c.vermilion, c.vermilionDeep]);
const INK = stroke(c.ink, 4, { linejoin: 'round', linecap: 'round' });

// A hand in a vermilion sleeve, its forefinger pointing down at the origin, about 120 tall.
const hand = [
  path(d`M-30 -118 L30 -118 L34 -70 L-34 -70 Z`, SLEEVE),
  path(d`M-30 -118 L30 -118 L34 -70 L-34 -70 Z`, INK),
  rect(-36, -78, 72, 12, linear([c.goldLight, c.gold]), 5),
  path(d`M-26 -66 Q-30 -34 -20 -24 L-8 -22 L-8 -2 Q-8 6 0 6 Q8 6 8 -2 L8 -26 Q24 -24 28 -36 Q32 -52 26 -66 Z`, SKIN),
  path(d`M-26 -66 Q-30 -34 -20 -24 L-8 -22 L-8 -2 Q-8 6 0 6 Q8 6 8 -2 L8 -26 Q24 -24 28 -36 Q32 -52 26 -66 Z`, INK),
  path(d`M-20 -46 Q-8 -40 8 -44 M-18 -34 Q-6 -30 8 -33`, stroke(darken('#f3c7a6', 0.3), 3, { linecap: 'round' })),
  ellipse(-2, -2, 4, 3, lighten('#fde3cf', 0.5)),
];

const handPicture = svg(96, 128, place(48, 124, hand, { scale: 0.96 }), { pivot: [0.5, 0] });

// A vermilion frame with gold corners, hollow, to lay over what is being explained.
const highlight = svg(
  96,
  96,
  [
    rect(6, 6, 84, 84, stroke(c.vermilionLight, 10), 14),
    rect(6, 6, 84, 84, stroke(c.vermilion, 6), 14),
    rect(12, 12, 72, 72, stroke(c.goldLight, 2.5), 10),
    ...[
      [6, 6, 1, 1],
      [90, 6, -1, 1],
      [6, 90, 1, -1],
      [90, 90, -1, -1],
    ].map(([x, y, sx, sy]) => path(d`M${x} ${y + 26 * sy} V${y} H${x + 26 * sx}`, stroke(c.gold, 7, { linecap: 'round' }))),
  ],
  { slice: 30 },
);

// The marker over the cell to tap: a glowing ring on the ground, pulsing, and the hand bobbing above it.
const tapRing = svg(160, 64, place(80, 32, [glow(60, c.goldLight, 0.8), ellipse(0, 0, 58, 20, stroke(c.gold, 6)), ellipse(0, 0, 40, 13, stroke(c.goldLight, 4))]));

const MARKER_ORDER = 40; // Over the figures and their gauges, as the speech bubbles are.
const BOB_SECONDS = 1;
const tapMarker = looped(
  BOB_SECONDS,
  group(
    'TapMarker',
    {},
    sprite('Tutorial/TapRing', { order: MARKER_ORDER, move: { scale: sway(0, BOB_SECONDS, 1, 1.15) } }),
    sprite('Tutorial/Hand', { order: MARKER_ORDER, scale: 1.2, move: { y: sway(0, BOB_SECONDS, 0.05, 0.35) } }),
  ),
);

// A round gold mount for the narrator's face.
const medallion = svg(180, 180, [
  circle(90, 90, 86, radial([c.goldLight, c.gold, c.goldDeep])),
  circle(90, 90, 76, linear([c.indigo, c.indigoDeep])),
  circle(90, 90, 80, stroke(c.lacquerDeep, 3)),
]);

export default {
  images: {
    'Tutorial/Narrator1': portrait(narratorLook, 150, 'smile'),
    'Tutorial/Narrator2': portrait(narratorLook, 150, 'talk'),
    'Tutorial/Medallion': medallion,
    'Tutorial/Hand': handPicture,
    'Tutorial/Highlight': highlight,
    'Tutorial/TapRing': tapRing,
  },
  templates: { 'Tutorial/TapMarker': tapMarker },
};
