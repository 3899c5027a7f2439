// Draws a labelled contact sheet: node tools/content/sheet.js PATTERN out.png [CELL_SIZE] [BACKGROUND]
// PATTERN is a regular expression over built-in image names and "bundle:image" names.

import fs from 'node:fs';
import { renderPng } from '../../content/art/render.js';
import { el, fonts, rect, svg, text } from '../../content/art/svg.js';
import { bake, describe } from './images.js';
import { CONTENT_ROOT, loadBuiltin, loadBundles } from './sources.js';

const SHEET_WIDTH = 1700;
const MARGIN = 8;
const LABEL_HEIGHT = 22;
const MAX_ENLARGEMENT = 2;

async function allImages() {
  const builtin = [...(await loadBuiltin(CONTENT_ROOT)).images];
  const bundled = (await loadBundles(CONTENT_ROOT)).flatMap((bundle) =>
    [...bundle.pack.images].map(([name, image]) => [`${bundle.name}:${name}`, image]),
  );
  return [...builtin, ...bundled];
}

async function cell([name, { source }], x, y, size) {
  const design = describe(source);
  const scale = Math.min(MAX_ENLARGEMENT, size / design.width, size / design.height);
  const [width, height] = [design.width * scale, design.height * scale];
  const href = `data:image/png;base64,${(await bake(source, scale)).toString('base64')}`;
  return [
    el('image', { x: x + (size - width) / 2, y: y + (size - height) / 2, width, height, href }),
    text(name, x + size / 2, y + size + 15, Math.min(13, (1.8 * size) / name.length), { fill: '#fff', fontFamily: fonts.sans }),
  ];
}

async function main([pattern, out, cellSize = 190, background = '#5a6068']) {
  if (!out) throw new Error('usage: sheet.js PATTERN out.png [CELL_SIZE] [BACKGROUND]');
  const images = (await allImages()).filter(([name]) => new RegExp(pattern).test(name));
  if (images.length === 0) throw new Error(`no image matches ${pattern}`);

  const size = Number(cellSize);
  const [stepX, stepY] = [size + MARGIN, size + MARGIN + LABEL_HEIGHT];
  const columns = Math.min(images.length, Math.max(1, Math.floor(SHEET_WIDTH / stepX)));
  const [width, height] = [MARGIN + columns * stepX, MARGIN + Math.ceil(images.length / columns) * stepY];
  const cells = await Promise.all(
    images.map((image, i) => cell(image, MARGIN + (i % columns) * stepX, MARGIN + Math.floor(i / columns) * stepY, size)),
  );
  fs.writeFileSync(out, renderPng(svg(width, height, [rect(0, 0, width, height, background), cells])));
}

main(process.argv.slice(2)).catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
