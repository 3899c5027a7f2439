// The pieces of whatever covers the screen, which is 7.5 by 13.34 units about the origin.
import { palette as c } from '../palette.js';
import { flash, group, ramp, sprite, stacked } from '../template.js';
import { WHITE, art, deep, pale, spray } from './pieces.js';

const SCREEN = [7.7, 13.6];
/** What the game multiplies a cut-in or banner by on this screen. */
export const CUT_IN_SCALE = 0.6154;

/** A template's root, for a game that shows it at `shownAt` of its size. */
export const fullScreen = (name, shownAt, ...contents) =>
  stacked(0, group(name, {}, group('Screen', { scale: 1 / shownAt }, contents)));

/** Alpha keys: in by `rise` seconds after `start`, out over the last `fall`. */
export const held = (start, end, peak = 1, rise = 0.1, fall = 0.15) => [[start, 0], [start + rise, peak], [end - fall, peak], [end, 0]];

export const cover = (colour, alpha) => art('Solid', { size: SCREEN, color: colour, move: { alpha } });
export const dimming = (length, peak = 0.6) => cover(c.lacquerDeep, held(0, length, peak, 0.12, 0.2));
export const whiteOut = (t, peak = 0.7, colour = WHITE) => cover(colour, flash(t, t + 0.22, { peak, rise: 0.15, fall: 0.85 }));

/** The motion of a short jolt. */
export const jolt = (t, reach = 0.14) => ({
  x: [0, 1, -0.8, 0.5, -0.25, 0].map((part, i) => [t + 0.035 * i, part * reach]),
  y: [0, -0.7, 0.9, -0.3, 0.2, 0].map((part, i) => [t + 0.035 * i, part * reach]),
});

/** Lines that rush in on the middle. */
export const focusLines = (start, end, colour, peak = 0.6) =>
  art('Focus', {
    size: 15.4, color: colour,
    move: {
      alpha: held(start, end, peak),
      rotation: Array.from({ length: Math.ceil((end - start) * 15) }, (_, i) => [start + i / 15, 47 * i, 'Step']),
    },
  });

export const rays = (start, end, colour, size, options) =>
  art('Rays', { size, color: colour, add: true, move: { alpha: held(start, end, 0.7), rotation: ramp(start, end, 0, -16 * (end - start)) }, ...options });

/** A band across the screen, with lines racing along it, that snaps open and shut. */
export const band = (start, end, hue, height, { way = -1, ...options } = {}, ...contents) =>
  group('Band', { ...options, move: { scaleY: [[start, 0], [start + 0.14, 1, 'QuintOut'], [end - 0.14, 1], [end, 0, 'QuadIn']], alpha: held(start, end, 1, 0.03, 0.03) } },
    art('Solid', { size: [10, height], color: deep(hue) }),
    art('Fade', { size: [10, height], color: hue }),
    spray('Streak', {
      at: [-6 * way, 0], prewarm: true, looping: true, rate: 14 * height, shape: 'Box', box: [0, height * 0.94, 0], direction: [way, 0, 0],
      speed: [22, 36], lifetime: 0.5, size: [0.05, 0.16], stretch: 4, facing: 'Motion', color: pale(hue), add: true, alphaOverLife: [0.7],
    }),
    contents,
    [1, -1].map((side) => [
      art('Solid', { size: [10, 0.2], at: [0, (side * height) / 2], color: c.lacquerDeep }),
      art('Solid', { size: [10, 0.07], at: [0, (side * height) / 2], color: '#f5cf66' }),
    ]));

/** A picture that slams down on the screen at `t`, and leaves an echo of light. */
export const stamp = (picture, t, end, options) =>
  group('Stamp', options,
    sprite(picture, { move: { scale: [[t - 0.12, 2.2], [t, 1, 'QuadIn'], [end, 1.04]], alpha: held(t - 0.12, end, 1, 0.08) } }),
    sprite(picture, { add: true, move: { scale: ramp(t, t + 0.4, 1, 1.4, 'QuadOut'), alpha: flash(t, t + 0.4, { peak: 0.7, rise: 0.05, fall: 0.95 }) } }));

/** A stroke of ink that is drawn from its left end. */
export const inkStroke = (t, end, colour, [length, width], options) =>
  group('Ink', options,
    art('Stroke', {
      size: [length, width], pivot: [0, 0.5], at: [-length / 2, 0], color: colour,
      move: { scaleX: ramp(t, t + 0.18, 0.05, 1, 'QuintOut'), alpha: held(t, end, 0.94, 0.03) },
    }));

/** Motes that drift over the whole screen. */
export const drift = (picture, options) =>
  spray(picture, {
    prewarm: true, looping: true, rate: 26, shape: 'Box', box: [8, 13, 0], direction: [0.3, 1, 0], speed: [1.5, 4], lifetime: [0.7, 1.3],
    size: [0.15, 0.4], rotation: [0, 360], spin: [-160, 160], ...options,
  });
