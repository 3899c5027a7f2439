// Small groups of notes from which the effects are put together.

import { after, melody, note, rhythm, sound } from '../score.js';

/** A short, dry and quiet sound, for what is heard at every touch. */
export const touch = (seconds, notes) => sound(seconds, notes, { reverb: 0.08, peak: 0.45 });

/** A blade or a pole through the air. */
export const swing = (at, { hertz = 700, to = 4200, seconds = 0.16, gain = 0.7 } = {}) =>
  note('whoosh', at, gain, { hertz, to, seconds, crest: 0.75 });

export const cut = (at, hertz = 2300) => [
  note('blast', at, 0.6, { hertz: 7000, to: 900, seconds: 0.2 }),
  note('clang', at, 0.55, { hertz, seconds: 0.45 }),
];

/** A swing and the cut that ends it. */
export const slash = (at, hertz) => [swing(at, { seconds: 0.11 }), cut(at + 0.09, hertz)];

export const thud = (at, hertz = 105, gain = 1) => [
  note('taiko', at, gain, { hertz, seconds: 0.35 }),
  note('blast', at, 0.6 * gain, { hertz: 2200, to: 200, seconds: 0.16 }),
];

export const explosion = (at, seconds = 1) => [
  note('taiko', at, 0.9, { hertz: 58, seconds }),
  note('blast', at, 1, { hertz: 4000, to: 110, seconds }),
];

export const flames = (at, seconds) => [
  note('rumble', at, 0.9, { hertz: 620, seconds, crest: 0.2 }),
  note('crackle', at, 0.5, { seconds, count: Math.round(34 * seconds) }),
];

export const thunder = (at, seconds) => [
  note('crackle', at, 0.9, { hertz: 3600, seconds: 0.22, count: 40 }),
  note('blast', at + 0.04, 1, { hertz: 8000, to: 260, seconds: 0.6 }),
  note('rumble', at + 0.1, 0.9, { hertz: 210, seconds, crest: 0.12 }),
];

/** Power that gathers until `seconds` have passed. */
export const charge = (seconds, hertz = 180) => [
  note('sweep', 0, 0.3, { hertz, to: 6 * hertz, seconds, crest: 0.9 }),
  note('whoosh', 0, 0.55, { hertz: 2 * hertz, to: 5000, seconds, crest: 0.92 }),
];

export const glitter = (at, seconds = 0.7, gain = 0.3) => note('suzu', at, gain, { seconds });

/** A melody that starts `at` seconds in. */
export const phrase = (at, voice, tune, options) => after(at, melody(voice, tune, { gain: 0.55, ...options }));
export const drumming = (at, voice, pattern, options) => after(at, rhythm(voice, pattern, options));

/** A thumb drawn across the koto, up two octaves or down. */
export const sweepUp = (at, options) => phrase(at, 'koto', "1 2 3 4 5 1' 2' 3' 4' 5' 1''", { step: 0.035, gain: 0.35, ...options });
export const sweepDown = (at, options) => phrase(at, 'koto', "1'' 5' 4' 3' 2' 1' 5 4 3 2 1", { step: 0.035, gain: 0.35, ...options });
