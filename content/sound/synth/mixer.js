// Plays a recipe: { seconds, notes: [{ voice, at, gain, ...settings }], reverb, peak, loops }.

import { addInto, measure, samplesIn } from './signal.js';
import { VOICES } from './voices.js';

const COMB_SECONDS = [0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0617];
const DIFFUSER_SECONDS = [0.0126, 0.005, 0.0017];
const HALL_SECONDS = 1.6;
// Room for what still rings at the end of a clip that loops.
const LOOP_TAIL_SECONDS = 5;
// How hard peaks are rounded off, which lets drums be loud without drowning the rest.
const DRIVE = 1.3;

function comb(input, seconds) {
  const delay = samplesIn(seconds);
  const feedback = 0.001 ** (seconds / HALL_SECONDS);
  const output = new Float32Array(input.length);
  for (let i = delay, damped = 0; i < input.length; i++) {
    damped += 0.6 * (output[i - delay] - damped);
    output[i] = input[i - delay] + damped * feedback;
  }
  return output;
}

function diffuse(input, seconds) {
  const delay = samplesIn(seconds);
  const output = input.map((sample) => -0.6 * sample);
  for (let i = delay; i < input.length; i++) output[i] += input[i - delay] + 0.6 * output[i - delay];
  return output;
}

function addReverb(dry, amount) {
  const echoes = COMB_SECONDS.reduce((sum, seconds) => addInto(sum, comb(dry, seconds)), new Float32Array(dry.length));
  addInto(dry, DIFFUSER_SECONDS.reduce(diffuse, echoes), 0, amount / COMB_SECONDS.length);
}

function playNotes(notes, length) {
  const mix = new Float32Array(length);
  // Music repeats its notes, so each different one is synthesised once.
  const played = new Map();
  for (const { voice, at = 0, gain = 1, ...settings } of notes) {
    if (!(voice in VOICES)) throw new Error(`unknown voice "${voice}"`);
    const key = voice + JSON.stringify(settings);
    if (!played.has(key)) {
      const samples = VOICES[voice]({ seed: played.size, ...settings });
      played.set(key, { samples, peak: measure(samples).peak });
    }
    const { samples, peak } = played.get(key);
    addInto(mix, samples, samplesIn(at), gain / peak);
  }
  return mix;
}

function fadeEnd(samples) {
  const fade = Math.min(samplesIn(0.5), samples.length / 4);
  return samples.map((sample, i) => sample * Math.min(1, (samples.length - 1 - i) / fade));
}

/** The samples of a recipe, scaled to its `peak`. What rings past the end of a clip that `loops` is heard at its start. */
export function synthesise({ seconds, notes, reverb = 0.25, peak = 0.7, loops = false }) {
  const length = samplesIn(seconds);
  const mix = playNotes(notes, length + (loops ? samplesIn(LOOP_TAIL_SECONDS) : 0));
  if (reverb > 0) addReverb(mix, reverb);
  const clip = loops ? addInto(mix.slice(0, length), mix.subarray(length)) : fadeEnd(mix);
  const loudest = measure(clip).peak;
  if (!(loudest > 0)) throw new Error('the recipe makes no sound');
  return clip.map((sample) => (peak * Math.tanh((DRIVE * sample) / loudest)) / Math.tanh(DRIVE));
}
