// Fills shared by the theme's pictures.

import { palette as c } from '../../art/palette.js';
import { linear } from '../../art/svg.js';

export const lacquer = linear([c.lacquerLight, c.lacquer, c.lacquerDeep]);
export const vermilion = linear([c.vermilionLight, [0.45, c.vermilion], c.vermilionDeep]);
export const washi = linear([c.washiLight, c.washi, '#e6d6b0']);

/** The reflection on the upper half of a polished surface. */
export const sheen = (opacity) => linear([[0, c.white, opacity], [0.46, c.white, opacity / 3], [0.5, c.white, 0]]);
