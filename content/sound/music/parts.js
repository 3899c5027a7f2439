// Accompaniments that several tracks share.

import { beat, figure, opening } from './arrange.js';

export const reeds = figure('sho', "1+4+1'", 0.05);
export const slowBass = figure('biwa', '1 . . . 4 . . .', 0.3, -1);
export const drivingBass = figure('biwa', "1 . 1 1 4 . 1' 4", 0.32, -1);
export const ripples = figure('koto', "1 4 1' 2' 4' 2' 1' 4", 0.2, -1);
export const gallop = figure('shamisen', "1 . 1 1 4 . 1 1 1' . 1 1 4 . 1 4", 0.24);
export const templeGong = opening('gong', 0.4, { seconds: 4 });

export const handDrum = [beat('tsuzumi', '....x...|....x.ox', 0.3), beat('taiko', 'x...|....', 0.45)];

export const marchDrums = [
  beat('taiko', 'X...x.x.X.......|X...x.x.X...x.x.', 0.6, { fill: 'X...X...X.x.XxXx' }),
  beat('shime', 'x.oox.oox.oox.oo', 0.22),
];

export const warDrums = [
  beat('taiko', 'X..x..X.X...x...|X..x..X.X.x.x.x.', 0.7, { fill: 'X.X.X.xxX.xxXxXX' }),
  beat('taiko', '....X.......X..o', 0.4, { hertz: 132, seconds: 0.45 }),
  beat('shime', 'xoxxxoxxxoxxxoxo', 0.2, { fill: 'ooooxxxxxxxxXXXX' }),
];
