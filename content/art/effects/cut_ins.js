// The two kinds of cut-in: a band for a weapon's skill, and the whole screen for a finishing move.
import { dress } from '../figures/parts.js';
import { HEAD_HEIGHT, warrior } from '../figures/warrior.js';
import { palette as c } from '../palette.js';
import { place, svg } from '../svg.js';
import { group, played, ramp, sprite } from '../template.js';
import { lettering } from './lettering.js';
import { art, bloom, glint, pale, deep, shockwave } from './pieces.js';
import { CUT_IN_SCALE, band, cover, dimming, drift, focusLines, fullScreen, held, inkStroke, jolt, rays, stamp, whiteOut } from './screen.js';

const SKILL = { finale: 1, length: 1.65 };
const DEADLY = { reveal: 0.5, title: 0.8, finale: 1.55, length: 2.25 };

const fighting = (outfit) => {
  const [sex, ...keys] = outfit.split(' ');
  return warrior(dress(sex, keys.join(' ')), { mood: keys.includes('gentle') ? undefined : 'angry', pose: 'flourish' });
};
const figure = (outfit) => svg(780, 660, place(390, 652, fighting(outfit), { scale: 1.8 }), { density: 0.9 });
const gaze = (outfit) => svg(750, 210, place(350, 40 + HEAD_HEIGHT * 3.6, fighting(outfit), { scale: 3.6 }), { density: 0.7 });

const bundle = ({ name, assetId }, length, images, ...contents) =>
  ({ name, assetId, images, templates: { [name]: played('anime_1', length, fullScreen(name, CUT_IN_SCALE, contents)) } });

const turning = (name, start, end, options) =>
  art(name, { ...options, move: { scale: ramp(start, start + 0.3, 0.5, 1, 'BackOut'), rotation: ramp(start, end, 30, -30), alpha: held(start, end, 0.85) } });

/** The warrior dashes in along a band, the skill's name falls, and its `element` sweeps the screen. */
export function skillCutIn(skill) {
  const { title, hue, outfit, element, emblem = 'Enso', motes = 'Star' } = skill;
  const { finale, length } = SKILL;
  const end = finale + 0.12;
  const dash = (lag) => ({ x: [[0.05 + lag, -8], [0.3 + lag, -0.35, 'QuintOut'], [finale - 0.1 + lag, 0.05], [end + lag, 9, 'QuadIn']] });
  return bundle(skill, length, { figure: figure(outfit), title: lettering(title, 168, { rim: hue }) },
    dimming(length),
    group('Scene', { move: jolt(0.42) },
      band(0, end, hue, 4.6, { at: [0, 0.5], rotate: 9 }),
      turning(emblem, 0.15, end, { size: 6.4, at: [-0.2, 1.2], color: pale(hue), add: true }),
      group('Motes', { move: { alpha: held(0.1, end) } }, drift(motes, { box: [8, 7, 0], rate: 16, color: pale(hue) })),
      sprite('figure', { name: 'Trail', at: [0, 1.5], color: `${hue}b0`, add: true, scale: 1.04, move: dash(0.07) }),
      sprite('figure', { at: [0, 1.4], move: dash(0) }),
      inkStroke(0.24, end, c.lacquerDeep, [8.6, 2.3], { at: [0.3, -2.3], rotate: 9 }),
      stamp('title', 0.42, end, { at: [0.1, -2.3], rotate: 9 }),
      stamp('Effects/SkillTag', 0.3, end, { at: [-2.75, -1.35], rotate: 9 })),
    group('Finale', { scale: 3.2, move: jolt(finale + 0.1) }, element(finale - 0.1)),
    whiteOut(finale, 0.5, pale(hue)));
}

/** A glare, then the warrior (or a `beast`, a picture) under a column of lettering, then the `element`. */
export function deadlyCutIn(deadly) {
  const { title, hue, outfit, beast, element, emblem = 'Seal', motes = 'Star', tag = 'Deadly' } = deadly;
  const { reveal, finale, length } = DEADLY;
  const end = finale + 0.2;
  const images = { figure: beast ?? figure(outfit), gaze: gaze(outfit), title: lettering(title, 190, { rim: hue, upright: true }) };
  const rise = (scale) => ({
    y: [[reveal, -4.5], [reveal + 0.25, -1.9, 'QuintOut'], [end, -1.7]],
    scale: [[finale - 0.1, scale], [end, scale * 1.35, 'QuadIn']],
  });
  return bundle(deadly, length, images,
    dimming(length, 0.75),
    band(0, reveal + 0.08, hue, 2.2, { at: [0, 0.8] }, sprite('gaze', { move: { x: ramp(0, reveal, -0.4, 0.2, 'QuadOut') } })),
    glint(0.2, 3, [0.9, 0.9]),
    group('Scene', { move: { ...jolt(DEADLY.title, 0.2), alpha: held(reveal, end, 1, 0.04, 0.2) } },
      art('Solid', { size: [8.2, 14], color: deep(hue) }),
      art('Glow', { size: 15, at: [0.6, -0.6], color: hue }),
      rays(reveal, end, hue, 17, { at: [0.6, -0.6] }),
      turning(emblem, reveal, end, { size: 8.4, at: [0.6, -0.4], color: pale(hue), add: true }),
      focusLines(reveal, end, c.lacquerDeep),
      art('Cloud', { at: [2.2, 4.9], scale: 1.2, move: { x: ramp(reveal, end, 2.8, 2.1) } }),
      shockwave(reveal + 0.1, hue, 13, { at: [0.6, -0.6] }),
      sprite('figure', { name: 'Halo', at: [0.65, 0], color: hue, add: true, move: rise(1.2) }),
      sprite('figure', { at: [0.65, 0], move: rise(1.12) }),
      art('Fade', { size: [8.2, 3.2], at: [0, -5.4], color: c.lacquerDeep }),
      art('Cloud', { at: [0, -5.3], scale: 1.4, move: { x: ramp(reveal, end, -2.4, -1.6) } }),
      art('Cloud', { at: [0, -5.8], scale: 1.3, flipX: true, move: { x: ramp(reveal, end, 2.6, 1.9) } }),
      drift(motes, { color: pale(hue) }),
      inkStroke(reveal + 0.12, end, c.lacquerDeep, [9.6, 2.5], { at: [-2.45, 1.9], rotate: -90 }),
      art('Splash', { size: 4, at: [-2.45, 4.6], color: hue, move: { ...bloom(DEADLY.title, 0.3), alpha: held(DEADLY.title, end, 0.8, 0.03) } }),
      stamp('title', DEADLY.title, end, { at: [-2.45, 2.4] }),
      stamp(`Effects/${tag}Tag`, reveal + 0.2, end, { at: [-0.35, 5.4], rotate: -6 })),
    whiteOut(reveal - 0.03, 0.9),
    group('Finale', { scale: 4, move: jolt(finale + 0.1, 0.25) }, element(finale - 0.05)),
    cover(pale(hue), held(finale, finale + 0.25, 0.55, 0.04, 0.2)));
}
