// The equipment screen's own pictures: the slot, the palette, the empty card and the guide scroll.

import { crest, CRESTS, goldLeaf, goldTrim, inCorners, cornerFitting, mist } from '../../art/ornaments.js';
import { palette as c } from '../../art/palette.js';
import { circle, d, linear, path, place, radial, rect, stroke, svg, times } from '../../art/svg.js';
import { lacquer, washi } from '../theme/surfaces.js';

const about = (size, ...drawing) => svg(size, size, place(size / 2, size / 2, drawing));

/** The well in which the equipped piece stands. */
const slotWell = [
  rect(0, 0, 144, 164, c.lacquerDeep, 11),
  rect(1, 1, 142, 162, goldTrim, 10),
  rect(4, 4, 136, 156, radial([c.indigo, c.indigoDeep]), 8),
  place(72, 70, crest(CRESTS[1], c.gold, 'none'), { scale: 1.1, opacity: 0.18 }),
];

/** A card's back: lacquer with a gilded crest, for a slot that holds none. */
const emptyCard = [
  rect(0, 0, 160, 200, c.lacquerDeep, 10),
  rect(2, 2, 156, 196, linear([c.goldDeep, '#4a3414']), 9),
  rect(6, 6, 148, 188, lacquer, 7),
  rect(13, 13, 134, 174, stroke(c.goldDeep, 2, { strokeDasharray: '7 5' }), 5),
  place(80, 92, crest(CRESTS[2], c.goldDeep, 'none'), { scale: 1.5, opacity: 0.7 }),
  path(d`M52 160H108`, stroke(c.goldDeep, 2)),
];

/** "No card": a blank slip of paper tied with a red cord. */
const noCard = [
  rect(0, 0, 120, 150, c.lacquerDeep, 8),
  rect(3, 3, 114, 144, washi, 6),
  times(5, (i) => path(d`M14 ${34 + 22 * i}H106`, stroke(c.washiDeep, 1.5))),
  path('M0 64Q60 78 120 64V78Q60 92 0 78Z', c.vermilion),
  circle(60, 76, 9, { fill: c.vermilionDeep, stroke: c.goldLight, strokeWidth: 1.5 }),
];

/** At the start of a list that goes on to the right: chevrons side by side, pointing the way the list goes. */
const chevron = (x, y) => path(d`M${x} ${y}L${x + 8} ${y + 9}L${x} ${y + 18}`, stroke(c.vermilion, 3.5));
const chevrons = (y) => [chevron(11, y), chevron(22, y)];
const moreArrow = [
  rect(0, 0, 44, 320, linear([c.washiLight, c.washiDeep], [0, 0, 1, 0]), 8),
  rect(3, 3, 38, 314, stroke(c.goldDeep, 2), 6),
  chevrons(36),
  chevrons(266),
];

/** In the gutter right of a list that goes on: a gilded disc with a chevron, on a thin gold rule. */
const moreRight = [
  rect(3, 20, 1.5, 280, { fill: c.goldDeep, opacity: 0.7 }),
  circle(17, 160, 14, { fill: c.lacquerDeep, stroke: c.goldLight, strokeWidth: 2.5 }),
  circle(17, 160, 10.5, stroke(c.goldDeep, 1.2)),
  path(d`M14 152L22 160L14 168`, stroke(c.vermilion, 4)),
];

/** A rolled-out scroll of washi between two lacquered rods. */
const rod = (y) => [
  rect(8, y, 624, 34, linear([c.lacquerLight, c.lacquerDeep]), 14),
  rect(0, y + 6, 22, 22, goldLeaf, 6),
  rect(618, y + 6, 22, 22, goldLeaf, 6),
];
const guide = [
  rect(22, 20, 596, 780, washi),
  [[120, 130, 1], [520, 620, 2]].map(([x, y, seed]) => place(x, y, mist(260, c.washiDeep, seed), { opacity: 0.45 })),
  rect(40, 40, 560, 740, stroke(c.vermilion, 3)),
  rect(48, 48, 544, 724, stroke(c.goldDeep, 1.5)),
  place(320, 620, crest(CRESTS[0], c.vermilion, 'none'), { scale: 2.2, opacity: 0.08 }),
  place(40, 40, inCorners(560, 740, cornerFitting())),
  rod(4),
  rod(782),
];

export default {
  images: {
    'Gear/SlotWell': svg(144, 164, slotWell),
    'Gear/NotEquip': svg(160, 200, emptyCard),
    'Gear/Fudanashi': svg(120, 150, noCard),
    'Gear/MoreArrow': svg(44, 320, moreArrow),
    'Gear/MoreRight': svg(32, 320, moreRight),
    'Gear/ColorDot': about(48, circle(0, 0, 22, c.lacquerDeep), circle(0, 0, 20, c.white), circle(-6, -7, 6, { fill: c.white, opacity: 0.5 })),
    'Gear/ColorRing': about(58, circle(0, 0, 26, stroke(c.goldLight, 4)), circle(0, 0, 22, stroke(c.vermilion, 2))),
    'Gear/Guide': svg(640, 820, guide),
  },
};
