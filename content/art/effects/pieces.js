// The small motions of which effects are made. Lengths are in units and `t` is the second at which one begins.
import { darken, lighten } from '../palette.js';
import { flash, group, particles, ramp, sprite } from '../template.js';

export const HUES = Object.freeze({
  steel: '#4f9dff', fire: '#ff5a14', gold: '#ffb81e', leaf: '#3ddc6a', wind: '#27d3b0', ice: '#58c8ff', water: '#2a7bff',
  thunder: '#a566ff', shadow: '#7a35d6', blood: '#e3122c', sakura: '#ff7fae', poison: '#a63ad0', dust: '#dcc9a2',
});
export const WHITE = '#ffffff';
export const CAMERA_PITCH = 58.6;

export const art = (name, options, ...contents) => sprite(`Effects/${name}`, options, ...contents);
export const spray = (name, options) => particles(`Effects/${name}`, options);
export const pale = (hue) => lighten(hue, 0.65);
export const deep = (hue) => darken(hue, 0.72);

/** A picture in its colour with a white-hot heart. Light alone would not show against a bright field. */
export const hot = (name, hue, { size, heart = 0.7, ...options }) =>
  group(name, options,
    art(name, { size, color: hue }),
    art(name, { size, scale: heart, color: pale(hue), add: true }));

/** Grows quickly and fades. */
export const bloom = (t, length, from = 0.3, to = 1, peak = 1) => ({
  scale: ramp(t, t + length, from, to, 'QuintOut'),
  alpha: flash(t, t + length, { peak, rise: 0.1, fall: 0.6 }),
});

export const glow = (t, hue, size, length = 0.45) => art('Glow', { size, color: hue, add: true, move: bloom(t, length, 0.6) });
export const impact = (t, hue, size, at) => hot('Burst', hue, { size, at, move: bloom(t, 0.32) });
export const glint = (t, size, at) =>
  art('Star', { size, at, add: true, move: { ...bloom(t, 0.35), rotation: ramp(t, t + 0.35, -20, 25) } });
export const shockwave = (t, hue, size, options) =>
  art('Ring', { size, color: lighten(hue, 0.35), move: bloom(t, 0.5, 0.15), ...options });

/** A straight cut through the middle. */
export const cut = (t, hue, length, rotate, at) =>
  hot('Streak', hue, {
    size: [length / 6, length], rotate, at, heart: [0.55, 1],
    move: { scaleY: ramp(t, t + 0.12, 0.1, 1, 'QuadOut'), scaleX: ramp(t + 0.1, t + 0.4, 1.3, 0.1), alpha: flash(t, t + 0.4, { rise: 0.05 }) },
  });

/** The arc of a swing. */
export const swing = (t, hue, width, rotate) =>
  hot('Slash', hue, {
    size: [width, width / 2], heart: 0.96,
    move: { ...bloom(t, 0.38, 0.75), rotation: ramp(t, t + 0.38, rotate + 70, rotate - 10, 'QuintOut') },
  });

export const pillar = (t, hue, width, height, length, at) =>
  hot('Pillar', hue, {
    size: [width, height], at, heart: [0.55, 1],
    move: { scaleY: ramp(t, t + 0.25, 0.2, 1, 'QuadOut'), scaleX: ramp(t + length / 2, t + length, 1, 0.2), alpha: flash(t, t + length, { peak: 0.75 }) },
  });

/** A turning picture that seems to lie on the ground. */
export const whirl = (name, t, hue, size, length, { at, turn = 120, squash = 0.55 } = {}) =>
  group(name, { at, scale: [1, squash] },
    hot(name, hue, { size, heart: 1, move: { ...bloom(t, length, 0.4), rotation: ramp(t, t + length, 0, -turn) } }));

/** Things thrown out from the middle. */
export const scatter = (name, t, count, options) =>
  spray(name, {
    delay: t, burst: count, shape: 'Disc', radius: 0.15, speed: [2, 4.5], drag: 4, lifetime: [0.4, 0.6],
    rotation: [0, 360], spin: [-300, 300], alphaOverLife: [1, 1, 1, 0], ...options,
  });

export const sparks = (t, hue, count = 12) =>
  scatter('Streak', t, count, {
    facing: 'Motion', rotation: 0, spin: 0, speed: [4, 8], drag: 6, lifetime: [0.25, 0.45], size: [0.1, 0.16], stretch: 0.45,
    sizeOverLife: [1, 0.3], colorOverLife: [WHITE, pale(hue), hue],
  });

/** Things that rise from around the feet for `duration`. */
export const rising = (name, t, duration, rate, options) =>
  spray(name, {
    delay: t, duration, rate, shape: 'Box', box: [1, 0.3, 0], direction: [0, 1, 0], speed: [1, 2.2], lifetime: [0.35, 0.55], ...options,
  });

export const twinkles = (t, hue, duration, options) =>
  rising('Star', t, duration, 34, { size: [0.2, 0.42], sizeOverLife: [0.4, 1, 0.3], colorOverLife: [WHITE, pale(hue), hue], ...options });

export const flames = (t, hue, duration, options) =>
  rising('Flame', t, duration, 44, {
    size: [0.45, 0.8], box: [0.8, 0.25, 0], sizeOverLife: [0.6, 1, 0.8, 0.25], rotation: [-12, 12],
    colorOverLife: [hue === HUES.fire ? '#ffe66b' : pale(hue), hue, darken(hue, 0.3)], ...options,
  });

export const puffs = (t, colour, count, options) =>
  scatter('Smoke', t, count, {
    color: colour, speed: [1.2, 2.6], size: [0.5, 0.85], spin: [-50, 50], rotation: [-30, 30], sizeOverLife: [0.5, 1, 1.1], ...options,
  });

export const rubble = (t, count, options) =>
  scatter('Rock', t, count, {
    direction: [0, 1, 0], spread: 65, speed: [3, 6], drag: 0.5, gravity: [0, -15, 0], size: [0.14, 0.36], lifetime: [0.5, 0.7], ...options,
  });
