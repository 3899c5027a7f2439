// The effects that scenes hold themselves, and so need no download.

import { drumming, explosion, glitter, phrase, slash, sweepUp, touch } from '../../sound/effects/gestures.js';
import { shellEffects } from '../../sound/effects/shell.js';
import { note, sound } from '../../sound/score.js';

export default {
  clips: {
    'Sounds/title_start': sound(1.3, [note('taiko'), note('hyoshigi', 0, 0.5), sweepUp(0.05, { scale: 'minyo' }), glitter(0.4)]),
    'Sounds/button': shellEffects.se_01_tap_simple_v2,
    // Heard again and again for as long as stones flow.
    'Sounds/stone_grant': sound(1.2, [phrase(0, 'bell', "1 4 2 5 3 1' 4 2' 5 3' 1' 4'", { key: 'A5', scale: 'ryo', seconds: 0.4 }), glitter(0, 1.2)], { peak: 0.45, loops: true }),
    'Scenario/SE/click': touch(0.14, note('woodblock', 0, 1, { hertz: 1100 })),
    'Scenario/SE/page': touch(0.35, [note('whoosh', 0, 1, { hertz: 1800, to: 5000, seconds: 0.22, resonance: 1 }), note('crackle', 0.1, 0.3, { hertz: 4500, seconds: 0.2, count: 8 })]),
    'Scenario/SE/slash': sound(0.7, slash(0, 2150)),
    'Scenario/SE/impact': sound(0.9, explosion(0, 0.8)),
    'Scenario/SE/drum': sound(1.2, drumming(0, 'taiko', 'xX', { step: 0.16 })),
    'Scenario/SE/conch': sound(2.2, phrase(0, 'conch', "1 4 - - 1' - -", { key: 'C3', step: 0.25 }), { reverb: 0.6, peak: 0.55 }),
    'Scenario/SE/surprise': sound(0.7, [note('hyoshigi', 0, 0.6), phrase(0, 'shamisen', "1+2 1'+2'", { key: 'A4', scale: 'miyako', step: 0.07 })]),
    'Scenario/SE/chime': sound(1.4, phrase(0, 'bell', "1 4 1'", { key: 'D6', step: 0.14 }), { peak: 0.5 }),
  },
};
