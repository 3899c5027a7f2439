// The building blocks of every voice: buffers, envelopes, oscillators and filters.

import { random } from '../../random.js';

export const SAMPLE_RATE = 22050;
export const TAU = 2 * Math.PI;
// Partials above this would fold back as noise.
export const HIGHEST_HERTZ = 0.45 * SAMPLE_RATE;

export const samplesIn = (seconds) => Math.round(seconds * SAMPLE_RATE);

/** A buffer filled by `sample(time, progress)`, where progress runs from 0 to 1. Its end is faded against clicks. */
export function generate(seconds, sample) {
  const buffer = new Float32Array(samplesIn(seconds));
  const fade = samplesIn(0.008);
  for (let i = 0; i < buffer.length; i++) {
    buffer[i] = sample(i / SAMPLE_RATE, i / buffer.length) * Math.min(1, (buffer.length - i) / fade);
  }
  return buffer;
}

export const decay = (time, timeConstant) => Math.exp(-time / timeConstant);
export const rise = (time, seconds) => Math.max(0, Math.min(1, time / seconds));
export const glide = (from, to, progress) => from * (to / from) ** progress;

/** Rises from 0 to 1 at progress `crest`, and falls to 0 again. */
export function swell(progress, crest) {
  return (progress < crest ? progress / crest : (1 - progress) / (1 - crest)) ** 2;
}

/** Returns a function that advances by one sample at the given frequency and tells the phase in radians. */
export function oscillator() {
  let phase = 0;
  return (hertz) => (phase += (TAU * hertz) / SAMPLE_RATE);
}

export function whiteNoise(seed) {
  const next = random(seed);
  return () => next(-1, 1);
}

/** A state-variable filter whose frequency may change with every sample; `output` is "low" or "band". */
export function resonator(output, resonance) {
  const damping = 1 / resonance;
  let [bandState, lowState, tunedTo, gain] = [0, 0, 0, 0];
  return (input, hertz) => {
    if (hertz !== tunedTo) {
      tunedTo = hertz;
      gain = Math.tan((Math.PI * Math.min(hertz, HIGHEST_HERTZ)) / SAMPLE_RATE);
    }
    const band = (bandState + gain * (input - lowState)) / (1 + gain * (gain + damping));
    const low = lowState + gain * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    return output === 'low' ? low : band * damping;
  };
}

/** A struck body: decaying sines given as [hertz, level, time constant]. */
export function struck(seconds, partials) {
  const sum = new Float32Array(samplesIn(seconds));
  for (const [hertz, level, timeConstant] of partials.filter(([frequency]) => frequency < HIGHEST_HERTZ)) {
    const step = (TAU * hertz) / SAMPLE_RATE;
    const loss = decay(1 / SAMPLE_RATE, timeConstant);
    const [cos, sin] = [loss * Math.cos(step), loss * Math.sin(step)];
    for (let i = 0, x = level, y = 0; i < sum.length; i++) {
      sum[i] += y;
      const turned = x * cos - y * sin;
      y = x * sin + y * cos;
      x = turned;
    }
  }
  return sum.map((sample, i) => sample * Math.min(1, (4 * (sum.length - i)) / sum.length));
}

/** Adds `source` to `target` from sample `offset` on, as far as it fits. */
export function addInto(target, source, offset = 0, gain = 1) {
  const count = Math.min(source.length, target.length - offset);
  for (let i = 0; i < count; i++) target[offset + i] += source[i] * gain;
  return target;
}

export function measure(samples) {
  let [peak, energy] = [0, 0];
  for (const sample of samples) {
    peak = Math.max(peak, Math.abs(sample));
    energy += sample * sample;
  }
  return { peak, rms: Math.sqrt(energy / samples.length) };
}
