// The auras of the superior jobs and of foresight. Their origin is at the participant's feet.
import * as elements from '../../art/effects/elements.js';
import { CAMERA_PITCH, HUES, flames, hot, pale, pillar, rising, shockwave, spray, whirl } from '../../art/effects/pieces.js';
import { animated, component, group, looped, stacked, sway } from '../../art/template.js';

const ORDER = { ground: -19, behind: -10, over: 10 };
const CHANNEL_SECONDS = 1.2;
const ALWAYS = { looping: true, duration: 1, delay: 0 };

const facing = (order, ...contents) => stacked(order, group('Facing', { rotate: [CAMERA_PITCH, 0, 0] }, contents));
const hidden = (name, ...contents) => group(name, { active: false }, contents);

const motes = (picture, hue, options) =>
  rising(picture, 0, 1, 5, {
    ...ALWAYS, at: [0, 0.2], box: [1.3, 0.4, 0], speed: [0.6, 1.2], lifetime: [0.9, 1.3], size: picture === 'Feather' || picture === 'Charm' ? 0.11 : [0.14, 0.26],
    rotation: [0, 360], spin: [-120, 120], color: pale(hue), ...options,
  });

const onGround = (picture, hue, size, spin) =>
  spray(picture, { ...ALWAYS, order: ORDER.ground, facing: 'Ground', burst: 1, lifetime: 1.7, size, spin, sizeOverLife: [0.85, 1.05], color: hue });

const blaze = (hue, size, rate) =>
  flames(0, hue, 1, { ...ALWAYS, at: [0, 0.35], box: [0.85, 0.3, 0], rate, size, speed: [0.7, 1.4], lifetime: [0.6, 0.9], alphaOverLife: [0, 0.8, 0.6, 0] });

// "The finishing move is ready." Particles only, since the game fades it through their colour.
const readiness = (hue, mote) =>
  hidden('AuraEffect', component('AuraEffectController'),
    onGround('Ring', hue, 1.3, 0), facing(ORDER.behind, blaze(hue, [0.45, 0.7], 11)), facing(ORDER.over, motes(mote, hue, { rate: 3 })));

// Power wells up, and breaks out as the job's element.
const surge = (hue, element) =>
  animated(CHANNEL_SECONDS, group('Surge', {},
    facing(ORDER.behind, whirl('Seal', 0, hue, 2.7, CHANNEL_SECONDS, { squash: 0.8 }), pillar(0, hue, 2.4, 3.4, 1.1), flames(0, hue, 0.6, { box: [1.4, 0.3, 0], speed: [2, 4] })),
    facing(ORDER.over, shockwave(0.05, hue, [3.2, 2]), group('Element', { at: [0, 0.6] }, elements[element](0.3, hue)))));

// What stays for as long as a buff does.
const lasting = (hue, mote) => [
  onGround('Swirl', hue, 1.7, -200), facing(ORDER.behind, blaze(hue, [0.6, 0.95], 16)), facing(ORDER.over, motes(mote, hue)),
];

const crackle = (hue) =>
  facing(ORDER.over, spray('Bolt', { ...ALWAYS, at: [0, 0.5], rate: 7, shape: 'Disc', radius: 0.35, lifetime: 0.16, size: [0.25, 0.4], rotation: [0, 360], color: pale(hue) }));

const timed = (kind) => (name, hue, mote, element) => hidden(name, component(kind), surge(hue, element));
const buff = (kind, fields, extra) => (name, hue, mote, element) =>
  hidden(name, component(kind, fields), surge(hue, element), lasting(hue, mote), extra?.(hue));
const standing = (fields, extra) => (name, hue, mote) =>
  hidden(name, component('SpecialDeadlyAura', fields), extra ? extra() : [lasting(hue, mote), crackle(hue)]);

const sparking = (hue) => group('Special', {}, crackle(hue));
const fistBuffs = () => [HUES.fire, HUES.ice, HUES.thunder].map((hue, i) => hidden(`effect_buff_${i + 1}`, lasting(hue, 'Star')));

// Job: its hue, motes and element; then the auras of its deadly, its special attack and its special state.
const JOBS = {
  11: ['steel', 'Star', 'blade', buff('IainukiAura')],
  12: ['ice', 'Star', 'crossCut', buff('DualWieldAura')],
  13: ['blood', 'Leaf', 'bloodCut', timed('KetsujinAura'), timed('KetsujinAura'), standing()],
  21: ['gold', 'Smoke', 'thrust', buff('KibaAura')],
  22: ['wind', 'Swirl', 'gale', timed('KamikazeAura')],
  23: ['ice', 'Feather', 'dive', timed('EagleAura')],
  31: ['fire', 'Star', 'volley', timed('ArrowStormAura')],
  32: ['thunder', 'Star', 'thunder', buff('RizinAura', { rizinSpecialEffect: 'Special' }, sparking), null, timed('ShidenAura')],
  33: ['leaf', 'Feather', 'shot', timed('KaryudoAura')],
  41: ['gold', 'Feather', 'blessing', timed('ResurrectionAura')],
  42: ['leaf', 'Star', 'healing', timed('FireSupportAura')],
  43: ['sakura', 'Charm', 'charms', timed('ReraiseAura')],
  51: ['shadow', 'Shuriken', 'stars', buff('ShadowAura')],
  52: ['poison', 'Charm', 'miasma', timed('GenmaDeadlyAura')],
  53: ['water', 'Drop', 'flurry', timed('OboroAura'), (name, hue, mote) => timed('OboroAura')(name, hue, mote, 'water')],
  61: ['fire', 'Star', 'blast', buff('DragonAirAura')],
  62: ['shadow', 'Star', 'fist', timed('MakenshiAura'), null, standing({ passive: 'additionalAttack' }, fistBuffs)],
  63: ['gold', 'Rock', 'quake', buff('TokenshiAura', { tokenshiSpecialEffect: 'Special' }, sparking), null, buff('SpecialDeadlyAura')],
};
const PARTS = ['addDeadlyEffect', 'addDeadlyAttackEffect', 'SpecialDeadlyEffect'];

function jobTemplate([jobId, [hueName, mote, element, ...auras]]) {
  const [name, hue] = [`effect_superior_job_${jobId}`, HUES[hueName]];
  return [name, group(name, {}, readiness(hue, mote), auras.map((aura, i) => aura?.(PARTS[i], hue, mote, element)))];
}

const foresight = group('effect_status_foresight', {}, component('ForesightAura'),
  onGround('Shield', HUES.wind, 1.4, 40),
  looped(2, facing(ORDER.over, hot('Eye', HUES.wind, { size: [0.56, 0.46], heart: 0.9, at: [0.5, 1.2], move: { y: sway(0, 2, 1.15, 1.28), alpha: sway(0, 2, 1, 0.6) } }))));

export default [
  { name: 'superior_job_special_effects', templates: Object.fromEntries(Object.entries(JOBS).map(jobTemplate)) },
  { name: 'effect_status', templates: { effect_status_foresight: foresight } },
];
