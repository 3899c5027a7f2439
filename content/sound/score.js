// The notation in which sounds and music are written. Everything here yields plain notes for the synthesiser.

/** Five-note scales, in semitones above the key note. */
export const SCALES = Object.freeze({
  yo: [0, 2, 5, 7, 9], // bright, of festivals
  ryo: [0, 2, 4, 7, 9], // open and triumphant
  minyo: [0, 3, 5, 7, 10], // of folk songs and marches
  hirajoshi: [0, 2, 3, 7, 8], // wistful, the koto's tuning
  miyako: [0, 1, 5, 7, 8], // dark
});

export const DEGREES = 5;

const STROKE_GAINS = { X: 1, x: 0.6, o: 0.3 };
// Plucked and struck voices ring as they will; these sound for as long as the note is held.
const HELD_VOICES = new Set(['shakuhachi', 'fue', 'conch', 'sho']);

/** The frequency of a pitch such as "D4" or "F#3". */
export function pitch(name) {
  const [, letter, sharp, octave] = /^([A-G])(#?)(\d)$/.exec(name);
  return 440 * 2 ** (('C D EF G A B'.indexOf(letter) + sharp.length - 9) / 12 + Number(octave) - 4);
}

/** One note of a voice, `at` seconds in. */
export const note = (voice, at = 0, gain = 1, settings = {}) => ({ voice, at, gain, ...settings });

/** The same notes, later. */
export const after = (seconds, ...notes) => notes.flat(Infinity).map((each) => ({ ...each, at: each.at + seconds }));

export const wordsOf = (tune) => tune.split(/[\s|]+/).filter(Boolean);

function degreeHertz(token, key, scale, shift) {
  const match = /^([1-5])([',]*)$/.exec(token);
  if (!match) throw new Error(`bad note "${token}"`);
  const octaves = [...match[2]].reduce((sum, mark) => sum + (mark === "'" ? 1 : -1), 0);
  const degree = match[1] - 1 + shift + DEGREES * octaves;
  const octave = Math.floor(degree / DEGREES);
  return pitch(key) * 2 ** (SCALES[scale][degree - DEGREES * octave] / 12 + octave);
}

/**
 * A tune, one word to each `step` seconds: 1 to 5 are the scale's degrees, ' and , move an octave up and down,
 * + joins a chord, - holds the note before, . rests and | is a bar line for the reader.
 * `shift` moves the whole tune by degrees of the scale.
 */
export function melody(voice, tune, { key = 'D4', scale = 'yo', step = 0.1, gain = 1, shift = 0, ...settings } = {}) {
  const words = wordsOf(tune);
  return words.flatMap((word, i) => {
    if (word === '-' || word === '.') return [];
    let steps = 1;
    while (words[i + steps] === '-') steps++;
    const held = HELD_VOICES.has(voice) ? { seconds: steps * step } : {};
    return word.split('+').map((token) => note(voice, i * step, gain, { hertz: degreeHertz(token, key, scale, shift), ...held, ...settings }));
  });
}

/** A drum pattern, one character to each `step` seconds: X strong, x medium, o soft, . silent. */
export function rhythm(voice, pattern, { step = 0.1, gain = 1, ...settings } = {}) {
  return [...pattern.replace(/[\s|]/g, '')].flatMap((stroke, i) =>
    stroke === '.' ? [] : note(voice, i * step, gain * STROKE_GAINS[stroke], settings),
  );
}

/** A recipe. `options` may set `reverb` (0.25), `peak` (0.7) and `loops`. */
export const sound = (seconds, notes, options) => ({ seconds, notes: [notes].flat(Infinity), ...options });
