// Brush lettering for cut-ins and banners.
import { palette as c } from '../palette.js';
import { linear, place, stroke, svg, text } from '../svg.js';

export const GILT = [c.white, '#ffe9a0', '#f0b030'];
const MARGIN = 0.14;

/** A picture of the words, `size` pixels to a letter, in a row or (`upright`) a column, inside a coloured `rim`. */
export function lettering(words, size, { face = GILT, rim = c.vermilion, upright = false } = {}) {
  const signs = [...words];
  const pitch = size * 0.94;
  const [along, across] = [Math.round(pitch * signs.length + 2 * size * MARGIN), Math.round(size * (1 + 2 * MARGIN))];
  const layer = (paint, width) =>
    signs.map((sign, i) => {
      const offset = size * MARGIN + pitch * (i + 0.5);
      const glyph = text(sign, 0, size * 0.36, size, { ...stroke(paint, size * width), fill: paint });
      return upright ? place(across / 2, offset, glyph) : place(offset, across / 2, glyph);
    });
  const drawing = [layer(c.lacquerDeep, 0.15), layer(rim, 0.1), layer(linear(face), 0.032)];
  return upright ? svg(across, along, drawing, { density: 1 }) : svg(along, across, drawing, { density: 1 });
}
