#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/records/items.h"

// The replies of the "/api/equip" family. They hold the payload only: the request road has read the common part.
namespace Equipment {

// The totals of a loadout.
struct Status {
  int attack = 0;
  int defense = 0;
  int speed = 0;
  int emotion = 0;
  int cost = 0;
  int max_cost = 0;
  int cost_card = 0;
  int max_cost_card = 0;
};

// What a trial changes.
struct DiffStatus {
  int attack = 0;
  int defense = 0;
  int speed = 0;
  int emotion = 0;
  int cost = 0;
  int cost_card = 0;
};

// An owned item of the selected category.
struct Item {
  int item_id = 0;
  std::string item_name;
  std::string image;  // Follows the reply's resource_url.
  std::string description;
  int cost = 0;
  int cost_card = 0;
  int rarity = 0;
  int job_id = 0;
  int parts_kind = 0;
  int default_color_id = 0;
  int owned_item_id = 0;
  std::string armable;
  bool is_armable = false;
  int armor_id = 0;
  int level = 0;
  int current_ap = 0;
  int current_dp = 0;
  int current_sp = 0;
  int current_ep = 0;
  int current_hp = 0;
  std::string lock_status;  // "lock" or "unlock".
};

// One colour that a part comes in.
struct Colors {
  int color_id = 0;
  std::string color_code;
};

// A part or card at a position of the loadout, equipped or tried on.
struct Equip {
  int position_id = 0;
  std::string item_name;
  int color_id = 0;
  int owned_item_id = 0;
  std::int64_t avatar_id = 0;
  int level = 0;
  int life = 0;
  int max_life = 0;
  int break_ap = 0;
  int break_dp = 0;
  int break_sp = 0;
  int break_ep = 0;
  int current_ap = 0;
  int current_dp = 0;
  int current_sp = 0;
  int current_ep = 0;
  int current_hp = 0;
  int cost = 0;
  int job_id = 0;
  std::string image;  // Follows the reply's resource_url.
  bool is_trial = false;
  Records<Colors> colors;
  bool is_card = false;
};

// One category tab.
struct Category {
  int category_id = 0;
  std::string category_type;
  std::string category_name;
  int default_position_id = 0;
  bool is_remove = false;  // Its parts can be taken off.
  bool is_card = false;
};

// One node of the carousel.
struct PartsKind {
  int parts_kind = 0;
  std::string parts_kind_name;
  int position_id = 0;
};

// The whole state of the screen.
struct ResponseInit {
  std::string avatar_url;
  std::string bg_url;
  std::string frame_url;
  Shared<Status> status;
  Records<Item> item;
  std::string resource_url;
  Records<Equip> equip;
  std::string select_category;
  Records<Category> category;
  Records<PartsKind> parts_kind;
  bool is_card = false;
};

// Trying a part on, and taking the trial off.
struct ResponseTrial {
  std::string result;
  std::string avatar_url;
  std::string bg_url;
  std::string frame_url;
  std::string another_position_id;  // 0 or less for none.
  Shared<Status> status;
  Records<Equip> equip;
  Shared<DiffStatus> diff_status;
  Records<Colors> colors;
};

// Taking an equipped part off.
struct ResponseRemove {
  std::string avatar_url;
  std::string bg_url;
  std::string frame_url;
  Shared<Status> status;
  Shared<DiffStatus> diff_status;
  Records<Equip> equip;
  Records<Equip> trial_equip;
};

// The skills of an owned item.
struct DetailSkills {
  bool is_skill = false;
  std::string skill_name;
  int skill_use_ep = 0;
  std::string skill_effect;
  std::string skill_description;
  int skill_level = 0;
  bool is_gb_skill = false;
  int gb_skill_id = 0;
  std::string gb_skill_name;
  int gb_skill_use_ep = 0;
  std::string gb_skill_effect;
  std::string gb_skill_description;
  bool is_card_skill = false;
  std::string card_skill_name;
  std::string card_skill_description;
  int card_skill_level = 0;
  Array<Position> move_range;
  Array<Position> attack_range;
  Array<Position> weapon_skill_range;
  bool is_deadly_skill = false;
  std::string skill_deadly_name;
  std::string skill_deadly_explain;
  Array<Position> skill_deadly_range;
  Records<Master::CrownSkillJobSKill> crown_skill_job_skills;
  Records<Master::CrownSkillStatusSkill> crown_skill_status_skills;
  Records<Master::CrownSkillUtilitySkill> crown_skill_utility_skills;
  Records<Protection> protection_skills;
};

// All that the information pop-ups show of an owned item.
struct ResponseDetail : DetailSkills {
  int owned_item_id = 0;
  int job_id = 0;
  int item_id = 0;
  std::string item_name;
  int cost = 0;
  std::string description;
  std::string image;
  int level = 0;
  int max_level = 0;
  int attack = 0;
  int max_attack = 0;
  int defense = 0;
  int max_defense = 0;
  int speed = 0;
  int max_speed = 0;
  int emotion = 0;
  int max_emotion = 0;
  int resonance_set_id = 0;
  int resonance_ap = 0;
  int resonance_dp = 0;
  int resonance_sp = 0;
  int resonance_ep = 0;
  int break_rate = 0;
  std::string closeness_rate;
  bool is_tune_star = false;
  bool is_btn_tune = false;
  bool is_weapon = false;
  int tune_star = 0;
  float tune_exp_gauge = 0;
  bool is_resonance = false;
};

// One slot for a saved loadout.
struct Favorite {
  int favorite_id = 0;
  std::string favorite_name;
  bool is_exists = false;
  std::string avatar_url;
  std::string card_url;
  int job_id = 0;
  int card_job_id = 0;
  bool is_group_battle_favorite = false;
};

// One page of slots.
struct ResponseFavoriteList {
  Records<Favorite> favorite;
};

// What a slot holds.
struct ResponseFavoriteDetail {
  bool is_exists = false;
  int favorite_id = 0;
  std::string avatar_url;
  std::string bg_url;
  std::string frame_url;
  std::string resource_url;
  Shared<Status> status;
  Records<Equip> card;
};

// Marking a slot for the group battle, or unmarking it.
struct GroupBattleFavorite {
  int favorite_id = 0;
  std::string update_type;
  std::string result;
  std::string error_type;
};

// Renaming a slot.
struct FavoriteName {
  std::string result;
  std::string error_type;
};

// One partner that an item resonates with.
struct ResonanceList {
  int item_id = 0;
  std::string item_name;
  std::string image;
  bool is_stock = false;
};

// The partners of an item; those of a card are parts.
struct ResponseResonance {
  bool is_card = false;
  Records<ResonanceList> resonance;
};

// Whether one owned item is locked.
struct LockStatuses {
  int owned_item_id = 0;
  std::string lock_status;
};

// Locking an item, or unlocking it.
struct ResponseLock {
  std::string result;
  Records<LockStatuses> lock_statuses;
  std::string error_type;
};

namespace ResponseResult {
inline constexpr std::string_view SUCCESS = "success";
inline constexpr std::string_view FAILURE = "failure";
}  // namespace ResponseResult

namespace ResponseErrorType {
inline constexpr std::string_view NO_ARMOR_ID = "no_armor_id";
inline constexpr std::string_view NO_FAVORITE_ID = "no_favorite_id";
inline constexpr std::string_view NO_FAVORITE_NAME = "no_favorite_name";
inline constexpr std::string_view MAX_SNAPSHOT_NAME = "max_snapshot_name";
inline constexpr std::string_view NG_FAVORITE_NAME = "ng_favorite_name";
inline constexpr std::string_view OVERFLOW = "overflow";
inline constexpr std::string_view INVALID_OWNED_ITEM_ID = "invalid_owned_item_id";
inline constexpr std::string_view DB_ERROR = "db_error";
}  // namespace ResponseErrorType

}  // namespace Equipment
