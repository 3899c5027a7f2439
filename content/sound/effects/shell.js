// The effects that the pages ask for, by clip name: taps, quests, the smithy and rewards.

import { note, sound } from '../score.js';
import {
  charge, cut, drumming, explosion, flames, glitter, phrase, slash, sweepDown, sweepUp, swing, thud, thunder, touch,
} from './gestures.js';

const taps = {
  se_01_tap_simple: touch(0.15, note('woodblock', 0, 1, { hertz: 820 })),
  se_01_tap_simple_v2: touch(0.22, [note('tsuzumi', 0, 1, { hertz: 520, seconds: 0.2 }), note('woodblock', 0, 0.4, { hertz: 1240 })]),
  se_02_tap_hard: sound(0.45, [note('taiko', 0, 1, { hertz: 120, seconds: 0.4 }), note('hyoshigi', 0, 0.5, { hertz: 1400 })], { peak: 0.6 }),
  se_26_mozi: touch(0.1, note('woodblock', 0, 1, { hertz: 1500, seconds: 0.07 })),
};

const fights = {
  se_03_attack_simple: sound(0.45, [swing(0, { seconds: 0.08 }), thud(0.06, 145)]),
  se_04_attack_slash: sound(0.55, slash(0, 2500)),
  se_05_attack_strike: sound(0.6, [swing(0, { hertz: 200, to: 900 }), thud(0.13, 72), note('crackle', 0.13, 0.4, { hertz: 1200, seconds: 0.2, count: 10 })]),
  se_06_attack_spear: sound(0.5, [swing(0, { hertz: 1200, to: 5500, seconds: 0.12 }), note('woodblock', 0.11, 0.9, { hertz: 340 }), thud(0.11, 190, 0.7)]),
  se_07_critical: sound(1, [note('bell', 0, 0.5, { hertz: 3100, seconds: 0.4 }), slash(0.08, 1500), explosion(0.17, 0.7)]),
  se_10_miss: sound(0.4, note('whoosh', 0, 1, { hertz: 2600, to: 450, seconds: 0.3, crest: 0.3, resonance: 4 }), { peak: 0.55 }),
  se_13_rumble: sound(1.8, [note('rumble', 0, 1, { hertz: 190, seconds: 1.8, crest: 0.4 }), note('crackle', 0.4, 0.2, { hertz: 600, seconds: 1.3 })]),
  se_15_thunder: sound(1.8, thunder(0, 1.7), { reverb: 0.45 }),
  se_16_cutin: sound(0.9, [swing(0, { hertz: 500, to: 7000, seconds: 0.24 }), note('clang', 0.2, 0.6, { hertz: 2900, seconds: 0.7 }), phrase(0.2, 'shamisen', "1+4+1'", { key: 'E4' })]),
  se_17_sphit: sound(1, [cut(0, 1800), cut(0.08, 2400), cut(0.16, 3000), explosion(0.24, 0.7)]),
  se_18_suck: sound(1, [charge(0.6, 240), note('tsuzumi', 0.6, 0.9, { hertz: 440 }), note('bell', 0.6, 0.4, { hertz: 1760 })]),
  se_19_suck_miss: sound(1, [charge(0.4, 240), note('sweep', 0.4, 0.5, { hertz: 900, to: 160, seconds: 0.45, crest: 0.1, warble: 0.07 })]),
  se_20_super_skill: sound(1.9, [charge(0.8, 110), drumming(0, 'shime', 'ooooxxxxxXXXX', { step: 0.06, gain: 0.5 }), explosion(0.82), note('gong', 0.82, 0.7, { hertz: 123 }), glitter(0.85)]),
};

const anvil = (at, hertz, seconds) => [note('clang', at, 1, { hertz, seconds }), thud(at, hertz / 9, 0.5)];

const smithy = {
  se_11_smith_fire_down_l: sound(1.4, [anvil(0, 880, 1.2), flames(0, 1.2), explosion(0, 0.6)]),
  se_90_smith_fire_down_m: sound(0.9, [anvil(0, 1180, 0.8), flames(0, 0.7)]),
  se_91_smith_fire_down_s: sound(0.55, [anvil(0, 1570, 0.5), note('crackle', 0, 0.4, { seconds: 0.4, count: 12 })]),
  se_14_smith_fire_up: sound(1.2, [note('whoosh', 0, 0.9, { hertz: 160, to: 1500, seconds: 0.7, crest: 0.7, resonance: 1 }), flames(0.3, 0.85)]),
  // A success and a great success: the hammer comes down, then the work is held up.
  se_23_seikou_down: sound(0.9, [sweepDown(0, { step: 0.025, ring: 0.15 }), anvil(0.28, 1320, 0.6)]),
  se_24_seikou_up: sound(1.2, [phrase(0, 'koto', "1 2 4 1'+4'", { key: 'G4', step: 0.09 }), note('bell', 0.27, 0.4, { hertz: 1568 })]),
  se_21_daiseikou_down: sound(1.4, [sweepDown(0, { key: 'G4', scale: 'ryo' }), anvil(0.4, 1050, 0.9), note('gong', 0.4, 0.8, { hertz: 196, seconds: 1.2 })]),
  se_22_daiseikou_up: sound(1.9, [
    sweepUp(0, { key: 'G4', scale: 'ryo' }),
    phrase(0.38, 'fue', "4 5 1' - - - -", { key: 'G5', scale: 'ryo', step: 0.12, gain: 0.35 }),
    [drumming(0.38, 'taiko', 'xxX', { step: 0.12, gain: 0.8 }), glitter(0.62, 1.1)],
  ]),
};

const rewards = {
  se_08_lvup: sound(1.6, [
    phrase(0, 'koto', "1 3 4 1' . 4 1'+3'+4'", { key: 'F4', scale: 'ryo', step: 0.09 }),
    phrase(0.54, 'fue', "1' - - - -", { key: 'F5', step: 0.12, gain: 0.35 }),
    [note('taiko', 0.54, 0.8), glitter(0.54, 0.9)],
  ]),
  se_09_lvup_gauge: sound(0.9, phrase(0, 'bell', "1 2 3 4 5 1' 2' 3' 4' 5' 1''", { key: 'C5', scale: 'ryo', step: 0.065, seconds: 0.2 }), { peak: 0.45 }),
  se_12_fever: sound(1.7, [
    drumming(0, 'taiko', 'X.xX.xX.X.X', { step: 0.09, gain: 0.8 }),
    drumming(0, 'clang', 'xooxooxoxoX', { step: 0.09, gain: 0.3, hertz: 1900, seconds: 0.25 }),
    phrase(0, 'fue', "4 5 1' 5 1' 2' 1' 2' 4' - - - -", { key: 'D5', step: 0.09, gain: 0.4 }),
  ]),
  se_25_item: sound(0.8, [phrase(0, 'bell', "4 1'", { key: 'B5', step: 0.08, seconds: 0.7 }), glitter(0.08, 0.4, 0.2)], { peak: 0.5 }),
  se_31_jingle_01_win: sound(2.5, [
    phrase(0, 'shamisen', "1 1 2 4 . 4 5 4 5 1'+4'", { key: 'E4', step: 0.125 }),
    phrase(0.625, 'fue', "4 5 4 5 1' - - - - -", { key: 'E5', step: 0.125, gain: 0.3 }),
    [drumming(0, 'taiko', 'X..X.x.x.X', { step: 0.125, gain: 0.7 }), glitter(1.125, 1)],
  ]),
  se_32_jingle_02_lose: sound(2.5, [
    phrase(0, 'koto', "1' 5 4 . 3 2 . 1+4,", { key: 'E4', scale: 'miyako', step: 0.19 }),
    note('bell', 1.33, 0.3, { hertz: 659, seconds: 1.6 }),
  ]),
  jingle_03_splash: sound(2.2, [drumming(0, 'tsuzumi', 'X..xX', { step: 0.09 }), sweepUp(0.45), phrase(0.8, 'shakuhachi', "4 1' - - -", { key: 'D5', step: 0.19, gain: 0.4 }), note('taiko', 0.8, 0.8)]),
};

export const shellEffects = { ...taps, ...fights, ...smithy, ...rewards };
