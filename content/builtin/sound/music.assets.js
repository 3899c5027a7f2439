// The music, under the names by which the scenes ask for it.

import { muster, skirmish, war, warlord } from '../../sound/music/battle.js';
import {
  castleTown, festival, highway, moonViewing, omen, procession, quietTalk, shrine, smithy, title,
} from '../../sound/music/peace.js';

export default {
  clips: {
    'BGM/title': title,
    'BGM/BGM_007_wars_Master': war,
    'BGM/bgm_001_mypage_prepro': castleTown,
    'BGM/bgm_002_battle_prepro': skirmish,
    'BGM/bgm_003_bossbattle1_prepro': warlord,
    'BGM/bgm_04': festival,
    'BGM/bgm_05': smithy,
    'BGM/bgm_06': moonViewing,
    'BGM/bgm_07': highway,
    'BGM/bgm_08': shrine,
    'BGM/bgm_09': procession,
    'Sounds/bgm_01_mypage_prepro': muster,
    'Scenario/BGM/calm': quietTalk,
    'Scenario/BGM/tension': omen,
  },
};
