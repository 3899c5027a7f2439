// Draws the pictures whose addresses core/pictures.js gives out, each at the exact size the client expects.
import * as draw from '../../content/art/figures/pictures.js';
import { renderPngAsync } from '../../content/art/render.js';
import { byId, cards, decodeLook, defaultLook, generals, items, partsAt, protections } from '../core/pictures.js';

const KEPT_PICTURES = 600;
const FRAME_POSITION = 1030;
const THUMBNAIL = /_thum$/;

// From the last part of an address to an SVG document. A code that names nothing throws a RangeError.
const KINDS = new Map(
  Object.entries({
    avatar: (code) => draw.avatar(decodeLook(code)),
    profile: (code) => draw.portrait(decodeLook(code), 150),
    buddy: (code) => draw.buddy(decodeLook(code)),
    story: (code) => draw.storyFigure(decodeLook(code)),
    figure: (code) => draw.figureLayer(decodeLook(code)),
    background: (code) => draw.backgroundLayer(decodeLook(code)),
    frame: (code) => draw.frameLayer(byId(partsAt(FRAME_POSITION), code)),
    part: (code) => draw.partTile(...code.split('-').map(Number)),
    item: (code) => draw.itemTile(byId(items, code)),
    bundle: (code) => {
      const [id, count] = code.split('x');
      if (!/^[1-9][0-9]*$/.test(count ?? '')) throw new RangeError(`no bundle of ${count}`);
      return draw.bundleTile(byId(items, id), Number(count));
    },
    card: (code) => (THUMBNAIL.test(code) ? draw.cardThumbnail : draw.displayCard)(byId(cards, code.replace(THUMBNAIL, ''))),
    'card-button': (code) => draw.cardTile(byId(cards, code)),
    general: (code) => draw.portrait(byId(generals, code).look, 240),
    protection: (code) => draw.protectionIcon(byId(protections, code)),
    job: (code) => draw.jobIcon(code),
  }),
);

export default ({ app }) => {
  // Holds promises, so that requests for a picture that is still being drawn share the work.
  const kept = new Map();

  async function send(res, next, key, makeSvg) {
    try {
      if (!kept.has(key)) kept.set(key, renderPngAsync(makeSvg()));
      const png = kept.get(key);
      if (kept.size > KEPT_PICTURES) kept.delete(kept.keys().next().value);
      res.type('png').send(await png);
    } catch (error) {
      kept.delete(key);
      next(error instanceof RangeError ? undefined : error);
    }
  }

  app.get('/images/:kind/:code.png', ({ path, params: { kind, code } }, res, next) =>
    KINDS.has(kind) ? send(res, next, path, () => KINDS.get(kind)(code)) : next(),
  );
  app.get('/test/image', ({ path }, res, next) => send(res, next, path, () => draw.avatar(defaultLook)));
};
