// Small helpers for writing SVG as text. Gradients, filters and clips are values: use one as an attribute, and
// `svg()` puts its definition into the document.

import { createHash } from 'node:crypto';

export { random } from '../random.js';

export const fonts = Object.freeze({ sans: 'Noto Sans CJK JP', serif: 'Noto Serif CJK JP', brush: 'KouzanBrushFont' });

const CAMEL_CASE_ATTRIBUTES =
  /^(viewBox|stdDeviation|baseFrequency|numOctaves|spreadMethod|\w+(Units|Transform|ChannelSelector))$/;
const definitions = new Map();

const round = (value) => (typeof value === 'number' ? Math.round(value * 1000) / 1000 : value);
const join = (children) => [children].flat(Infinity).filter(Boolean).join('');
const escape = (words) => String(words).replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);
const attributeName = (key) =>
  CAMEL_CASE_ATTRIBUTES.test(key) ? key : key.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`);

/** Template tag for path data and transforms that rounds the numbers put into it. */
export const d = (parts, ...values) => String.raw({ raw: parts }, ...values.map(round));

/** `count` results of `make(index, fraction)`, where the fraction runs from 0 to 1. */
export const times = (count, make) => Array.from({ length: count }, (_, i) => make(i, count > 1 ? i / (count - 1) : 0));

/** Any element. `strokeWidth` is written `stroke-width`; children nest freely and may be false. */
export function el(tag, attributes = {}, ...children) {
  const written = Object.entries(attributes)
    .filter(([, value]) => value !== undefined)
    .map(([key, value]) => ` ${attributeName(key)}="${round(value)}"`)
    .join('');
  const body = join(children);
  return body ? `<${tag}${written}>${body}</${tag}>` : `<${tag}${written}/>`;
}

// A shape's style is a fill or an object of attributes.
const styled = (style) => (typeof style === 'string' ? { fill: style } : style);

export const g = (attributes, ...children) => el('g', attributes, children);
export const path = (data, style) => el('path', { d: data, ...styled(style) });
export const rect = (x, y, width, height, style, rx) => el('rect', { x, y, width, height, rx, ...styled(style) });
export const circle = (cx, cy, r, style) => el('circle', { cx, cy, r, ...styled(style) });
export const ellipse = (cx, cy, rx, ry, style) => el('ellipse', { cx, cy, rx, ry, ...styled(style) });
export const polygon = (points, style) => el('polygon', { points: points.flat().map(round).join(' '), ...styled(style) });
export const text = (words, x, y, fontSize, style) =>
  el('text', { x, y, fontSize, fontFamily: fonts.brush, textAnchor: 'middle', ...styled(style) }, escape(words));

/** The style of an unfilled line with round ends. */
export const stroke = (colour, width, more) => ({
  fill: 'none',
  stroke: colour,
  strokeWidth: width,
  strokeLinecap: 'round',
  strokeLinejoin: 'round',
  ...more,
});

/** Puts a drawing's origin at (x, y). */
export function place(x, y, drawing, { scale = 1, rotate = 0, flip = false, opacity } = {}) {
  const transform = d`translate(${x} ${y}) rotate(${rotate}) scale(${flip ? -scale : scale} ${scale})`;
  return g({ transform, opacity }, drawing);
}

/** A drawing and its reflection in the vertical line through `x`. */
export const mirrored = (drawing, x = 0) => join([drawing, place(2 * x, 0, drawing, { flip: true })]);

/** `count` copies of a drawing, turned evenly about the origin. */
export const around = (count, drawing) => join(times(count, (i) => place(0, 0, drawing, { rotate: (360 * i) / count })));

/** Registers a definition and returns the `url(#id)` that refers to it. */
export function define(tag, attributes, ...children) {
  const id = `d${createHash('sha1').update(el(tag, attributes, children)).digest('hex').slice(0, 10)}`;
  definitions.set(id, el(tag, { id, ...attributes }, children));
  return `url(#${id})`;
}

// A stop is a colour (spaced evenly) or [offset, colour, opacity].
const stops = (list) =>
  list.map((stop, i) => {
    const [offset, stopColor, stopOpacity] = Array.isArray(stop) ? stop : [i / (list.length - 1), stop];
    return el('stop', { offset, stopColor, stopOpacity });
  });

/** A gradient across the shape's box, from top to bottom unless [x1, y1, x2, y2] says otherwise. */
export const linear = (list, [x1, y1, x2, y2] = [0, 0, 0, 1]) => define('linearGradient', { x1, y1, x2, y2 }, stops(list));
export const radial = (list, [cx, cy, r] = [0.5, 0.5, 0.5]) => define('radialGradient', { cx, cy, r }, stops(list));

// A picture that uses a clip, a filter or text is baked to PNG.
export const clip = (...shapes) => define('clipPath', {}, shapes);
export const filter = (...steps) =>
  define('filter', { x: -0.3, y: -0.3, width: 1.6, height: 1.6, colorInterpolationFilters: 'sRGB' }, steps);
export const blur = (stdDeviation) => filter(el('feGaussianBlur', { stdDeviation }));

/** A filter that frays edges as ink does on paper. */
export const rough = (scale, baseFrequency = 0.06) =>
  filter(
    el('feTurbulence', { type: 'fractalNoise', baseFrequency, numOctaves: 3 }),
    el('feDisplacementMap', { in: 'SourceGraphic', scale, xChannelSelector: 'R', yChannelSelector: 'G' }),
  );

function collectDefinitions(markup, found) {
  for (const [, id] of markup.matchAll(/url\(#(\w+)\)/g)) {
    if (found.has(id) || !definitions.has(id)) continue;
    collectDefinitions(definitions.get(id), found);
    found.set(id, definitions.get(id));
  }
  return found;
}

/** A whole document. `slice` is one number or [left, top, right, bottom]; `density` forces baking at that scale. */
export function svg(width, height, drawing, { slice, pivot, ppu, density } = {}) {
  const body = join(drawing);
  const used = [...collectDefinitions(body, new Map()).values()];
  const root = {
    xmlns: 'http://www.w3.org/2000/svg',
    width,
    height,
    viewBox: `0 0 ${width} ${height}`,
    dataSlice: slice && [slice].flat().join(' '),
    dataPivot: pivot?.join(' '),
    dataPpu: ppu,
    dataDensity: density,
  };
  return el('svg', root, used.length > 0 && el('defs', {}, used), body);
}
