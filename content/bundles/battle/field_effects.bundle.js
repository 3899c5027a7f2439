// The effects that play on a participant, a castle or a cell. Each faces the camera and removes itself.
import * as elements from '../../art/effects/elements.js';
import {
  CAMERA_PITCH, HUES, WHITE, art, bloom, glint, glow, hot, impact, pale, pillar, puffs, rising, rubble, scatter, shockwave,
  sparks, spray, twinkles, whirl,
} from '../../art/effects/pieces.js';
import { component, fitted, flash, group, ramp, selfRemoving, stacked } from '../../art/template.js';

const { FEET, ELEMENT_SECONDS } = elements;
const OVER_FIGURES = 10;
const BEHIND_FIGURES = -10;

const effect = (name, length, contents, order = OVER_FIGURES) => ({
  name,
  templates: { [name]: selfRemoving(length, stacked(order, group(name, { rotate: [CAMERA_PITCH, 0, 0] }, contents))) },
});
const element = (name, contents) => effect(name, ELEMENT_SECONDS, contents);
// One made only of particles goes when they have played: the sum of their systems' durations.
const particlesOnly = (name, contents, order) => ({
  name,
  templates: { [name]: fitted(stacked(order, group(name, { rotate: [CAMERA_PITCH, 0, 0] }, contents)), component('DestroyParticles')) },
});
// For those that the game places over a participant's head.
const lowered = (contents) => group('Lowered', { at: [0, -0.8] }, contents);

const chevrons = (hue, way) =>
  rising('Chevron', 0, 0.35, 26, { at: [0, 0.2 - 0.7 * way], direction: [0, way, 0], speed: [2, 3], size: [0.25, 0.4], facing: 'Motion', color: hue });

const gathering = (hue) =>
  spray('Streak', { duration: 0.3, rate: 70, shape: 'Ring', radius: 1.6, speed: -5, lifetime: 0.26, size: 0.09, stretch: 0.8, facing: 'Motion', color: pale(hue) });

const soul = () =>
  hot('Flame', HUES.ice, {
    size: [0.5, 0.72],
    move: { y: ramp(0.2, 1.4, 0, 1.9, 'QuadOut'), x: [[0.2, 0], [0.6, 0.16, 'SineInOut'], [1, -0.14, 'SineInOut'], [1.4, 0.1, 'SineInOut']], alpha: flash(0.2, 1.4) },
  });

export default [
  element('effect_hit', elements.blow(0)),
  element('effect_attack_job1', elements.blade(0)),
  element('effect_attack_job2', elements.thrust(0)),
  element('effect_attack_job3', elements.shot(0)),
  element('effect_attack_job4', lowered(elements.charms(0))),
  element('effect_attack_job5', elements.stars(0)),
  element('effect_attack_job6', elements.fist(0)),
  element('effect_range_1', elements.crossCut(0)),
  element('effect_range_2', elements.blast(0)),
  element('effect_range_3', elements.frost(0)),
  element('effect_range_4', elements.volley(0)),
  element('effect_range_5', lowered(elements.blessing(0))),
  element('effect_recovery', lowered(elements.healing(0))),
  element('effect_fire', elements.fire(0)),
  element('effect_ice', elements.frost(0)),
  element('effect_poison', elements.miasma(0)),

  element('super_power', [elements.fire(0, HUES.gold), chevrons(HUES.blood, 1)]),
  element('hunbari', [shockwave(0, HUES.gold, [2.2, 1.1], { at: FEET }), pillar(0, HUES.gold, 1.3, 1.9, 0.5, FEET), twinkles(0, HUES.gold, 0.25, { at: FEET })]),
  element('damagecut', group('Raised', { at: [0, 0.15] },
    hot('Shield', HUES.steel, { size: 1.8, heart: 1, move: bloom(0, 0.7, 0.6) }), shockwave(0.05, HUES.steel, 2.4), glint(0.1, 1.1, [0.45, 0.5]))),
  element('o-ra', [
    whirl('Seal', 0, HUES.gold, 2.6, 0.9, { at: FEET, squash: 0.7 }), gathering(HUES.gold), glow(0.25, HUES.gold, 3, 0.6), pillar(0.3, HUES.gold, 1.9, 3, 0.6, FEET),
    shockwave(0.35, HUES.gold, 3.2), twinkles(0.2, HUES.gold, 0.2, { at: FEET, speed: [3, 5], rate: 60 }),
  ]),
  effect('dead', 1.4, [
    art('Splash', { size: 2.1, color: '#2a1230', move: bloom(0, 0.8, 0.3, 1, 0.85) }), puffs(0, '#6b5a78', 7),
    scatter('Leaf', 0, 10, { color: HUES.blood, size: [0.14, 0.24], gravity: [0, -2.5, 0], lifetime: [0.8, 1.2] }), soul(),
  ]),
  effect('resurrection', 1.4, [
    whirl('Seal', 0, HUES.gold, 2.4, 1.4, { at: FEET, squash: 0.7 }), pillar(0, HUES.ice, 2, 4.6, 1.2, FEET),
    art('Rays', { size: 3.4, color: pale(HUES.gold), add: true, move: { ...bloom(0.3, 1), rotation: ramp(0.3, 1.3, 0, 40) } }),
    rising('Feather', 0.1, 0.5, 22, { at: [0, 1.8], box: [1.6, 0.6, 0], direction: [0, -1, 0], lifetime: 0.8, size: 0.15, rotation: [0, 360], spin: [-120, 120] }),
    twinkles(0.2, HUES.gold, 0.6, { at: FEET }), glint(0.45, 2.2, [0, 0.2]),
  ]),

  effect('zenkai', 1.5, group('Castle', { scale: 1.9 },
    puffs(0.1, '#7d7068', 10, { lifetime: [0.9, 1.3], gravity: [0, 1.2, 0] }), elements.blast(0), rubble(0, 20, { lifetime: [0.7, 1], size: [0.1, 0.26] }), shockwave(0, WHITE, 4))),
  // The game shrinks these two to between a fifth and seven tenths.
  element('shidenobjectbreak', group('Rock', { at: [0, 0.6], scale: 2.6 }, puffs(0, HUES.dust, 8), impact(0, HUES.thunder, 1.8), rubble(0, 14), sparks(0, HUES.thunder))),
  particlesOnly('sunabokori', puffs(0, HUES.dust, 5, { at: [0, -1.1], size: [0.8, 1.3], speed: [2, 4], lifetime: [0.4, 0.55], duration: 0.6 }), BEHIND_FIGURES),

  // Master data may name these as a weapon's range effect.
  element('status_up', [glow(0, HUES.fire, 2.2, 0.8), chevrons(HUES.fire, 1)]),
  element('status_down', [glow(0, HUES.water, 2.2, 0.8), chevrons(HUES.water, -1)]),
  ...Object.entries({
    magic: ['charms', 'thunder'], ninja: ['stars', 'water'], sniping: ['shot', 'volley'], spear: ['thrust', 'gale'], sword: ['blade', 'flurry'],
  }).flatMap(([family, kinds]) => kinds.map((kind, i) => element(`${family}_${i + 1}`, elements[kind](0)))),
];
