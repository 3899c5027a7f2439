// The debug tools' own pictures: the tapper's finger marks and the seal of the debug screens.
import { crest, goldTrim, sparkle } from '../../art/ornaments.js';
import { palette as c } from '../../art/palette.js';
import { circle, g, place, radial, stroke, svg } from '../../art/svg.js';

// A fingertip pressed on washi: vermilion ink spreading from a gold heart.
const tapMark = svg(72, 72, [
  circle(36, 36, 33, radial([[0, c.vermilionLight, 0.55], [0.7, c.vermilion, 0.35], [1, c.vermilionDeep, 0]])),
  circle(36, 36, 26, stroke(c.gold, 3, { opacity: 0.95 })),
  circle(36, 36, 22, stroke(c.lacquerDeep, 1.5, { opacity: 0.6 })),
  place(36, 36, sparkle(13, goldTrim)),
  circle(36, 36, 4, c.washiLight),
]);

// A crest on a lacquer disc with a gold rim, for the corner of each debug screen.
const seal = svg(120, 120, [
  circle(60, 60, 58, goldTrim),
  circle(60, 60, 53, c.lacquer),
  g({ opacity: 0.95 }, place(60, 60, crest('tomoe', c.gold, c.lacquer), { scale: 0.95 })),
]);

export default { images: { 'Debug/TapMark': tapMark, 'Debug/Seal': seal } };
