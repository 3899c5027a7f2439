// Draws the pictures whose addresses core/pictures.js gives out, each at the exact size the client expects. Those that
// a player's home and a match with the bots show are drawn as the server starts, unless an earlier run drew them.
import * as draw from '../../content/art/figures/pictures.js';
import { rendererIdentity } from '../../content/art/render.js';
import { fingerprintOf } from '../core/fingerprint.js';
import { PictureStore } from '../core/picture_store.js';
import * as pictures from '../core/pictures.js';
import { gear, people, warrior } from '../match/masters.js';

const { byId, cards, decodeLook, defaultLook, generals, items, jobs, partsAt, protections } = pictures;
const FRAME_POSITION = 1030;
const THUMBNAIL = /_thum$/;
const ADDRESS = /^\/images\/([\w-]+)\/([^/]+)\.png$/;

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

/** What draws the picture of that kind and code, or undefined when the kind is unknown. */
const drawingOf = (kind, code) => (KINDS.has(kind) ? () => KINDS.get(kind)(code) : undefined);

/** In the order in which they are shown: a player's home, the room, the start of the match and its cut-ins. */
function expectedAddresses() {
  const here = '';
  const looks = [defaultLook, ...Object.values(people.lineUps).flat().map((jobId) => warrior(jobId).look)];
  const buddies = gear.buddies.map(({ cardId }) => byId(generals, cardId).look);
  return [
    ...Object.values(pictures.layerUrls(here, defaultLook)).filter(Boolean),
    ...jobs.map(({ id }) => pictures.jobUrl(here, id)),
    ...looks.map((look) => pictures.avatarUrl(here, look)),
    ...gear.cards.map(({ id }) => pictures.displayCardUrl(here, id)),
    ...buddies.map((look) => pictures.buddyUrl(here, look)),
    ...looks.map((look) => pictures.profileUrl(here, look)),
  ];
}

export default (server) => {
  const { app, pictureFolder, signal } = server;
  const store = new PictureStore({
    folder: pictureFolder,
    fingerprint: fingerprintOf(new URL(import.meta.url), rendererIdentity()),
  });

  async function send(res, next, address, makeSvg) {
    try {
      res.type('png').send(await store.get(address, makeSvg));
    } catch (error) {
      next(error instanceof RangeError ? undefined : error);
    }
  }

  app.get('/images/:kind/:code.png', ({ path, params: { kind, code } }, res, next) => {
    const makeSvg = drawingOf(kind, code);
    return makeSvg ? send(res, next, path, makeSvg) : next();
  });
  app.get('/test/image', ({ path }, res, next) => send(res, next, path, () => draw.avatar(defaultLook)));

  const expected = expectedAddresses().map((address) => [address, drawingOf(...ADDRESS.exec(address).slice(1))]);
  setImmediate(() => store.prepare(expected, signal));

  /** Draws, one after another in the background, pictures that the player is likely to ask for next. */
  server.foreseePictures = async (addresses) => {
    for (const address of addresses) {
      if (signal?.aborted) return;
      const [, kind, code] = ADDRESS.exec(address) ?? [];
      const makeSvg = kind && drawingOf(kind, code);
      if (makeSvg) await store.get(address, makeSvg).catch(() => {});
    }
  };
};
