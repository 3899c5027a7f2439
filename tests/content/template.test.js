import assert from 'node:assert/strict';
import { test } from 'node:test';
import { flash, group, looped, played, ramp, sprite } from '../../content/art/template.js';

const tracksOf = (animation) => animation.tracks.map(({ path, channel }) => `${path}:${channel}`);

test('motion goes to the nearest animation above it, by paths that tell twins apart', () => {
  const spark = sprite('Theme/Sparkle', { move: { x: ramp(0, 1, 0, 2) } });
  const wheel = looped(1, group('Wheel', { move: { rotation: ramp(0, 1, 0, 360) } }));
  const root = played('anime_1', 1, group('Root', {}, group('Pair', { move: { alpha: flash(0, 1) } }, spark, spark), wheel));
  assert.deepEqual(tracksOf(root.components[0].animations[0]), ['Pair:Alpha', 'Pair/Sparkle:X', 'Pair/Sparkle#2:X']);
  assert.deepEqual(tracksOf(root.children[1].components[0].states[0]), [':Rotation']);
  assert.deepEqual(root.children[0].components, [{ type: 'CanvasGroup' }]);
});

test('a misspelt option or channel stops the build', () => {
  assert.throws(() => group('Root', { position: [0, 1] }), /no option "position"/);
  assert.throws(() => looped(1, group('Root', { move: { opacity: flash(0, 1) } })), /no channel "opacity"/);
});
