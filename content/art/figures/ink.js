// The kit's manner of drawing: outlined, cel-shaded shapes, and the materials that many parts share.
import { lighten, mix } from '../palette.js';
import { circle, clip, d, g, linear, mirrored, path, place, stroke, times } from '../svg.js';

export const INK = '#2a1620';
export const GOLD = '#f0c04a';
export const IRON = '#4a4859';
export const STEEL = '#dbe4ee';
export const CLOTH = '#fbf6ee';
export const RED = '#d23a28';
export const WOOD = '#96592f';
export const STRAW = '#e2bd72';
const OUTLINE = 2.6;

export const shadeOf = (colour, amount = 0.28) => mix(colour, '#3a1c50', amount);
export const edgeOf = (colour) => mix(colour, '#1c0c16', 0.78);
export const line = (data, colour, width = 2, opacity) => path(data, stroke(colour, width, { strokeOpacity: opacity }));
export const wash = (data, fill, fillOpacity) => path(data, { fill, fillOpacity });

/** Cuts a drawing to a shape. Never put one cut inside another: the renderer can abort on that. */
export const within = (data, ...drawing) => g({ clipPath: clip(path(data)) }, drawing);

/** Path data of an ellipse. */
export const oval = (x, y, rx, ry = rx) => d`M${x - rx} ${y}a${rx} ${ry} 0 1 0 ${2 * rx} 0a${rx} ${ry} 0 1 0 ${-2 * rx} 0Z`;

/** A small outlined shape without shading. */
export const flat = (data, colour, width = 2) => path(data, { ...stroke(edgeOf(colour), width), fill: colour });

/** An outlined shape lit from the upper right; `details` are cut to it and share its shadow. */
export function solid(data, colour, ...details) {
  const shadow = { fill: '#3a1c50', fillOpacity: 0.24, fillRule: 'evenodd', transform: 'translate(4 -4.5)' };
  return [
    path(data, linear([lighten(colour, 0.16), colour, shadeOf(colour, 0.1)])),
    within(data, details, path(`M-400 -400H400V400H-400Z${data}`, shadow)),
    line(data, edgeOf(colour), OUTLINE),
  ];
}

const POLISH = linear(['#fff6c8', '#f7cf5a', '#d89a2b', '#f5cb58', '#b9781f'], [0.2, 0, 0.7, 1]);
const TEMPER = linear(['#ffffff', STEEL, '#8fa0b8'], [0, 0, 1, 0.15]);
export const gilt = (data, width = 2.2) => path(data, { ...stroke('#4d2a12', width), fill: POLISH });
export const steel = (data) => path(data, { ...stroke('#242a40', 2.4), fill: TEMPER });

/** An outlined rope, rod or limb along a path. */
export const cord = (data, colour, width) => [line(data, edgeOf(colour), width + 4.4), line(data, colour, width)];

/** Marks at even steps along a path: lacing, wrapping, rivets. */
export const stitches = (data, colour, width, dashes) =>
  path(data, { fill: 'none', stroke: colour, strokeWidth: width, strokeDasharray: dashes });

export const bead = (x, y, r, colour) => [
  flat(oval(x, y, r), colour, Math.min(2, r / 2.5)),
  circle(x + r * 0.28, y - r * 0.32, r * 0.3, { fill: '#fff', fillOpacity: 0.75 }),
];

/** A bow of cord, about 36 wide. */
export const knot = (colour) => [
  mirrored([cord('M0 0Q5 9 8 17', colour, 2.6), cord('M0 0C8 -11 19 -6 15 1C12 6 5 3 0 0', colour, 2.6)]),
  flat(oval(0, 0, 3.6), colour),
];

export const tassel = (colour) => [
  line('M0 0V10', edgeOf(colour), 2.4),
  flat('M-3 12Q-8 22 -7 32Q0 35 7 32Q8 22 3 12Z', colour),
  line('M-2 19V31M2.5 19V31', shadeOf(colour), 1.2),
  gilt(oval(0, 11, 4), 1.6),
];

/** A hanging panel of laced plates whose top edge is centred on the origin; `top` and `bottom` are half widths. */
export function lamellar(top, bottom, height, colour, lacing) {
  const row = (y) => d`M${-bottom - 2} ${y}Q0 ${y + 6} ${bottom + 2} ${y}`;
  const rows = Math.round(height / 8.5);
  return solid(
    d`M${-top} 0Q0 -3 ${top} 0L${bottom} ${height}Q0 ${height + 6} ${-bottom} ${height}Z`,
    colour,
    times(rows, (i) => {
      const y = (i * (height - 3)) / rows;
      return [stitches(row(y + 3), lacing, 4, '1.8 4.2'), line(row(y - 1), edgeOf(colour), 1.3, 0.7)];
    }),
    line(row(height - 1), GOLD, 5),
  );
}

/** Path data through [x, y] points joined by arcs that sag by `bow`: fur, flames, locks of hair. */
export const tufts = (points, bow = 0.16) =>
  points
    .slice(1)
    .map(([x, y], i) => {
      const [fromX, fromY] = points[i];
      const side = i % 2 === 0 ? bow : -bow;
      return d`Q${(fromX + x) / 2 + (y - fromY) * side} ${(fromY + y) / 2 - (x - fromX) * side} ${x} ${y}`;
    })
    .join('');

/** Path data of a shaggy ellipse. */
export function shag(x, y, rx, ry, count, depth = 0.2) {
  const points = times(2 * count + 1, (i, along) => {
    const reach = i % 2 === 0 ? 1 - depth : 1 + 0.05 * Math.sin(i * 2.4);
    return [x + rx * reach * Math.sin(2 * Math.PI * along), y + ry * reach * Math.cos(2 * Math.PI * along)];
  });
  return `M${points[0].map(Math.round)}${tufts(points)}Z`;
}

/** A drawing at each [x, y, scale, rotate]. */
export const scatter = (drawing, spots) => spots.map(([x, y, scale, rotate]) => place(x, y, drawing, { scale, rotate }));
