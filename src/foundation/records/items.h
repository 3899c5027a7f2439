/*
 * Holds the data of items: WebItem for an owned or offered one, WebArmedItem for an equipped part,
 * ItemPopupDetail for the pop-ups, and the skill, colour and protection records that they are made
 * of. The structs have no methods. Numbers start at 0 and flags at false, so a field that was not
 * filled looks the same as a real 0. Many figures are kept as text, and the same name can be text
 * in one struct and an int in another.
 */
#pragma once

#include <string>

#include "foundation/records/absent.h"
#include "foundation/records/master.h"
#include "foundation/records/position.h"

namespace Equipment {

// One level of a protection skill.
struct GrowInfo {
  // The row names its own level, so find a row by this value and not by its index in `grow_info`.
  int protection_lv = 0;
  int type = 0;
  float effect = 0;
  int limit_effect_param = 0;
};

// A protection skill of an item.
struct Protection {
  int id = 0;
  int player_limit_effect_param = 0;
  bool is_hidden_growth = false;
  std::string name;
  std::string type;
  std::string rarity;
  std::string feature_id;
  // Text, while GrowInfo::protection_lv is an int: convert one before comparing the two.
  std::string lv;
  std::string effect_param;
  std::string description;
  std::string image_url;
  Records<GrowInfo> grow_info;
};

}  // namespace Equipment

// Items, as the equipment screen and the shops receive them.
namespace NetworkData {

// One colour variant.
struct WebColor {
  // Text, unlike the int WebItem::item_id.
  std::string item_id;
  std::string color_id;
  std::string color_name;
  std::string avatar_id;
};

// One skill of an item.
struct WebSkill {
  std::string skill_id;
  std::string name;
  // This and the other figures of a skill are text. Convert them before arithmetic or sorting: as
  // text, "10" comes before "9".
  std::string power;
  std::string level;
  std::string use_gasoline;
  std::string use_ep;
  std::string skill_type;
  std::string difficulty_id;
  std::string class_type;
  std::string required_exp;
  std::string effect1;
  std::string effect2;
  std::string auto_superior_rate;
  std::string auto_inferior_rate;
  std::string comment;
  std::string special_comment;
};

// An item's weapon skill for the group battle.
struct WebWeaponSkill {
  int group_battle_skill_weapon_id = 0;
  std::string group_battle_skill_weapon_name;
  std::string group_battle_skill_weapon_type_id;
  std::string group_battle_skill_weapon_effect_size_id;
  std::string job_id;
  std::string use_ep;
  std::string content_explain;
  std::string effect_entire_flg;
  std::string group_battle_skill_weapon_effect_object_type_id;
  std::string group_battle_skill_weapon_effect_range_id;
  std::string parameter1;
  std::string parameter2;
  std::string parameter3;
  std::string parameter4;
  std::string assetbundle_version;
  std::string assetbundle_name;
  std::string soundbundle_version;
  std::string soundbundle_name;
  std::string group_battle_skill_weapon_type_name;
  std::string group_battle_skill_weapon_type_code;
  std::string content_effect;
  std::string content_detail;
  // The names of this group have underscores around the digit, where `parameter1` to `parameter4`
  // above have none.
  std::string parameter_1_card_skill_effect_flg;
  std::string parameter_2_card_skill_effect_flg;
  std::string parameter_3_card_skill_effect_flg;
  std::string parameter_4_card_skill_effect_flg;
  std::string group_battle_skill_weapon_effect_size_code;
  std::string group_battle_skill_weapon_effect_size_name;
  std::string owned_item_id;
  std::string job_name;
  std::string job_code;
  std::string is_effect_entire;
  std::string content_effect_explain;
  std::string is_parameter_1_card_skill_effect;
  std::string is_parameter_2_card_skill_effect;
  std::string is_parameter_3_card_skill_effect;
  std::string is_parameter_4_card_skill_effect;
};

// A card's skill.
struct WebCardSkill {
  std::string skill_card_id;
  std::string name;
  // OptionalText, where WebWeaponSkill::job_id is a plain string that cannot tell a missing value
  // from an empty one.
  OptionalText job_id;
  std::string skill_card_pattern_id;
  std::string group_battle_skill_weapon_type_id;
  std::string effect_param;
  std::string description;
  std::string skill_card_pattern_name;
  std::string skill_card_pattern_code;
  std::string skill_card_pattern_explain;
  std::string job_name;
  std::string job_code;
  std::string group_battle_skill_weapon_type_code;
  std::string card_skill_effect_content;
  std::string skill_level;
};

// One owned or offered item.
struct WebItem {
  int item_id = 0;
  bool is_resonance = false;
  std::string item_id_str;
  std::string item_set_id;
  std::string item_set_name;
  std::string item_name;
  int attack = 0;
  int defense = 0;
  int emotion = 0;
  int speed = 0;
  int current_ap = 0;
  int current_dp = 0;
  int current_ep = 0;
  int current_sp = 0;
  int current_hp = 0;
  int cost = 0;
  int cost_card = 0;
  std::string parts_kind;  // "2010" is a card.
  std::string price;       // In zeni.
  std::string mobacoin;    // The price in koban.
  std::string sell_price;
  std::string max_life;
  std::string image;
  std::string description;
  std::string break_rate;
  std::string rarity;
  OptionalText default_color_id;
  std::string sale_price;
  OptionalText job_id;
  std::string start_display;
  int owned_total_num = 0;
  int owned_homemade_num = 0;
  int item_num = 0;
  int repair_set_id = 0;
  int owned_item_id = 0;
  std::string owned_item_id_str;
  std::string repair_set_name;
  // Test whether it is present, not whether it is empty: an equipped item with the value "" would
  // otherwise count as not equipped.
  OptionalText armed_position_id;  // Present, even if empty, when the item is equipped.
  std::string armable;
  int level = 0;
  Records<WebSkill> skills;
  // One object despite the plural, as is `card_skills`; `skills`, `colors` and `protection_skills`
  // are lists.
  Shared<WebWeaponSkill> weapon_skills;
  Shared<WebCardSkill> card_skills;
  Records<WebColor> colors;
  Records<Equipment::Protection> protection_skills;
  bool protection_flag = false;
  bool is_group_battle_favorite = false;
  // Compare with the word itself; the empty default counts as not locked.
  std::string lock_status;  // "lock" when locked.
};

// One equipped part.
struct WebArmedItem {
  std::string parts_name;
  bool is_resonance = false;
  std::string parts_id;
  std::string parts_type;
  std::string position_id;
  std::string item_name;
  std::string image;
  // Starts at 0, so ask `owned_item_id_str` whether the slot is filled.
  int owned_item_id = 0;
  std::string owned_item_id_str;  // Empty for an empty slot.
  std::string item_id;
  std::string color_id;
  std::string min_team_level;
  std::string ev_id;
  std::string sum_item_status;
  // Text here but an int in WebItem, as are `cost_card` and `level`. Joining two of these with +
  // gives "34" for "3" and "4", not 7, so convert before summing.
  std::string cost;
  std::string cost_card;
  std::string rarity;
  std::string player_id;
  std::string life;
  std::string max_life;
  std::string ap;
  std::string dp;
  std::string sp;
  std::string ep;
  std::string tune_ap;
  std::string tune_dp;
  std::string tune_sp;
  std::string tune_ep;
  int attack = 0;
  int defense = 0;
  int emotion = 0;
  int speed = 0;
  std::string total_tune;
  std::string exp;
  std::string skill_num;
  std::string skill_exp;
  std::string level;
  std::string upgrade;
  std::string tune_star;
  std::string total_times;
};

// The values of an owned copy.
struct ItemPopupDataOwnedItemData {
  bool is_resonance = false;
  int resonance_ap = 0;
  int resonance_dp = 0;
  int resonance_sp = 0;
  int resonance_ep = 0;
  int broken_attack = 0;
  int broken_defense = 0;
  // Speed stands before emotion in this struct, the reverse of WebItem and WebArmedItem. Values
  // given by position instead of by name would swap the two without a compile error, as both are
  // ints.
  int broken_speed = 0;
  int broken_emotion = 0;
  int nonbroken_attack = 0;
  int nonbroken_defense = 0;
  int nonbroken_speed = 0;
  int nonbroken_emotion = 0;
};

// What the information pop-ups show of an item. Ranges are offsets.
struct ItemPopupDetail {
  int item_tune_level = 0;
  int item_tune_max_level = 0;
  int item_tune_exp_gauge = 0;
  bool is_tune_star = false;
  int tune_star = 0;
  Shared<ItemPopupDataOwnedItemData> owned_item_data;
  Records<WebSkill> skills;
  Shared<WebWeaponSkill> weapon_skills;
  Shared<WebCardSkill> card_skills;
  // An offset means nothing until it is added to a cell: (1, 2) from cell (3, 4) is cell (4, 6).
  Array<Position> move_range;
  Array<Position> attack_range;
  Array<Position> weapon_skill_range;
  // The capital K in `SKill` is part of the type's name in Master.
  Records<Master::CrownSkillJobSKill> crown_skill_job_skills;
  Records<Master::CrownSkillStatusSkill> crown_skill_status_skills;
  Records<Master::CrownSkillUtilitySkill> crown_skill_utility_skills;
  Records<Equipment::Protection> protection_skills;
};

}  // namespace NetworkData
