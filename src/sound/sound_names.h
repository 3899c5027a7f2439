#pragma once

#include <string_view>

// Each effect's name is that of its clip and, in lower case, of its bundle. The numbers, from 0, are fixed.
// clang-format off
#define VEXA_SOUND_EFFECTS(X) \
  X(jingle_04_war_end) X(jingle_05_war_win) X(jingle_06_war_lose) X(se_21_start_direction) \
  X(se_27_shooter_attack) X(se_33_wepon_skill3) X(se_39_wepon_skill9) X(se_45_fire_damage) \
  X(se_22_open_war) X(se_28_ninja_attack) X(se_34_wepon_skill4) X(se_40_wepon_skill40) \
  X(se_46_poison_damage) X(se_23_select) X(se_29_shister_attack) X(se_35_wepon_skill5) \
  X(se_41_walk_out) X(se_47_count_down) X(se_24_move) X(se_30_Yin_bill) \
  X(se_36_wepon_skill6) X(se_42_resurrection) X(se_48_status_up) X(se_25_fighter_attack) \
  X(se_31_weapon_skill1) X(se_37_wepon_skill7) X(se_43_castle_attack) X(se_49_status_down) \
  X(se_26_lancer_attack) X(se_32_wepon_skill2) X(se_38_wepon_skill8) X(se_44_castle_break) \
  X(ninja) X(priestess) X(sniper) X(bushi) \
  X(lancer) X(effect_range_6) X(effect_range_7) X(se_01_tap_simple) \
  X(se_01_tap_simple_v2) X(se_02_tap_hard) X(se_03_attack_simple) X(se_04_attack_slash) \
  X(se_05_attack_strike) X(se_06_attack_spear) X(se_07_critical) X(se_08_lvup) \
  X(se_09_lvup_gauge) X(se_10_miss) X(se_11_smith_fire_down_l) X(se_12_fever) \
  X(se_13_rumble) X(se_14_smith_fire_up) X(se_15_thunder) X(se_16_cutin) \
  X(se_17_sphit) X(se_18_suck) X(se_19_suck_miss) X(se_20_super_skill) \
  X(se_21_daiseikou_down) X(se_22_daiseikou_up) X(se_23_seikou_down) X(se_24_seikou_up) \
  X(se_25_item) X(se_26_mozi) X(se_90_smith_fire_down_m) X(se_91_smith_fire_down_s) \
  X(se_31_jingle_01_win) X(se_32_jingle_02_lose) X(jingle_03_splash) X(se_50_effect_ice)
// clang-format on

enum class SENames {
#define VEXA_ENUMERATOR(name) name,
  VEXA_SOUND_EFFECTS(VEXA_ENUMERATOR)
#undef VEXA_ENUMERATOR
};

// The tracks built in under "BGM/".
enum class BGMNAmes {
  BGM_007_wars_Master,
  bgm_001_mypage_prepro,
  bgm_002_battle_prepro,
  bgm_003_bossbattle1_prepro,
  bgm_04,
  bgm_05,
  bgm_06,
  bgm_07,
  bgm_08,
};

// The name of the clip. Throws for a number that has none.
std::string_view ClipName(SENames effect);
std::string_view ClipName(BGMNAmes track);
