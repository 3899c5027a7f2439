// The effects of the battle, by clip name.

import { note, sound } from '../score.js';
import {
  charge, cut, drumming, explosion, flames, glitter, phrase, slash, sweepDown, sweepUp, swing, thud, thunder, touch,
} from './gestures.js';

const signals = {
  se_21_start_direction: sound(0.9, [swing(0, { hertz: 300, to: 2200 }), drumming(0.1, 'taiko', 'x.X', { step: 0.07 }), note('hyoshigi', 0.24, 0.6)]),
  se_22_open_war: sound(2.3, [
    phrase(0, 'conch', '1 - 4 - - - - - -', { key: 'D3', step: 0.17 }),
    drumming(0, 'taiko', 'X.....x.x.X', { step: 0.12 }),
    note('gong', 0, 0.5),
  ]),
  se_23_select: touch(0.25, [note('woodblock', 0, 0.8, { hertz: 980 }), note('koto', 0.02, 0.7, { hertz: 1175, ring: 0.08 })]),
  se_24_move: touch(0.45, [drumming(0, 'woodblock', 'XxXx', { hertz: 260, step: 0.085 }), note('crackle', 0, 0.4, { hertz: 3200, seconds: 0.4, count: 12 })]),
  se_47_count_down: sound(0.6, [note('taiko', 0, 1, { hertz: 110, seconds: 0.55 }), note('hyoshigi', 0, 0.7)]),
  jingle_04_war_end: sound(2.4, [
    drumming(0, 'hyoshigi', 'X...X..X.XXX', { step: 0.06, gain: 0.6 }),
    [note('gong', 0.8, 1), note('taiko', 0.8)],
    phrase(0.8, 'conch', '4 - - 1 - -', { key: 'D3', step: 0.2, gain: 0.4 }),
  ]),
  jingle_05_war_win: sound(3.6, [
    sweepUp(0, { scale: 'ryo' }),
    phrase(0.4, 'fue', "4, 1 2 3 - 2 3 4 - 5 4 1' - - - - -", { key: 'D5', scale: 'ryo', step: 0.15, gain: 0.45 }),
    phrase(0.4, 'koto', ". 1+4 . . . 5,+3 . 4,+2 . . . 1+3+4+1'", { scale: 'ryo', step: 0.15, gain: 0.3 }),
    drumming(0.4, 'taiko', '.X.x.X.X.xxX', { step: 0.15, gain: 0.7 }),
    glitter(2.05, 1.3),
  ]),
  jingle_06_war_lose: sound(3.6, [
    note('gong', 0, 0.6, { hertz: 73 }),
    phrase(0.1, 'shakuhachi', '5 - 4 3 - 2 - 1 - - -', { key: 'A4', scale: 'miyako', step: 0.27, gain: 0.45 }),
    phrase(0.1, 'biwa', '3 . . 2 . . . 1+4', { key: 'A2', scale: 'miyako', step: 0.27, gain: 0.4 }),
  ]),
};

const attacks = {
  se_25_fighter_attack: sound(0.6, [slash(0, 1900), thud(0.1, 130, 0.5)]),
  se_26_lancer_attack: sound(0.55, [swing(0, { hertz: 350, to: 1800, seconds: 0.2 }), thud(0.17, 150), note('clang', 0.17, 0.3, { hertz: 1200, seconds: 0.25 })]),
  se_27_shooter_attack: sound(0.65, [
    note('biwa', 0, 0.8, { hertz: 165, ring: 0.07 }),
    note('whoosh', 0.03, 0.6, { hertz: 4800, to: 1900, seconds: 0.28, resonance: 9 }),
    [note('woodblock', 0.3, 1, { hertz: 420 }), thud(0.3, 180, 0.4)],
  ]),
  se_28_ninja_attack: sound(0.6, [0, 0.09, 0.18].map((at, i) => [swing(at, { hertz: 2500, to: 7000, seconds: 0.08 }), note('clang', at + 0.08, 0.5, { hertz: 3100 + 260 * i, seconds: 0.2 })])),
  se_29_shister_attack: sound(0.8, [glitter(0, 0.4, 0.6), note('sweep', 0.05, 0.35, { hertz: 1600, to: 600, seconds: 0.25 }), note('tsuzumi', 0.28, 0.9, { hertz: 350 })]),
  se_30_Yin_bill: sound(1, [
    note('crackle', 0, 0.4, { hertz: 4200, seconds: 0.15, count: 14 }),
    note('sweep', 0.05, 0.45, { hertz: 260, to: 780, seconds: 0.7, warble: 0.06 }),
    phrase(0.15, 'bell', '1+2 . 4+5', { key: 'A5', scale: 'miyako', gain: 0.25 }),
  ]),
  se_43_castle_attack: sound(0.9, [explosion(0, 0.5), note('woodblock', 0, 0.9, { hertz: 190, seconds: 0.25 }), note('crackle', 0.08, 0.6, { hertz: 1100, seconds: 0.7 })]),
  se_44_castle_break: sound(2.4, [
    [explosion(0), explosion(0.35, 0.8), explosion(0.8, 1.4)],
    note('rumble', 0, 0.9, { seconds: 2.3 }),
    note('crackle', 0.3, 0.8, { hertz: 800, seconds: 2, count: 90 }),
  ]),
};

const weaponSkills = {
  se_31_weapon_skill1: sound(1.1, [charge(0.35), slash(0.3, 1700), explosion(0.4, 0.5)]),
  se_32_wepon_skill2: sound(1.1, [[0, 0.13, 0.26].map((at, i) => slash(at, 1900 + 350 * i)), slash(0.5, 1400), thud(0.6, 85)]),
  se_33_wepon_skill3: sound(1.2, [swing(0, { hertz: 200, to: 1400, seconds: 0.3 }), explosion(0.25, 0.5), flames(0.2, 0.95)]),
  se_34_wepon_skill4: sound(1.3, [charge(0.25, 420), thunder(0.22, 0.95)]),
  se_35_wepon_skill5: sound(1.2, [[0, 0.2, 0.38, 0.54].map((at, i) => note('whoosh', at, 0.8, { hertz: 400 + 200 * i, to: 1600 + 900 * i, seconds: 0.36, resonance: 5 })), cut(0.78, 2700)]),
  se_36_wepon_skill6: sound(1.3, [swing(0, { hertz: 1500, to: 200, seconds: 0.25 }), thud(0.22, 60), note('rumble', 0.2, 0.9, { seconds: 1, crest: 0.1 }), note('crackle', 0.3, 0.6, { hertz: 650, seconds: 0.9 })]),
  se_37_wepon_skill7: sound(1.2, [note('whoosh', 0, 0.9, { hertz: 300, to: 2400, seconds: 0.8, crest: 0.45, resonance: 0.8 }), note('bubbles', 0.3, 0.6, { seconds: 0.85, count: 30 }), thud(0.35, 90, 0.6)]),
  se_38_wepon_skill8: sound(1.3, [phrase(0, 'sho', "1+4+1'", { key: 'A4', step: 0.9, gain: 0.2 }), phrase(0.1, 'bell', "1 2 4 1'", { key: 'A5', step: 0.11, gain: 0.4 })]),
  se_39_wepon_skill9: sound(1.3, [note('sweep', 0, 0.6, { hertz: 520, to: 90, seconds: 0.8, warble: 0.09 }), note('gong', 0.4, 0.8, { hertz: 139, seconds: 1 }), thud(0.4, 70, 0.6)]),
  se_40_wepon_skill40: sound(1.6, [charge(0.55, 130), slash(0.45, 2100), slash(0.6, 2600), explosion(0.8, 0.8), note('gong', 0.8, 0.5, { hertz: 147, seconds: 1 })]),
  effect_range_6: sound(1, [[0, 0.12, 0.2, 0.33, 0.41, 0.5].map((at, i) => [swing(at, { hertz: 5200, to: 2200, seconds: 0.14, gain: 0.4 }), note('woodblock', at + 0.14, 0.8, { hertz: 330 + 47 * (i % 3) })])]),
  effect_range_7: sound(1.2, [[0, 0.17, 0.36].map((at) => explosion(at, 0.4 + at)), note('crackle', 0.4, 0.4)]),
  se_51_deadly_cutin: sound(1.9, [
    [note('tsuzumi', 0, 0.9), note('tsuzumi', 0.16, 0.9), charge(0.7, 150)],
    note('fue', 0.2, 0.35, { hertz: 1760, seconds: 0.45 }),
    [slash(0.62, 1600), explosion(0.72, 1.1), phrase(0.72, 'shamisen', "1+4+1'", { ring: 0.4 })],
  ]),
};

// Each job's own flourish.
const jobs = {
  bushi: sound(1.1, [note('whoosh', 0, 0.5, { hertz: 3000, to: 6500, seconds: 0.3, resonance: 14 }), slash(0.3, 2050), note('taiko', 0.39)]),
  lancer: sound(1, [[0, 0.13, 0.26].map((at) => swing(at, { hertz: 280, to: 950, seconds: 0.14 })), thud(0.45, 120), cut(0.45, 1150)]),
  sniper: sound(1.1, [drumming(0, 'hyoshigi', 'xX', { hertz: 2600, seconds: 0.04, step: 0.07, gain: 0.4 }), note('blast', 0.24, 1, { hertz: 9000, to: 300, seconds: 0.55 }), thud(0.24, 75)], { reverb: 0.5 }),
  ninja: sound(0.9, [note('blast', 0, 0.8, { hertz: 1100, to: 300, seconds: 0.3 }), note('sweep', 0.05, 0.3, { hertz: 700, to: 2800, seconds: 0.2 }), slash(0.28, 3300), slash(0.38, 3700)]),
  priestess: sound(1.2, [glitter(0, 0.35, 0.6), glitter(0.3, 0.7, 0.6), phrase(0.1, 'fue', "4 5 1' - -", { key: 'E5', step: 0.14, gain: 0.3 })]),
};

const conditions = {
  se_41_walk_out: sound(1.2, [thud(0, 80), note('sweep', 0.05, 0.4, { hertz: 700, to: 140, seconds: 0.9, crest: 0.1 }), phrase(0.1, 'biwa', '4 2 1', { key: 'A2', scale: 'miyako', step: 0.16 })]),
  se_42_resurrection: sound(1.5, [sweepUp(0, { key: 'E4', step: 0.055 }), phrase(0.2, 'sho', "1+4+1'", { key: 'E5', step: 1, gain: 0.14 }), glitter(0.55, 0.9)]),
  se_45_fire_damage: sound(0.75, [flames(0, 0.7), thud(0, 140, 0.5)]),
  se_46_poison_damage: sound(0.75, [note('bubbles', 0, 1, { hertz: 280, count: 18 }), note('sweep', 0, 0.25, { hertz: 240, to: 150, seconds: 0.6, warble: 0.1 })]),
  se_48_status_up: sound(0.8, [note('sweep', 0, 0.3, { hertz: 400, to: 1600, seconds: 0.4 }), phrase(0.05, 'bell', "1 3 4 1'", { key: 'G5', scale: 'ryo', step: 0.075, seconds: 0.6 })], { peak: 0.55 }),
  se_49_status_down: sound(0.8, [note('sweep', 0, 0.4, { hertz: 900, to: 180, seconds: 0.55, warble: 0.05 }), sweepDown(0, { key: 'A3', scale: 'miyako', ring: 0.12 })], { peak: 0.55 }),
  se_50_effect_ice: sound(1, [note('crackle', 0, 0.6, { hertz: 5200, seconds: 0.35, count: 36 }), note('clang', 0.25, 0.6, { hertz: 3500 }), note('suzu', 0.25, 0.8, { hertz: 5600, count: 34 })]),
};

export const battleEffects = { ...signals, ...attacks, ...weaponSkills, ...jobs, ...conditions };
