// The vocabulary of templates: object trees, their motion and their particles. docs/content.md has the fields.

// An object's motion travels with it, unseen by JSON, until a player or an animator above it collects it.
const MOTION = Symbol('motion');
const CHANNELS = ['x', 'y', 'z', 'scale', 'scaleX', 'scaleY', 'rotation', 'red', 'green', 'blue', 'alpha', 'active'];
const OBJECT_OPTIONS = ['name', 'at', 'rotate', 'scale', 'active', 'tag', 'layer', 'rect', 'move'];
const VISUALS = ['SpriteRenderer', 'ParticleSystem', 'LineRenderer', 'Image', 'Text'];

const isComponent = (item) => 'type' in item;
const capitalised = (word) => word[0].toUpperCase() + word.slice(1);
const lastStep = (path) => path.split('/').at(-1);

/** A component by its registered name. A reference to an object is its path: 'Child/Part', '' or '..'. */
export const component = (type, fields = {}) => ({ type, ...fields });

// Tracks find their objects by name, so siblings need different ones.
function withDistinctNames(children) {
  const counts = new Map();
  return children.map((child) => {
    counts.set(child.name, (counts.get(child.name) ?? 0) + 1);
    return counts.get(child.name) === 1 ? child : { ...child, name: `${child.name}#${counts.get(child.name)}` };
  });
}

/** An object. `contents` are its components and children, in lists or not; false and undefined are skipped. */
export function group(name, options = {}, ...contents) {
  const unknown = Object.keys(options).find((key) => !OBJECT_OPTIONS.includes(key));
  if (unknown) throw new Error(`"${name}": an object has no option "${unknown}"`);
  const { at, rotate, scale, active, tag, layer, rect, move } = options;
  const items = contents.flat(Infinity).filter(Boolean);
  const components = items.filter(isComponent);
  const children = withDistinctNames(items.filter((item) => !isComponent(item)));
  if (move?.alpha && (children.length > 0 || components.length === 0)) components.push(component('CanvasGroup'));
  return {
    name, active, tag, layer, rect, components, children,
    position: at,
    rotation: typeof rotate === 'number' ? [0, 0, rotate] : rotate,
    scale: typeof scale === 'number' ? [scale, scale] : scale,
    [MOTION]: move,
  };
}

// Splits the options into the object's and the component's.
function visual(type, defaultName, { add, order, ...options }, contents) {
  const entries = Object.entries(options);
  const own = Object.fromEntries(entries.filter(([key]) => OBJECT_OPTIONS.includes(key)));
  const fields = Object.fromEntries(entries.filter(([key]) => !OBJECT_OPTIONS.includes(key)));
  const shown = component(type, { blend: add ? 'Additive' : undefined, sortOrder: order, ...fields });
  return group(own.name ?? defaultName, own, shown, contents);
}

// A widget is placed by its rectangle.
const boxed = ({ at, box, ...options }) => (box ? { rect: { position: at, sizeDelta: box }, ...options } : { at, ...options });

/** A picture of the bundle, or a built-in one such as 'Theme/Glow'. */
export const sprite = (picture, options = {}, ...contents) =>
  visual('SpriteRenderer', lastStep(picture), { sprite: picture, ...options }, contents);

/** `burst: n` is that many at the start. They fade in and out unless `alphaOverLife` says otherwise. */
export const particles = (picture, { burst, ...options } = {}, ...contents) =>
  visual('ParticleSystem', lastStep(picture), {
    sprite: picture, bursts: burst ? [[0, burst]] : undefined, alphaOverLife: [0, 1, 1, 1, 0.6, 0], ...options,
  }, contents);

export const line = (points, options = {}) => visual('LineRenderer', 'Line', { points, ...options }, []);

/** Widgets; `box` is [width, height]. */
export const image = (picture, options = {}, ...contents) =>
  visual('Image', lastStep(picture), { sprite: picture, ...boxed(options) }, contents);
export const label = (text, options = {}) => visual('Text', 'Label', { text, ...boxed({ box: [600, 100], ...options }) }, []);

/** The `rect` of a widget that fills its parent. */
export const SPAN = { anchorMin: 0, anchorMax: 1, sizeDelta: 0 };
/** The `rotate` that lays a sprite on the ground. */
export const FLAT = [90, 0, 0];

// --- Keys: lists of [time, value, ease of the way there], which may be joined with `...`.

export const ramp = (start, end, from, to, ease = 'Linear') => [[start, from], [end, to, ease]];
/** Up from 0 to `peak` and down again; `rise` and `fall` are fractions of the time. */
export function flash(start, end, { peak = 1, rise = 0.2, fall = 0.5 } = {}) {
  const span = end - start;
  return [[start, 0], [start + span * rise, peak, 'QuadOut'], [end - span * fall, peak], [end, 0, 'QuadIn']];
}
/** 1 between the two times, else 0. */
export const during = (start, end) => [[Math.min(0, start), 0], [start, 1, 'Step'], [end, 0, 'Step']];
/** There and back, `count` times. */
export const sway = (start, end, from, to, count = 1) =>
  Array.from({ length: count * 2 + 1 }, (_, i) => [start + ((end - start) * i) / (count * 2), i % 2 ? to : from, 'SineInOut']);

/** Sprites that are shown one after the other. */
export function flipbook(pictures, start, end, options = {}) {
  const timeOf = (index) => start + ((end - start) * index) / pictures.length;
  return pictures.map((picture, i) => sprite(picture, { ...options, move: { active: during(timeOf(i), timeOf(i + 1)) } }));
}

// --- What makes a tree move.

function tracksOf(object, path) {
  const own = Object.entries(object[MOTION] ?? {}).map(([channel, keys]) => {
    if (!CHANNELS.includes(channel)) throw new Error(`"${object.name}": there is no channel "${channel}"`);
    return { path, channel: capitalised(channel), keys };
  });
  return [...own, ...object.children.flatMap((child) => tracksOf(child, path ? `${path}/${child.name}` : child.name))];
}

const stilled = (object) => ({ ...object, [MOTION]: undefined, children: object.children.map(stilled) });

/** The motion in the tree as an animation, for a state or a component written by hand. */
export const animationOf = (name, length, root, fields = {}) => ({ name, length, tracks: tracksOf(root, ''), ...fields });

/** The object with more components. */
export const fitted = (root, ...components) => ({ ...root, components: [...root.components, ...components] });

/** With a SpriteAnimationPlayer, which the game starts unless `fields` say `play`. */
export const played = (name, length, root, fields = {}) =>
  fitted(stilled(root), component('SpriteAnimationPlayer', { animations: [animationOf(name, length, root)], ...fields }));

/** With an Animator, which starts whenever the object is shown. `fields` are the animation's: `loops`, `events`, `name`. */
export const animated = (length, root, fields = {}) =>
  fitted(stilled(root), component('Animator', { states: [animationOf('Play', length, root, fields)] }));

export const looped = (length, root) => animated(length, root, { loops: true });

/** Plays once, by itself, and is then removed. */
export const selfRemoving = (length, root) =>
  fitted(animated(length, root, { events: [{ time: length, message: 'OnEndAnimation' }] }), component('AnimationRemover'));

/** Gives the tree's visuals rising sort orders from `first`, so that they overlap as they are written from any angle. */
export function stacked(first, root) {
  let next = first;
  const ordered = (item) => (VISUALS.includes(item.type) ? { ...item, sortOrder: item.sortOrder ?? next++ } : item);
  const visit = (object) => ({ ...object, components: object.components.map(ordered), children: object.children.map(visit) });
  return visit(root);
}
