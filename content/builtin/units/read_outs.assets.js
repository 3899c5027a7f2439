// The words that name the outcome of a hit, each on a stroke of its own colour.
import { brushPath, sparkle } from '../../art/ornaments.js';
import { darken, lighten, palette as c } from '../../art/palette.js';
import { fonts, linear, path, place, stroke, svg, text } from '../../art/svg.js';

const WORDS = {
  Critical: ['会心！', '#d8281a'],
  Guard: ['防御', '#2460cc'],
  Survive: ['踏ん張り', '#d97410'],
  Miss: ['見切り', '#4f6478'],
  Revenge: ['逆襲', '#8a1f8c'],
  Steal: ['奪取', '#12877c'],
  LateBenefit: ['後の先', '#4a38b8'],
  Lucky: ['幸運', '#de4a8c'],
};

function word([words, colour], seed) {
  const half = 17 * words.length + 34;
  const face = { fontFamily: fonts.serif, fontWeight: 900 };
  const swash = brushPath([[-half, 5, 34], [-half / 3, 0, 50], [half / 2, -1, 46], [half + 8, -5, 26]], { seed, dryness: 0.2 });
  return svg(230, 64, place(115, 32, [
    path(swash, stroke(c.lacquerDeep, 4)),
    path(swash, { ...stroke(colour, 0.8), fill: linear([lighten(colour, 0.2), darken(colour, 0.1)]) }),
    text(words, 0, 13, 36, { ...face, ...stroke(darken(colour, 0.7), 6) }),
    text(words, 0, 13, 36, { ...face, ...stroke(c.white, 1), fill: linear([c.white, c.white, c.goldLight]) }),
    place(-half + 10, -15, sparkle(13)),
  ]), { density: 2 });
}

export default { images: Object.fromEntries(Object.entries(WORDS).map(([name, look], i) => [`ReadOut/${name}`, word(look, i + 1)])) };
