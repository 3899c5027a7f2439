// Decides whether a picture stays a vector or is baked, and reads its metadata.

import { renderPngAsync } from '../../content/art/render.js';
import { cached, hash } from './files.js';

// What the client's SVG Tiny renderer draws faithfully.
const words = (list) => new Set(list.split(/\s+/));
const VECTOR_ELEMENTS = words('svg g defs path rect circle ellipse line polyline polygon linearGradient radialGradient stop');
const VECTOR_ATTRIBUTES = words(`xmlns xmlns:xlink version id viewBox width height x y x1 y1 x2 y2 cx cy fx fy r rx ry d points
  transform opacity fill fill-opacity fill-rule stroke stroke-width stroke-opacity stroke-linecap stroke-linejoin
  stroke-miterlimit stroke-dasharray stroke-dashoffset offset stop-color stop-opacity gradientUnits gradientTransform
  spreadMethod data-slice data-pivot data-ppu`);
const MODERN_COLOUR = /^(rgba|hsla?)\(|^#([0-9a-f]{4}|[0-9a-f]{8})$/i;
// Beyond this a picture takes longer to parse and paint than to decode.
const MAX_VECTOR_LENGTH = 100_000;

const BAKED_DENSITY = 2;
const MAX_BAKED_PIXELS = 1_500_000;

const attributesOf = (markup) => [...markup.matchAll(/\s([\w:-]+)\s*=\s*(["'])(.*?)\2/gs)].map(([, key, , value]) => [key, value]);

export function staysVector(svgText) {
  const tags = [...svgText.matchAll(/<([\w:]+)[^>]*>/g)];
  const isPlain = ([key, value]) => VECTOR_ATTRIBUTES.has(key) && !MODERN_COLOUR.test(value);
  return (
    svgText.length <= MAX_VECTOR_LENGTH &&
    tags.filter(([, tag]) => tag === 'svg').length === 1 &&
    tags.every(([markup, tag]) => VECTOR_ELEMENTS.has(tag) && attributesOf(markup).every(isPlain))
  );
}

function numbers(root, key, ...counts) {
  if (!(key in root)) return undefined;
  const values = root[key].trim().split(/[\s,]+/).map((value) => Number(value.replace(/px$/, '')));
  if (values.some(Number.isNaN) || !counts.includes(values.length)) throw new Error(`bad ${key} "${root[key]}"`);
  return values;
}

/** The design size and the `data-` settings of a picture. */
export function describe(svgText) {
  const rootTag = /<svg\b[^>]*>/.exec(svgText);
  if (!rootTag) throw new Error('not an SVG document');
  const root = Object.fromEntries(attributesOf(rootTag[0]));
  const viewBox = numbers(root, 'viewBox', 4);
  const width = numbers(root, 'width', 1)?.[0] ?? viewBox?.[2];
  const height = numbers(root, 'height', 1)?.[0] ?? viewBox?.[3];
  if (!(width > 0 && height > 0)) throw new Error('the picture has no size');
  const slice = numbers(root, 'data-slice', 1, 4);
  return {
    width,
    height,
    slice: slice?.length === 1 ? Array(4).fill(slice[0]) : slice,
    pivot: numbers(root, 'data-pivot', 2),
    pixelsPerUnit: numbers(root, 'data-ppu', 1)?.[0],
    density: numbers(root, 'data-density', 1)?.[0],
  };
}

export function bake(svgText, scale) {
  return cached(`${hash(svgText, String(scale))}.png`, () => renderPngAsync(svgText, { scale }));
}

export async function compileImage(svgText) {
  const { density, ...entry } = describe(svgText);
  if (staysVector(svgText)) return { extension: 'svg', bytes: Buffer.from(svgText), entry };
  const fitting = Math.floor(4 * Math.sqrt(MAX_BAKED_PIXELS / (entry.width * entry.height))) / 4;
  const scale = density ?? Math.max(1, Math.min(BAKED_DENSITY, fitting));
  return { extension: 'png', bytes: await bake(svgText, scale), entry };
}
