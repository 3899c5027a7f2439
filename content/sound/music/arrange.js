// Arranges music in bars of four beats. A section is a row of chord roots, one to a bar, and the parts played over them.

import { DEGREES, after, melody, note, rhythm, sound, wordsOf } from '../score.js';

const BEATS_PER_BAR = 4;
const TUNE_STEPS_PER_BAR = 8;
const OFFBEAT_GAIN = 0.75;
const MUSIC_PEAK = 0.85;

/** Where the game's two long tracks jump back, in seconds. The bars between them set the tempo, and ten come before. */
export const LOOP_POINTS = Object.freeze({ start: 17.679, end: 88.267, bars: 40 });
// The jump comes up to a frame late, so the music goes on for a while past the loop's end.
const SECONDS_PAST_LOOP = 1.5;

/** `roots` are degrees of the scale; those above the third lie below the key note, which keeps the bass in a narrow range. */
export function section(roots, ...parts) {
  const shifts = wordsOf(roots).map((root) => (root > 3 ? root - 1 - DEGREES : root - 1));
  return { shifts, parts: parts.flat() };
}

/** A part that plays a melody of eight words to the bar. */
export const tune = (voice, words, gain, octave = 0) => ({ key, scale, bar, shifts }) => {
  const bars = words.split('|');
  if (bars.length !== shifts.length || bars.some((each) => wordsOf(each).length !== TUNE_STEPS_PER_BAR)) {
    throw new Error(`this tune does not fill its bars: ${words}`);
  }
  return melody(voice, words, { key, scale, gain, step: bar / TUNE_STEPS_PER_BAR, shift: DEGREES * octave });
};

/** A part that repeats one bar, written on the first degree, on every root. */
export const figure = (voice, words, gain, octave = 0) => ({ key, scale, bar, shifts }) => {
  const step = bar / wordsOf(words).length;
  const stressed = (each) => (Math.round(each.at / step) % 2 ? { ...each, gain: each.gain * OFFBEAT_GAIN } : each);
  return shifts.map((shift, i) =>
    after(i * bar, melody(voice, words, { key, scale, gain, step, shift: shift + DEGREES * octave }).map(stressed)),
  );
};

/** A part that drums the bars of `pattern` in turn, and `fill` in the section's last. */
export const beat = (voice, pattern, gain, { fill, ...settings } = {}) => ({ bar, shifts }) => {
  const bars = pattern.split('|');
  return shifts.map((_, i) => {
    const strokes = ((i === shifts.length - 1 && fill) || bars[i % bars.length]).replace(/\s/g, '');
    return after(i * bar, rhythm(voice, strokes, { step: bar / strokes.length, gain, ...settings }));
  });
};

/** A part that is one note at the section's start. */
export const opening = (voice, gain, settings) => () => note(voice, 0, gain, settings);

function perform({ tempo, key, scale }, form) {
  const bar = (BEATS_PER_BAR * 60) / tempo;
  let seconds = 0;
  const notes = form.flatMap(({ shifts, parts }) => {
    const played = after(seconds, parts.map((part) => part({ key, scale, bar, shifts })));
    seconds += shifts.length * bar;
    return played;
  });
  return { notes, seconds };
}

/** A track that loops over its whole length. */
export function track({ reverb = 0.4, peak = MUSIC_PEAK, ...manner }, form) {
  const { notes, seconds } = perform(manner, form);
  return sound(seconds, notes, { reverb, peak, loops: true });
}

/** A track for `LOOP_POINTS`. The `turn` closes both the introduction and the body, so that the jump cannot be heard. */
export function trackWithLoopPoints({ reverb = 0.3, ...manner }, { introduction, body, turn }) {
  const { start, end, bars } = LOOP_POINTS;
  const tempo = (bars * BEATS_PER_BAR * 60) / (end - start);
  const [head, loop] = [introduction, body].map((form) => perform({ ...manner, tempo }, [...form, turn]));
  const fits = Math.abs(loop.seconds - (end - start)) < 0.001 && head.seconds <= start;
  if (!fits) throw new Error('the form does not fit the loop points');
  const seconds = end + SECONDS_PAST_LOOP;
  const notes = [after(start - head.seconds, head.notes), after(start, loop.notes), after(end, loop.notes)].flat();
  return sound(seconds, notes.filter(({ at }) => at < seconds), { reverb, peak: MUSIC_PEAK });
}
