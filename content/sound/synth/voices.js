// The instruments and noises. Each takes a note's settings and returns its samples; the mixer evens out their peaks.

import { random } from '../../random.js';
import {
  HIGHEST_HERTZ, addInto, decay, generate, glide, oscillator, resonator, rise, struck, swell, TAU, whiteNoise,
} from './signal.js';

/** The short burst of noise with which a stick, a pick or an edge meets its target. */
function contact(hertz, timeConstant, seed) {
  const [noise, band] = [whiteNoise(seed), resonator('band', 0.9)];
  return generate(timeConstant * 7, (t) => band(noise(), hertz) * decay(t, timeConstant));
}

/** A drum skin whose pitch falls by `bend` as it relaxes. */
function membrane({ hertz, seconds, bend, slap, seed }) {
  const phase = oscillator();
  const body = generate(seconds, (t) => {
    const p = phase(hertz * (1 + bend * decay(t, 0.03)));
    const overtones = 0.55 * Math.sin(1.59 * p) + 0.45 * Math.sin(2.3 * p) + 0.3 * Math.sin(3.6 * p);
    return Math.sin(p) * decay(t, seconds / 5) + overtones * decay(t, seconds / 11);
  });
  return addInto(body, contact(Math.min(hertz * 9, 2600), 0.012, seed), 0, slap);
}

/** A string plucked at `point` of its length; higher harmonics die sooner. */
function plucked({ hertz, ring, point, brightness, pick, seed }) {
  const partials = Array.from({ length: 18 }, (_, i) => {
    const n = i + 1;
    return [hertz * n * (1 + 0.00008 * n * n), Math.sin(Math.PI * n * point) / n ** (2 - brightness), ring / (1 + 0.3 * i)];
  });
  return addInto(struck(ring * 4, partials), contact(2400, 0.005, seed), 0, pick);
}

/** A blown pipe that scoops up to its pitch and gains vibrato as it is held. */
function blown({ hertz, seconds, harmonics, breath, scoop, vibrato, attack, seed }) {
  const [phase, noise, band] = [oscillator(), whiteNoise(seed), resonator('band', 2.5)];
  const levels = harmonics.filter((_, i) => hertz * (i + 1) < HIGHEST_HERTZ);
  const release = 0.12;
  return generate(seconds + release, (t, progress) => {
    const waver = Math.sin(TAU * 5.2 * t) * rise(t - 0.25, 0.6);
    const p = phase(hertz * (1 - scoop * decay(t, 0.06) + vibrato * waver));
    let tone = 0;
    for (let i = 0; i < levels.length; i++) tone += levels[i] * Math.sin((i + 1) * p);
    const air = band(noise(), hertz * 2) * breath * (1 + 2.5 * decay(t, 0.09));
    const loudness = (0.75 + 0.25 * Math.sin(Math.PI * progress)) * (1 + 0.08 * waver);
    return (tone + air) * loudness * rise(t, attack) * rise(seconds + release - t, release * 1.5);
  });
}

/** Metal or wood that rings in the given [ratio, level] modes. */
const ringing = (hertz, seconds, modes) =>
  struck(seconds, modes.map(([ratio, level]) => [hertz * ratio, level, seconds / 4.5 / Math.sqrt(Math.max(1, ratio))]));

/** Many small sounds scattered over a time, thinning out. */
function scattered(seconds, count, seed, grain) {
  const next = random(seed);
  const sum = generate(seconds, () => 0);
  for (let i = 0; i < count; i++) {
    const progress = next() ** 1.5;
    addInto(sum, grain(next, i), Math.floor(progress * 0.8 * sum.length), next(0.3, 1) * (1 - 0.8 * progress));
  }
  return sum;
}

const drums = {
  taiko: ({ hertz = 78, seconds = 0.9, seed }) => membrane({ hertz, seconds, bend: 0.6, slap: 1.6, seed }),
  shime: ({ hertz = 330, seconds = 0.2, seed }) => membrane({ hertz, seconds, bend: 0.15, slap: 2.2, seed }),
  tsuzumi: ({ hertz = 290, seconds = 0.45, seed }) => membrane({ hertz, seconds, bend: -0.22, slap: 0.6, seed }),
  hyoshigi: ({ hertz = 1750, seconds = 0.2, seed }) =>
    addInto(ringing(hertz, seconds, [[1, 1], [1.13, 0.6], [1.52, 0.5], [2.7, 0.25]]), contact(3000, 0.003, seed)),
  woodblock: ({ hertz = 760, seconds = 0.11, seed }) =>
    addInto(ringing(hertz, seconds, [[1, 1], [2.45, 0.35], [4.1, 0.12]]), contact(2000, 0.002, seed), 0, 0.6),
};

const strings = {
  koto: ({ hertz = 440, ring = 0.55 * (330 / hertz) ** 0.35, seed }) =>
    plucked({ hertz, ring, point: 0.16, brightness: 0.75, pick: 0.35, seed }),
  shamisen: ({ hertz = 294, ring = 0.24, seed }) => plucked({ hertz, ring, point: 0.09, brightness: 1.25, pick: 1.4, seed }),
  biwa: ({ hertz = 110, ring = 0.5, seed }) => plucked({ hertz, ring, point: 0.2, brightness: 0.85, pick: 0.3, seed }),
};

const winds = {
  shakuhachi: ({ hertz = 587, seconds = 1, seed }) =>
    blown({ hertz, seconds, harmonics: [1, 0.22, 0.2, 0.05], breath: 0.55, scoop: 0.05, vibrato: 0.011, attack: 0.07, seed }),
  fue: ({ hertz = 1175, seconds = 0.5, seed }) =>
    blown({ hertz, seconds, harmonics: [1, 0.3, 0.1], breath: 0.2, scoop: 0.025, vibrato: 0.007, attack: 0.025, seed }),
  conch: ({ hertz = 220, seconds = 1.5, seed }) =>
    blown({ hertz, seconds, harmonics: [1, 0.9, 0.6, 0.35, 0.2, 0.1, 0.05], breath: 0.3, scoop: 0.2, vibrato: 0.004, attack: 0.12, seed }),
  /** The mouth organ: a slow, shimmering reed for held chords. */
  sho({ hertz = 440, seconds = 2 }) {
    return generate(seconds * 1.15, (t, progress) => {
      const p = TAU * hertz * t;
      const reeds = Math.sin(p) + 0.5 * Math.sin(p * 1.003) + 0.4 * Math.sin(p * 2.002) + 0.22 * Math.sin(p * 3) + 0.1 * Math.sin(p * 4.004);
      return reeds * rise(progress, 0.3) * rise(1 - progress, 0.3);
    });
  },
};

const metals = {
  bell: ({ hertz = 1175, seconds = 1.2 }) => ringing(hertz, seconds, [[1, 1], [1.004, 0.4], [2.76, 0.3], [5.4, 0.1]]),
  gong: ({ hertz = 98, seconds = 3 }) =>
    ringing(hertz, seconds, [[1, 1], [1.015, 0.6], [2.02, 0.7], [2.74, 0.6], [3.9, 0.4], [5.3, 0.3], [7.1, 0.2], [9.6, 0.1]]),
  /** Steel on steel: blades, anvils and the festival's hand gong. */
  clang: ({ hertz = 1500, seconds = 0.6, seed }) =>
    addInto(ringing(hertz, seconds, [[1, 1], [1.47, 0.7], [2.09, 0.6], [2.56, 0.5], [3.39, 0.3], [4.2, 0.2]]), contact(4500, 0.01, seed), 0, 3),
  /** A tree of tiny shrine bells; higher, it is breaking ice. */
  suzu: ({ hertz = 3800, seconds = 0.6, count = 22, seed }) =>
    scattered(seconds, count, seed, (next) => ringing(hertz * next(0.8, 1.3), seconds / 4, [[1, 1], [1.6, 0.4]])),
};

const noises = {
  /** Moving air, sweeping from `hertz` to `to` and loudest at `crest` of its length. */
  whoosh({ hertz = 600, to = 3000, seconds = 0.25, crest = 0.5, resonance = 2, seed }) {
    const [noise, band] = [whiteNoise(seed), resonator('band', resonance)];
    return generate(seconds, (_, progress) => band(noise(), glide(hertz, to, progress)) * swell(progress, crest));
  },
  /** A blow or an explosion: noise that darkens as it dies. */
  blast({ hertz = 3000, to = 150, seconds = 0.4, seed }) {
    const [noise, low] = [whiteNoise(seed), resonator('low', 0.9)];
    return generate(seconds, (t, progress) => Math.tanh(3 * low(noise(), glide(hertz, to, progress ** 0.6))) * rise(t, 0.002) * (1 - progress) ** 2.5);
  },
  /** Shaking ground, thunder or, higher, the roar of flames. */
  rumble({ hertz = 170, seconds = 1.5, crest = 0.25, seed }) {
    const [noise, low, tremor] = [whiteNoise(seed), resonator('low', 1.2), resonator('low', 0.7)];
    return generate(seconds, (_, progress) => low(noise(), hertz) * (1 + 30 * tremor(noise(), 14)) * Math.sqrt(swell(progress, crest)));
  },
  /** Sparks, splinters or, lower, falling stones. */
  crackle: ({ hertz = 2500, seconds = 0.7, count = 30, seed }) =>
    scattered(seconds, count, seed, (next, i) => contact(hertz * next(0.5, 1.6), next(2, 7) / hertz, seed + i)),
  bubbles: ({ hertz = 420, seconds = 0.7, count = 12, seed }) =>
    scattered(seconds, count, seed, (next) => {
      const [phase, start] = [oscillator(), hertz * next(0.6, 1.7)];
      return generate(0.09, (t, progress) => Math.sin(phase(start * (1 + progress))) * rise(t, 0.004) * decay(t, 0.025));
    }),
  /** A pure tone that slides from `hertz` to `to`, for spirits and spells. */
  sweep({ hertz = 400, to = 1200, seconds = 0.5, crest = 0.4, warble = 0.02 }) {
    const phase = oscillator();
    return generate(seconds, (t, progress) => {
      const p = phase(glide(hertz, to, progress) * (1 + warble * Math.sin(TAU * 17 * t)));
      return (Math.sin(p) + 0.25 * Math.sin(2 * p)) * Math.sqrt(swell(progress, crest));
    });
  },
};

export const VOICES = { ...drums, ...strings, ...winds, ...metals, ...noises };
