// One bundle for each sound effect, named after its clip in lower case.

import { battleEffects } from '../../sound/effects/battle.js';
import { shellEffects } from '../../sound/effects/shell.js';

const FIRST_ASSET_ID = 40001;

// Master data refers to sounds by id, so this order is fixed: the values of `SENames`, then the tutorial's cut-in.
const CLIP_NAMES = [
  'jingle_04_war_end', 'jingle_05_war_win', 'jingle_06_war_lose', 'se_21_start_direction', 'se_27_shooter_attack',
  'se_33_wepon_skill3', 'se_39_wepon_skill9', 'se_45_fire_damage', 'se_22_open_war', 'se_28_ninja_attack',
  'se_34_wepon_skill4', 'se_40_wepon_skill40', 'se_46_poison_damage', 'se_23_select', 'se_29_shister_attack',
  'se_35_wepon_skill5', 'se_41_walk_out', 'se_47_count_down', 'se_24_move', 'se_30_Yin_bill', 'se_36_wepon_skill6',
  'se_42_resurrection', 'se_48_status_up', 'se_25_fighter_attack', 'se_31_weapon_skill1', 'se_37_wepon_skill7',
  'se_43_castle_attack', 'se_49_status_down', 'se_26_lancer_attack', 'se_32_wepon_skill2', 'se_38_wepon_skill8',
  'se_44_castle_break', 'ninja', 'priestess', 'sniper', 'bushi', 'lancer', 'effect_range_6', 'effect_range_7',
  'se_01_tap_simple', 'se_01_tap_simple_v2', 'se_02_tap_hard', 'se_03_attack_simple', 'se_04_attack_slash',
  'se_05_attack_strike', 'se_06_attack_spear', 'se_07_critical', 'se_08_lvup', 'se_09_lvup_gauge', 'se_10_miss',
  'se_11_smith_fire_down_l', 'se_12_fever', 'se_13_rumble', 'se_14_smith_fire_up', 'se_15_thunder', 'se_16_cutin',
  'se_17_sphit', 'se_18_suck', 'se_19_suck_miss', 'se_20_super_skill', 'se_21_daiseikou_down', 'se_22_daiseikou_up',
  'se_23_seikou_down', 'se_24_seikou_up', 'se_25_item', 'se_26_mozi', 'se_90_smith_fire_down_m', 'se_91_smith_fire_down_s',
  'se_31_jingle_01_win', 'se_32_jingle_02_lose', 'jingle_03_splash', 'se_50_effect_ice',
  'se_51_deadly_cutin',
];

const effects = { ...battleEffects, ...shellEffects };

export default CLIP_NAMES.map((clip, i) => ({
  name: clip.toLowerCase(),
  assetId: FIRST_ASSET_ID + i,
  type: 'se',
  clips: { [clip]: effects[clip] },
}));
