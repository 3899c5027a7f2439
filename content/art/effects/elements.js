// One blow of each element, about 2.5 units across and over within ELEMENT_SECONDS of `t`. On the field they are shown at
// this size; a cut-in ends with the same, enlarged.
import { times } from '../svg.js';
import { flash, ramp } from '../template.js';
import {
  HUES, WHITE, art, bloom, cut, flames, glint, glow, hot, impact, pale, pillar, puffs, rising, rubble, scatter, shockwave, sparks,
  spray, swing, twinkles, whirl,
} from './pieces.js';

export const ELEMENT_SECONDS = 0.9;
/** Where a figure's feet are, from the middle of an effect on it. */
export const FEET = [0, -0.5];

export const blow = (t, hue = HUES.gold) => [shockwave(t, hue, 2), impact(t, hue, 1.9), sparks(t, hue)];

export const blade = (t, hue = HUES.steel) => [swing(t, hue, 2.3, 35), cut(t + 0.06, hue, 2.8, -48), sparks(t + 0.08, hue), glint(t + 0.08, 1.3)];

export const crossCut = (t, hue = HUES.steel) => [
  glow(t, hue, 2.6), cut(t, hue, 3.2, -45), cut(t + 0.1, hue, 3.2, 45), swing(t + 0.18, hue, 2.6, 190), sparks(t + 0.12, hue, 18), glint(t + 0.2, 1.7),
];

export const flurry = (t, hue = HUES.steel) => [
  glow(t, hue, 2.6, 0.7), times(6, (i) => cut(t + 0.06 * i, hue, 3.6, 67 * i - 50, [0.2 * Math.sin(i * 2), 0.45 * Math.cos(i * 2.6)])), sparks(t + 0.3, hue, 20),
];

export const thrust = (t, hue = HUES.gold) => [
  [[0.25, -82], [-0.2, -97], [0, -90]].map(([y, angle], i) => cut(t + 0.07 * i, hue, 2.2 + 0.5 * i, angle, [0, y])),
  times(2, (i) => shockwave(t + 0.12 + 0.07 * i, hue, [0.6 + 0.3 * i, 1.4 + 0.6 * i], { at: [0.5 * i, 0] })),
  impact(t + 0.14, hue, 1.2), sparks(t + 0.14, hue),
];

export const shot = (t, hue = HUES.leaf) => [
  art('Arrow', { size: [0.26, 2], rotate: -125, move: { x: ramp(t, t + 0.1, -2.4, -0.7), y: ramp(t, t + 0.1, 1.7, 0.5), alpha: flash(t, t + 0.45, { rise: 0.05 }) } }),
  blow(t + 0.1, hue),
];

export const volley = (t, hue = HUES.wind) => [
  whirl('Swirl', t + 0.1, hue, 2.2, 0.6, { at: FEET, turn: 300 }),
  spray('Arrow', {
    at: [-0.9, 2.4], delay: t, duration: 0.4, rate: 36, shape: 'Box', box: [1.8, 0.5, 0], direction: [0.35, -1, 0], speed: 11, lifetime: 0.26, size: 0.17, facing: 'Motion',
  }),
  [[-0.4, -0.2], [0.4, 0.1], [0, -0.4]].map((at, i) => impact(t + 0.2 + 0.11 * i, hue, 1.1, at)),
];

export const charms = (t, hue = HUES.sakura) => [
  glow(t, hue, 2.2), whirl('Seal', t, hue, 1.9, 0.7, { squash: 1 }),
  scatter('Charm', t, 6, { shape: 'Ring', radius: 0.3, speed: 3, orbit: 220, size: 0.2, facing: 'Motion', rotation: 0, spin: 0, lifetime: 0.65 }), glint(t + 0.05, 1.5),
];

export const blessing = (t, hue = HUES.gold) => [
  whirl('Seal', t, hue, 2, 0.85, { at: FEET }), pillar(t, hue, 1.7, 2.6, 0.8, FEET), twinkles(t, hue, 0.35, { at: FEET, speed: [1.5, 3.5] }),
  scatter('Feather', t + 0.1, 7, { at: [0, 0.5], size: 0.16, gravity: [0, -2, 0], lifetime: 0.75 }),
];

export const healing = (t, hue = HUES.leaf) => [
  pillar(t, hue, 1.5, 2.1, 0.8, FEET),
  times(3, (i) => art('Ring', {
    size: [1.5, 0.6], color: pale(hue), move: { y: ramp(t + 0.13 * i, t + 0.6 + 0.13 * i, FEET[1], 0.9, 'QuadOut'), alpha: flash(t + 0.13 * i, t + 0.6 + 0.13 * i) },
  })),
  twinkles(t, hue, 0.35, { at: FEET, speed: [1.5, 3] }),
];

export const stars = (t, hue = HUES.shadow) => [
  puffs(t + 0.12, hue, 5),
  [[-2, 1.2], [2, 0.8], [-1.6, -1.3]].map(([x, y], i) => {
    const [start, end] = [t + 0.07 * i, t + 0.07 * i + 0.36];
    return [
      cut(start + 0.1, hue, 2.6, (Math.atan2(x, -y) * 180) / Math.PI),
      art('Shuriken', { size: 0.7, move: { x: ramp(start, end, x, -x * 0.7), y: ramp(start, end, y, -y * 0.7), rotation: ramp(start, end, 0, 620), alpha: flash(start, end, { fall: 0.2 }) } }),
    ];
  }),
  sparks(t + 0.18, hue),
];

export const fist = (t, hue = HUES.fire) => [
  impact(t, HUES.gold, 1.2, [-0.35, 0.3]), impact(t + 0.08, HUES.gold, 1.2, [0.35, -0.15]), blow(t + 0.17, hue), shockwave(t + 0.24, WHITE, 2.7),
];

export const quake = (t, hue = HUES.gold) => [puffs(t + 0.1, HUES.dust, 8, { at: FEET }), fist(t, hue), rubble(t + 0.17, 12, { at: FEET })];

export const fire = (t, hue = HUES.fire) => [
  glow(t, hue, 2.8, 0.8), shockwave(t, hue, [2.2, 1.2], { at: FEET }), flames(t, hue, 0.35, { at: [0, -0.3], burst: 5, speed: [1.2, 3.4] }),
  flames(t, HUES.gold, 0.35, { at: [0, -0.3], add: true, rate: 20, size: [0.3, 0.55] }), sparks(t + 0.05, hue),
];

export const blast = (t, hue = HUES.fire) => [
  puffs(t + 0.15, '#4a3230', 9, { speed: [2.5, 4] }), fire(t, hue),
  scatter('Flame', t, 14, { facing: 'Motion', rotation: 0, spin: 0, speed: [4, 6], size: [0.5, 0.8], colorOverLife: ['#fff2a0', hue, HUES.blood] }), impact(t, HUES.gold, 2.6),
];

export const frost = (t, hue = HUES.ice) => [
  glow(t, hue, 2.6, 0.8), shockwave(t, hue, [2.3, 1.2], { at: FEET }),
  [[0, 1.75], [-24, 1.3], [26, 1.4], [-52, 0.9], [55, 0.85]].map(([angle, height], i) =>
    art('Shard', {
      size: [height / 3, height], at: [-angle / 170, FEET[1] - 0.03 * i], rotate: angle,
      move: { scaleY: ramp(t + 0.03 * i, t + 0.03 * i + 0.14, 0, 1, 'BackOut'), alpha: flash(t, t + 0.65, { peak: 0.92, rise: 0.05, fall: 0.25 }) },
    })),
  glint(t + 0.18, 1.2, [0, 1.1]), scatter('Shard', t + 0.5, 12, { size: [0.07, 0.15], radius: 0.5, lifetime: 0.35, gravity: [0, -6, 0] }),
];

export const gale = (t, hue = HUES.wind) => [
  times(4, (i) => whirl('Swirl', t + 0.06 * i, hue, 1.3 + 0.4 * i, 0.65, { at: [0, 0.42 * i - 0.5], turn: 620, squash: 0.42 })),
  rising('Leaf', t, 0.3, 40, { at: FEET, shape: 'GroundRing', radius: 0.8, orbit: 600, speed: [2, 4], size: [0.16, 0.28], spin: 400, color: '#f08a2a' }),
];

export const thunder = (t, hue = HUES.thunder) => [
  glow(t, hue, 3, 0.7),
  [[0, 1], [-0.5, -1], [0.55, 1]].map(([x, way], i) =>
    hot('Bolt', hue, { size: [1.2, 3.2], heart: [0.9, 1], at: [x, FEET[1]], scale: [way, 1], rotate: x * 18, move: { alpha: flash(t + 0.12 * i, t + 0.12 * i + 0.28, { rise: 0.05 }) } })),
  shockwave(t + 0.05, hue, [2.6, 1.3], { at: FEET }), impact(t + 0.25, hue, 1.8, FEET), sparks(t + 0.25, hue, 16),
];

export const water = (t, hue = HUES.water) => [
  whirl('Swirl', t, hue, 3, 0.85, { turn: 520, squash: 1 }),
  [1, -1].map((way, i) => art('Wave', {
    size: [2, 1.25], flipX: way < 0,
    move: { x: ramp(t, t + 0.7, -1.5 * way, -0.3 * way, 'QuadOut'), y: ramp(t, t + 0.7, -1 - 0.2 * i, -0.3 - 0.2 * i, 'QuadOut'), alpha: flash(t, t + 0.8) },
  })),
  scatter('Drop', t + 0.25, 18, { facing: 'Motion', rotation: 0, spin: 0, size: [0.07, 0.14], color: pale(hue), speed: [3, 6] }),
];

export const bloodCut = (t, hue = HUES.blood) => [
  art('Splash', { size: 2.6, color: hue, move: bloom(t + 0.12, 0.7) }), crossCut(t, hue),
];

export const dive = (t, hue = HUES.gold) => [
  cut(t, hue, 4.5, 172, [-0.1, 1]), shockwave(t + 0.1, hue, [3, 1.4], { at: FEET }), impact(t + 0.1, hue, 2.3, FEET),
  scatter('Feather', t + 0.1, 16, { at: FEET, size: [0.12, 0.2], speed: [3, 7], lifetime: 0.75 }), rubble(t + 0.1, 8, { at: FEET }),
];

export const claws = (t, hue = HUES.gold) => [
  glow(t, hue, 3), [-32, 32].map((angle, swipe) => times(3, (i) => cut(t + 0.18 * swipe + 0.02 * i, hue, 3.4, angle, [0.32 * (i - 1), 0]))), sparks(t + 0.2, hue, 20),
];

export const cranes = (t, hue = HUES.sakura) => [
  whirl('Swirl', t, hue, 3, 0.8, { turn: 300, squash: 1 }),
  spray('Crane', {
    at: [-1.5, -1], delay: t, duration: 0.35, rate: 70, shape: 'Box', box: [0.6, 3, 0], direction: [1, 0.55, 0], speed: [5, 8], lifetime: 0.5, size: [0.25, 0.6], rotation: [5, 30],
  }),
];

export const miasma = (t, hue = HUES.poison) => [
  whirl('Splash', t, hue, 1.9, 0.8, { at: FEET, turn: 0 }), rising('Smoke', t, 0.35, 22, { at: FEET, color: hue, size: [0.4, 0.7], sizeOverLife: [0.5, 1, 1.1] }),
  rising('Ring', t, 0.35, 30, { at: FEET, color: '#b6f25a', size: [0.1, 0.28], speed: [1.5, 3] }),
];
