// Music for the muster and the field.

import { beat, figure, opening, section, track, trackWithLoopPoints, tune } from './arrange.js';
import { drivingBass, gallop, handDrum, marchDrums, reeds, ripples, slowBass, templeGong, warDrums } from './parts.js';

const CHARGE = {
  roots: '1 1 5 1 2 5 3 1',
  tune: `1 - - 4, 1 2 3 - | 4 - - - 3 4 5 4 | 3 - - 2 3 - 5, - | 1 - - - - - . . |
         2 - - 3 4 - 5 - | 1' - 5 - 3 - 4 5 | 3 - 2 - 1 - 5, - | 1 - - - - - . .`,
};
const BANNERS = {
  roots: '2 5 3 1 2 5 3 4',
  tune: `5 - - - 4 - 5 1' | 5 - - - 3 - - - | 1' - - 5 1' - 2' - | 1' - - - 4 - - - |
         5 - - - 1' - 2' - | 3' - - 2' 1' - 5 - | 1' - 5 4 3 - 2 3 | 4 - - - - - . .`,
};
const DUEL = {
  roots: '1 1 2 2 3 3 5 4',
  tune: `1 1 . 1 2 1 5, . | 1 1 . 1 4 3 2 . | 2 2 . 2 3 2 1 . | 2 2 . 2 5 4 3 . |
         3 3 . 3 4 3 2 . | 3 3 . 3 1' 5 4 . | 5 4 3 4 5 1' 2' 1' | 4 . 4 4 4' . . .`,
};

/** The war between two groups. */
export const war = trackWithLoopPoints({ key: 'D4', scale: 'minyo' }, {
  introduction: [
    section('1 1 1 1', templeGong, reeds, tune('conch', '1 - 4 - - - - - | - - - - . . . . | 1 - 4 - - - 1\' - | - - - - - - . .', 0.4, -1),
      beat('taiko', 'X.......|X.....x.', 0.8, { fill: 'X.X.X.xx' })),
    section('1 1 5 1', marchDrums, gallop, drivingBass),
  ],
  body: [
    section(CHARGE.roots, templeGong, warDrums, drivingBass, gallop, tune('shakuhachi', CHARGE.tune, 0.42, 1)),
    section(BANNERS.roots, warDrums, drivingBass, reeds, ripples, tune('fue', BANNERS.tune, 0.34, 1), tune('koto', BANNERS.tune, 0.3)),
    section(DUEL.roots, marchDrums, slowBass, beat('hyoshigi', '......x.', 0.25), tune('shamisen', DUEL.tune, 0.65)),
    section('1 2 3 5 3 4', templeGong, handDrum, reeds, ripples,
      tune('shakuhachi', "1' - - - - - 5 4 | 5 - - - - - 4 3 | 3 - - - 1 - 2 3 | 5 - - - 3 - - - | 3 - 4 - 5 - 1' - | 4 - - - - - . .", 0.36, 1)),
    section(CHARGE.roots, warDrums, drivingBass, gallop, reeds, tune('fue', CHARGE.tune, 0.34, 1), tune('conch', CHARGE.tune, 0.24)),
  ],
  turn: section('5 4', warDrums, drivingBass, tune('shamisen', "5, 5, 1 1 2 2 3 3 | 4 4 5 5 1' 5 4 2", 0.55)),
});

const MUSTER = {
  roots: '1 1 3 1 2 4 3 1',
  tune: `1 - 2 - 4 - - 5 | 4 - 2 - 1 - - - | 3 - - 4 5 - 1' - | 4 - - - - - . . |
         5 - - 1' 2' - 1' 5 | 4 - 5 4 2 - - - | 3 - 2 - 1 - 5, - | 1 - - - - - . .`,
};
const COMRADES = {
  roots: '3 4 1 1 3 4 2 4',
  tune: `1' - - - 5 - 1' - | 2' - - - - - 1' 5 | 4 - - 5 4 - 2 - | 4 - - - - - . . |
         3 - 5 - 1' - 3' - | 2' - - 1' 2' - 4 - | 5 - - - 2 - 3 - | 4 - - - - - . .`,
};

/** The matching room, where the army gathers. */
export const muster = trackWithLoopPoints({ key: 'C4', scale: 'yo', reverb: 0.4 }, {
  introduction: [
    section('1 1 3 4', opening('suzu', 0.2), handDrum, ripples, reeds),
    section('1 1 3 4', handDrum, ripples, slowBass, tune('koto', "1' . . . 4 . 5 . | 4 . . . . . 2 . | 3 . . . 5 . 1' . | 2' . . . . . . .", 0.55)),
  ],
  body: [
    section(MUSTER.roots, handDrum, slowBass, ripples, tune('shakuhachi', MUSTER.tune, 0.36, 1)),
    section(COMRADES.roots, marchDrums, slowBass, reeds, ripples, tune('koto', COMRADES.tune, 0.6, 1)),
    section(MUSTER.roots, marchDrums, drivingBass, reeds, tune('shamisen', MUSTER.tune, 0.6), figure('koto', ". . 4 1' . . 4 1'", 0.2)),
    section('3 1 3 1 2 4', opening('suzu', 0.2), handDrum, reeds, ripples,
      tune('koto', "1' . 5 . 3 . . . | 4 . 2 . 1 . . . | 1' . 5 . 3 . 5 . | 4 . . . . . . . | 2 . 3 . 5 . 1' . | 2' . . . . . . .", 0.55, 1)),
    section(COMRADES.roots, marchDrums, drivingBass, ripples, tune('fue', COMRADES.tune, 0.32, 1)),
  ],
  turn: section('3 4', handDrum, slowBass, tune('koto', "3' 1' 5 3 1' 5 3 1 | 2 4 5 1' 2' 1' 5 4", 0.5)),
});

const SKIRMISH = {
  roots: '1 1 2 5 1 1 3 1',
  tune: `4 - 4 5 4 3 2 3 | 4 - 1 - - - . . | 5 - 5 1' 5 4 2 4 | 5 - 3 - - - . . |
         1' - 1' 2' 1' 5 4 5 | 1' - 4 - - - 3 4 | 3 2 1 2 3 - 5, - | 1 - - - - - . .`,
};

export const skirmish = track({ tempo: 148, key: 'E4', scale: 'minyo', reverb: 0.25 }, [
  section(SKIRMISH.roots, marchDrums, drivingBass, tune('shamisen', SKIRMISH.tune, 0.65)),
  section('3 5 1 4', warDrums, reeds, drivingBass, tune('fue', "1' - - - 5 - 1' - | 3' - - - 2' - 5 - | 1' - - 5 4 - 3 - | 4 - - - - - . .", 0.32, 1)),
  section(SKIRMISH.roots, warDrums, drivingBass, gallop, tune('fue', SKIRMISH.tune, 0.34, 1)),
]);

const DEMON = {
  roots: '1 1 2 1 3 3 2 1',
  tune: `1 - - 2 1 - 4, - | 1 - 2 - 3 - 4 - | 5 - - 4 5 - 2 - | 4 - - - - - . . |
         3 - - 4 5 - 1' - | 2' - 1' - 5 - 3 - | 5 4 3 - 2 - - - | 1 - - - - - . .`,
};

export const warlord = track({ tempo: 156, key: 'C4', scale: 'miyako', reverb: 0.3 }, [
  section('1 1 2 1', templeGong, warDrums, drivingBass, gallop),
  section(DEMON.roots, warDrums, drivingBass, gallop, tune('conch', DEMON.tune, 0.4)),
  section(DEMON.roots, templeGong, warDrums, drivingBass, reeds, beat('clang', '..x...x.', 0.15), tune('fue', DEMON.tune, 0.3, 1), tune('shamisen', DEMON.tune, 0.45)),
]);
