// The banners of victory and defeat, which are both built in and in bundles. Their pictures are built in.
import { palette as c } from '../palette.js';
import { group, particles, ramp, sprite } from '../template.js';
import { HUES, art, bloom, glint, pale, scatter, shockwave } from './pieces.js';
import { dimming, drift, held, inkStroke, jolt, stamp, whiteOut } from './screen.js';

export const OUTCOME_SECONDS = 5;
const LANDS = 0.55;
// The field and its buttons sink back, so that nothing of them reads through the caption.
const SUNK = 0.55;

const staying = (...contents) => group('Outcome', { at: [0, 0.6], move: { alpha: held(0, OUTCOME_SECONDS, 1, 0.05, 0.3) } }, contents);
const parting = (way, y, scale) =>
  art('Cloud', { at: [0, y], scale, flipX: way < 0, move: { x: [[0, 7 * way], [0.7, 2.3 * way, 'QuintOut'], [OUTCOME_SECONDS, 2.7 * way]] } });

export const victory = () => [
  dimming(OUTCOME_SECONDS, SUNK),
  staying(
    art('Glow', { size: 11, color: HUES.gold, add: true, move: { alpha: held(0.2, OUTCOME_SECONDS, 0.6, 0.4) } }),
    art('Splash', { size: 8.4, color: c.vermilion, move: { scale: ramp(LANDS, LANDS + 0.25, 0.3, 1, 'QuintOut'), alpha: held(LANDS, OUTCOME_SECONDS, 1, 0.03) } }),
    art('Enso', { size: 6.8, color: '#ffd970', move: { rotation: ramp(0.1, 0.9, 200, 0, 'QuintOut'), scale: ramp(0.1, 0.6, 0.4, 1, 'BackOut'), alpha: held(0.1, OUTCOME_SECONDS) } }),
    parting(-1, 2.3, 1), parting(1, -2.1, 1.1),
    shockwave(LANDS, HUES.gold, 14),
    sprite('Theme/Crest', { size: 1.9, at: [0, 2.75], move: { scale: ramp(0.8, 1.1, 0, 1, 'BackOut') } }),
    group('Word', { move: jolt(LANDS, 0.2) }, stamp('Banners/Win', LANDS, OUTCOME_SECONDS)),
    stamp('Banners/WinCaption', 1.2, OUTCOME_SECONDS, { at: [0, -3.7] }),
    [[-2.3, 1], [2.4, 0.9], [0.2, -1.1], [-1.2, 0.2]].map((at, i) => glint(1.1 + 0.8 * i, 2.4, at)),
    scatter('Star', LANDS, 40, { speed: [6, 18], drag: 3, size: [0.3, 0.8], lifetime: [0.9, 1.6], color: pale(HUES.gold), add: true }),
    particles('Theme/Petal', {
      at: [-1, 7], delay: LANDS, duration: OUTCOME_SECONDS, rate: 26, shape: 'Box', box: [10, 0, 0], direction: [0.25, -1, 0], speed: [2.5, 5],
      lifetime: 3.6, size: [0.25, 0.5], rotation: [0, 360], spin: [-200, 200],
    })),
  whiteOut(LANDS, 0.8),
];

export const defeat = () => [dimming(OUTCOME_SECONDS, SUNK), staying(
  drift('Streak', { rate: 70, box: [9, 16, 0], direction: [-0.15, -1, 0], speed: [12, 18], lifetime: 0.4, size: 0.06, stretch: 3, facing: 'Motion', rotation: 0, spin: 0, color: '#a8bce088' }),
  art('Enso', { size: 6.6, color: '#5a6c9c', move: { ...bloom(0, 2, 0.8), alpha: held(0, OUTCOME_SECONDS, 0.6, 0.8) } }),
  inkStroke(0.15, OUTCOME_SECONDS, c.lacquerDeep, [8.8, 3.6], { rotate: -5 }),
  sprite('Banners/Lose', { move: { y: ramp(0.3, 1.2, 2.4, 0, 'BounceOut'), rotation: ramp(1.6, 1.9, 0, -6, 'BounceOut'), alpha: ramp(0.3, 0.6, 0, 1) } }),
  sprite('Banners/LoseCaption', { at: [0, -3.7], move: { alpha: ramp(1.6, 2.3, 0, 1) } }),
  drift('Leaf', { rate: 5, direction: [-0.6, -1, 0], speed: [0.8, 1.8], lifetime: 3, size: [0.3, 0.5], color: '#9c4a34' }))];
