// Turns SVG into PNG, for the content build and the dev server alike.

import { existsSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { Resvg, renderAsync } from '@resvg/resvg-js';
import { fonts } from './svg.js';

const noto = (style) => ['Regular', 'Bold'].map((weight) => `/usr/share/fonts/opentype/noto/Noto${style}CJK-${weight}.ttc`);
const FONT_FILES = {
  [fonts.sans]: noto('Sans'),
  [fonts.serif]: noto('Serif'),
  [fonts.brush]: ['/usr/share/fonts/truetype/kouzan-mouhitsu/kouzan-mouhitsu.ttf'],
};

function fontFilesFor(svgText) {
  if (!svgText.includes('<text')) return [];
  const files = Object.values(FONT_FILES).flat();
  const missing = files.find((file) => !existsSync(file));
  if (missing) throw new Error(`${missing} is missing: install fonts-noto-cjk and fonts-kouzan-mouhitsu`);
  return files;
}

function optionsFor(svgText, { scale = 1, width } = {}) {
  return {
    fitTo: width ? { mode: 'width', value: width } : { mode: 'zoom', value: scale },
    font: {
      loadSystemFonts: false,
      fontFiles: fontFilesFor(svgText),
      defaultFontFamily: fonts.sans,
      sansSerifFamily: fonts.sans,
      serifFamily: fonts.serif,
    },
    logLevel: 'off',
  };
}

/** PNG bytes of a picture, at its own size unless `size` gives a `scale` or a `width`. */
export function renderPng(svgText, size) {
  return new Resvg(svgText, optionsFor(svgText, size)).render().asPng();
}

/** The same, drawn off the main thread. */
export async function renderPngAsync(svgText, size) {
  return (await renderAsync(svgText, optionsFor(svgText, size))).asPng();
}

/** What decides the pixels besides the SVG: the renderer's version and the font files as they are. */
export function rendererIdentity() {
  const { version } = createRequire(import.meta.url)('@resvg/resvg-js/package.json');
  const fonts = Object.values(FONT_FILES)
    .flat()
    .map((file) => (existsSync(file) ? `${file} ${statSync(file).size} ${statSync(file).mtimeMs}` : file));
  return [version, ...fonts].join('\n');
}
