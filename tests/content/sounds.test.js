import assert from 'node:assert/strict';
import test from 'node:test';
import { LOOP_POINTS } from '../../content/sound/music/arrange.js';
import { measure, samplesIn } from '../../content/sound/synth/signal.js';
import music from '../../content/builtin/sound/music.assets.js';
import builtinEffects from '../../content/builtin/sound/effects.assets.js';
import bundles from '../../content/bundles/sound/effects.bundle.js';
import { compileClip } from '../../tools/content/clips.js';

const WAV_HEADER_BYTES = 44;
const LONG_TRACKS = ['BGM/BGM_007_wars_Master', 'Sounds/bgm_01_mypage_prepro'];
const bundledEffects = Object.assign({}, ...bundles.map(({ clips }) => clips));

async function samplesOf(recipe) {
  const data = (await compileClip(recipe)).bytes.subarray(WAV_HEADER_BYTES);
  return new Float32Array(data.length / 2).map((_, i) => data.readInt16LE(2 * i) / 32768);
}

const excerpt = (samples, from, seconds) => samples.subarray(samplesIn(from), samplesIn(from) + samplesIn(seconds));

test('every effect is heard at once, does not clip and ends without a click', async () => {
  for (const [name, recipe] of Object.entries({ ...bundledEffects, ...builtinEffects.clips })) {
    const samples = await samplesOf(recipe);
    const { peak, rms } = measure(samples);
    assert.ok(peak < 0.95 && rms > 0.03, `${name}: peak ${peak}, rms ${rms}`);
    assert.ok(measure(excerpt(samples, 0, 0.2)).peak > 0.01, `${name} starts late`);
    assert.ok(recipe.loops || Math.abs(samples.at(-1)) < 0.001, `${name} is cut off`);
  }
});

test('the ids that master data and the tutorial use stay with their sounds', () => {
  const named = (id) => bundles.find(({ assetId }) => assetId === id).name;
  assert.deepEqual([40001, 40020, 40072, 40073].map(named), ['jingle_04_war_end', 'se_30_yin_bill', 'se_50_effect_ice', 'se_51_deadly_cutin']);
});

test('no track clips or falls silent', async () => {
  for (const [name, recipe] of Object.entries(music.clips)) {
    const samples = await samplesOf(recipe);
    assert.ok(measure(samples).peak < 0.95, `${name} clips`);
    for (let at = 0; at + 1 < recipe.seconds; at++) assert.ok(measure(excerpt(samples, at, 1)).rms > 0.015, `${name} is silent at ${at} s`);
  }
});

test('the long tracks sound the same at both loop points', async () => {
  for (const name of LONG_TRACKS) {
    const samples = await samplesOf(music.clips[name]);
    const [start, end] = [LOOP_POINTS.start, LOOP_POINTS.end].map((at) => excerpt(samples, at, 0.25));
    assert.equal(end.length, start.length);
    const difference = start.map((sample, i) => sample - end[i]);
    assert.ok(measure(difference).rms < 0.25 * measure(start).rms, name);
  }
});
