// The addresses of the pictures that routes/images.js draws, and the catalogue of what can be drawn.
import { defaultLook } from '../../content/art/figures/cast.js';
import { positions, wear } from '../../content/art/figures/parts.js';

export * from '../../content/art/figures/cast.js';
export * from '../../content/art/figures/parts.js';

const SEXES = ['male', 'female'];

/** What an account wears: the starting outfit until its `look` has been set. */
export const lookOf = (account) => (account.look.sex ? account.look : defaultLook);

function encodeLook(look) {
  const worn = positions.filter(({ slot }) => look[slot]);
  return [look.sex ?? SEXES[0], ...worn.map(({ id, slot }) => `${id}.${look[slot].id}.${look[slot].colorId ?? 0}`)].join('-');
}

/** The look that an address names; throws a RangeError when it names none. */
export function decodeLook(code) {
  const [sex, ...worn] = code.split('-');
  if (!SEXES.includes(sex)) throw new RangeError(`unknown sex ${sex}`);
  return worn.reduce((look, entry) => wear(look, ...entry.split('.')), { sex });
}

/** What the replies call `resource_url`: the `...Path` helpers give what follows it. */
export const resourceUrl = (origin) => `${origin}/images/`;
export const partPath = (id, colorId = 0) => `part/${id}-${colorId}.png`;
export const cardPath = (id) => `card/${id}_thum.png`;
export const itemPath = (id) => `item/${id}.png`;

const url = (origin, kind, code) => `${resourceUrl(origin)}${kind}/${code}.png`;
const lookUrl = (kind) => (origin, look) => url(origin, kind, encodeLook(look));

export const avatarUrl = lookUrl('avatar');
export const profileUrl = lookUrl('profile');
export const buddyUrl = lookUrl('buddy');
export const storyUrl = lookUrl('story');

/** The three stacked layers of a look, under the names that replies give them. No frame is the empty text. */
export const layerUrls = (origin, look) => ({
  avatar_url: url(origin, 'figure', encodeLook({ ...look, background: null, frame: null })),
  bg_url: url(origin, 'background', encodeLook({ background: look.background })),
  frame_url: look.frame ? url(origin, 'frame', look.frame.id) : '',
});

export const partUrl = (origin, id, colorId) => resourceUrl(origin) + partPath(id, colorId);
export const itemUrl = (origin, id) => resourceUrl(origin) + itemPath(id);
/** A bundle of `count` of one item. */
export const bundleUrl = (origin, id, count) => url(origin, 'bundle', `${id}x${count}`);
export const cardUrl = (origin, id) => resourceUrl(origin) + cardPath(id);
export const displayCardUrl = (origin, id) => url(origin, 'card', id);
export const cardButtonUrl = (origin, id) => url(origin, 'card-button', id);
export const generalUrl = (origin, id) => url(origin, 'general', id);
export const protectionUrl = (origin, id) => url(origin, 'protection', id);
export const jobUrl = (origin, id) => url(origin, 'job', id);
