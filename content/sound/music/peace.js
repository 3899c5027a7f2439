// Music for the title, the castle town and the stories.

import { beat, figure, opening, section, track, tune } from './arrange.js';
import { drivingBass, handDrum, marchDrums, reeds, ripples, slowBass, templeGong } from './parts.js';

export const title = track({ tempo: 88, key: 'D4', scale: 'minyo', reverb: 0.5 }, [
  section('1 1 5 1', templeGong, reeds, ripples, beat('taiko', 'X.......|X.....ox', 0.6, { fill: 'X...x.x.ooxxxxXX' }),
    tune('shakuhachi', '. . 1 2 4 - - - | - - 5 4 3 - 2 - | 3 - - - 2 - 5, - | 1 - - - - - . .', 0.38, 1)),
  section('2 5 3 1 2 5 3 1', opening('suzu', 0.2), marchDrums, slowBass, reeds, ripples,
    tune('shakuhachi', `2 - - 3 4 - 5 - | 1' - 5 - 3 - - - | 1' - - 5 1' - 2' - | 1' - - - 4 - - - |
                        5 - - 4 5 - 2' - | 1' - 5 - 3 - 4 5 | 3 - 2 - 1 - 5, - | 1 - - - - - . .`, 0.42, 1)),
]);

const HOME = {
  roots: '1 3 4 1 3 2 4 1',
  tune: `4 - 5 4 2 - 1 2 | 3 - - 5 1' - 5 - | 4 - 2 4 5 4 2 - | 1 - - - . . 2 4 |
         5 - 1' - 3' - 2' 1' | 2' - 5 - - - 4 5 | 4 - 2 - 4 2 5, 2 | 1 - - - - - . .`,
};

export const castleTown = track({ tempo: 96, key: 'D4', scale: 'yo' }, [
  section(HOME.roots, slowBass, ripples, beat('tsuzumi', '........|......ox', 0.3), tune('koto', HOME.tune, 0.55, 1)),
  section(HOME.roots, opening('suzu', 0.15), handDrum, slowBass, reeds, ripples, tune('shakuhachi', HOME.tune, 0.34, 1)),
]);

const FESTIVAL = {
  roots: '1 1 5 4 1 2 4 1',
  tune: `4 4 5 4 3 - 1 2 | 3 3 4 3 1 - . . | 5 5 1' 5 3 - 5 1' | 2' 1' 5 3 4 - . . |
         1' - 1' 2' 3' 2' 1' - | 5 - 2' 1' 5 - 4 5 | 4 3 2 3 4 - 2 - | 1 - 1' - 1 - . .`,
};
const festivalDrums = [
  beat('taiko', 'X..X..X.xX..', 0.6, { fill: 'X.xX.xX..X..' }),
  beat('clang', 'x..o.ox..o.o', 0.16, { hertz: 1900, seconds: 0.25 }),
];

export const festival = track({ tempo: 124, key: 'F4', scale: 'ryo', reverb: 0.25 }, [
  section(FESTIVAL.roots, festivalDrums, slowBass, figure('shamisen', ". 4+1' . 4+1'", 0.22, -1), tune('fue', FESTIVAL.tune, 0.34, 1)),
  section(FESTIVAL.roots, opening('suzu', 0.25), festivalDrums, drivingBass, reeds, tune('shamisen', FESTIVAL.tune, 0.6), tune('koto', FESTIVAL.tune, 0.25, 1)),
]);

const FORGE = {
  roots: '1 1 3 1 5 3',
  tune: "1 . 1 2 3 . 2 1 | 4 . 3 . 1 . . . | 3 . 3 4 5 . 4 3 | 4 . 1' . 4 . . . | 5 5 4 3 5 . 3 2 | 3 . 2 5, 1 . . .",
};
const hammers = [beat('clang', '..x...xo', 0.24, { hertz: 1320, seconds: 0.4 }), beat('taiko', 'X...x...', 0.55), beat('woodblock', '.o.o.o.o', 0.3)];

export const smithy = track({ tempo: 104, key: 'A3', scale: 'minyo', reverb: 0.25 }, [
  section(FORGE.roots, hammers, slowBass, tune('shamisen', FORGE.tune, 0.65)),
  section(FORGE.roots, hammers, drivingBass, tune('shamisen', FORGE.tune, 0.4),
    tune('shakuhachi', "4 - - - - - 5 4 | 1' - - - - - . . | 1' - - - 2' - 3' - | 1' - - - 4 - - - | 5 - - - 3 - - - | 3 - 2 - 1 - - .", 0.3, 1)),
]);

export const moonViewing = track({ tempo: 72, key: 'D4', scale: 'hirajoshi', reverb: 0.6, peak: 0.6 }, [
  section('1 5 4 1', opening('bell', 0.2, { seconds: 3 }), ripples, slowBass,
    tune('koto', "1' . . 2' 3' . 2' 1' | 5 . . . 1' . 5 4 | 2 . 3 . 4 . 5 4 | 1 . . . . . . .", 0.5, 1)),
  section('5 1 5 4 1', ripples, slowBass, reeds,
    tune('shakuhachi', "5 - - - 1' - 2' - | 3' - - 2' 1' - - - | 5 - 1' 5 3 - - - | 4 - - 3 2 - - - | 1 - - - - - . .", 0.32, 1)),
]);

const ROAD = {
  roots: '1 5 2 4 1 5 4 1',
  tune: `1 - 2 3 4 - - - | 5 - 4 3 5 - - - | 2 - 3 4 5 - 1' 5 | 4 - - - 2 - . . |
         3 - 4 5 1' - - 2' | 3' - 2' 1' 5 - - - | 4 - 5 4 2 - 3 2 | 1 - - - - - . .`,
};
const hooves = [beat('woodblock', 'x.o.', 0.25), beat('woodblock', '.o.o', 0.25, { hertz: 590 })];

export const highway = track({ tempo: 116, key: 'C4', scale: 'ryo' }, [
  section(ROAD.roots, hooves, slowBass, ripples, tune('shakuhachi', ROAD.tune, 0.35, 1)),
  section(ROAD.roots, hooves, marchDrums, drivingBass, reeds, tune('koto', ROAD.tune, 0.5, 1), tune('fue', ROAD.tune, 0.12, 2)),
]);

const courtReeds = figure('sho', "1+2+4+1'+2'", 0.055);
const shrineBells = beat('suzu', 'x...|..o.', 0.2);

export const shrine = track({ tempo: 66, key: 'E4', scale: 'yo', reverb: 0.6, peak: 0.6 }, [
  section('1 1 3 2', templeGong, courtReeds, shrineBells, figure('koto', "1 4 1' . . . 4 .", 0.3, -1),
    tune('fue', "4 - - - 5 - 4 - | 2 - - - - - 1 2 | 3 - - - 5 - 1' - | 5 - - - - - . .", 0.26, 1)),
  section('3 1 4 1', courtReeds, shrineBells, handDrum, ripples,
    tune('fue', "1' - - 2' 1' - 5 - | 4 - - - 5 4 2 - | 4 - 2 - 5, - 2 - | 1 - - - - - . .", 0.26, 1)),
]);

const TRIUMPH = {
  roots: '1 4 5 1 2 4',
  tune: "1 - 1 2 3 - 4 - | 4 - - 5 4 - 2 - | 5 - 5 1' 3' - 2' - | 1' - - - 4 - - - | 5 - 1' - 2' - 1' 5 | 4 - 5 - 2' - . .",
};

export const procession = track({ tempo: 108, key: 'D4', scale: 'ryo' }, [
  section(TRIUMPH.roots, templeGong, marchDrums, slowBass, ripples, tune('conch', TRIUMPH.tune, 0.36)),
  section(TRIUMPH.roots, marchDrums, drivingBass, reeds, ripples, tune('fue', TRIUMPH.tune, 0.3, 1), tune('shamisen', TRIUMPH.tune, 0.4)),
]);

export const quietTalk = track({ tempo: 80, key: 'G3', scale: 'ryo', reverb: 0.55, peak: 0.6 }, [
  section('1 5 2 4', figure('koto', "1 4 1' 4 3' 4 1' 4", 0.2), slowBass,
    tune('koto', "3 . . 4 5 . 4 . | 3 . . . 1 . . 2 | 2 . 3 . 5 . 4 3 | 2 . . . . . . .", 0.5, 1)),
  section('1 5 4 1', figure('koto', "1 4 1' 4 3' 4 1' 4", 0.2), slowBass, reeds,
    tune('shakuhachi', "3 - - 4 5 - 1' - | 5 - - - 3 - - - | 4 - 3 - 2 - - 3 | 1 - - - - - . .", 0.3, 1)),
]);

const heartbeat = [beat('taiko', 'Xx..............', 0.6), figure('biwa', '1 1 . 1 2 . 1 .', 0.35)];

export const omen = track({ tempo: 92, key: 'A3', scale: 'miyako', reverb: 0.5, peak: 0.7 }, [
  section('1 1 2 1', templeGong, heartbeat, reeds, beat('hyoshigi', '........|......x.', 0.25)),
  section('1 3 2 1', heartbeat, reeds, beat('shime', 'oooooooooooooooo', 0.2, { fill: 'ooooooooxxxxxxXX' }),
    tune('shakuhachi', "4 - - - - 5 4 - | 3 - - - 1' - 2' - | 5 - - - - - 3 2 | 1 - - - - - . .", 0.34, 1)),
]);
