#pragma once

#include <string>

#include "foundation/records/absent.h"
#include "foundation/records/position.h"

// The fixed game data that the server sends inside battle events and item details.
namespace Master {

// A special panel of a map.
struct Panels {
  float id = 0;
  int groupId = 0;  // 0 for none.
  int x = 0;        // Its first cell.
  int y = 0;
  int width = 0;
  int height = 0;
  std::string code;  // Its look, such as "swamp_poison".
  std::string name;
  bool isCollision = false;
  std::string typeName;
  std::string typeCode;  // Its rule, such as "damage"; castle gates contain "gate".
  float damageRate = 0;
  float recoveryRate = 0;
};

// A battle map.
struct Map {
  int width = 0;
  int height = 0;
  std::string backgroundUrl;   // The name of a background template, not an address.
  Array<Array<int>> panelIds;  // By [x][y]; 0 is a plain cell. The stage takes its size from this.
  Records<Panels> panels;

  // A fresh copy of the tutorial battle's built-in map.
  static Shared<Map> GetTutorialMap();
};

// A map cell and its panel.
struct Pairs {
  float id = 0;
  float panelId = 0;
};

// A job and its ranges, as offsets.
struct Job {
  int id = 0;
  std::string name;
  bool isFloatable = false;
  Array<Position> moveablePositions;
  Array<Position> attackablePositions;
};

// A weapon skill.
struct Weapon {
  float id = 0;
  int jobId = 0;
  std::string name;
  std::string explain;
  std::string effectEntire;
  std::string assetBundleVersion;
  std::string assetBundleName;
  std::string effectType;
  std::string effectRange;  // The effect played on each affected cell.
  std::string effectRangeSe;
  int useEp = 0;
  Array<Position> effectablePositions;
  int assetId = 0;  // 0 or less for none.
  int seId = 0;
  bool isFullScreenAnimation = false;
};

// A card's skill.
struct CardSkill {
  int id = 0;
  std::string name;
  std::string explain;
  std::string patternCode;
  int jobId = 0;  // 1000 for every job.
};

// A deadly skill.
struct Deadly {
  int id = 0;
  int jobId = 0;
  std::string name;
  std::string type;
  std::string typeCode;
  std::string explain;
  bool isEffectEntire = false;
  std::string effectEntire;
  std::string effectRange;
  std::string effectRangeSe;
  std::string effectObjectTypeCode;
  std::string effectType;
  Array<Position> effectablePositions;
  int assetId = 0;
  int seId = 0;
};

// A protection skill of a participant's gear.
struct Protection {
  int id = 0;
  std::string name;
  std::string type;
  std::string rarity;
  std::string featureId;
  std::string lv;
  std::string effectParam;
  std::string description;
  std::string imageUrl;
};

// What the three kinds of crown skill share.
struct CrownSkill {
  int id = 0;
  std::string name;
  int type = 0;
  int rarity = 0;
  std::string description;
};

// A crown skill that concerns one job.
struct CrownSkillJobSKill : CrownSkill {
  int jobId = 0;
  int effectParam = 0;
};

// A crown skill that changes status values.
struct CrownSkillStatusSkill : CrownSkill {
  int attackChange = 0;
  int defenceChange = 0;
  int speedChange = 0;
  int kiaiChange = 0;
};

// Any other crown skill.
struct CrownSkillUtilitySkill : CrownSkill {
  int utilityType = 0;
  int effectParam = 0;
};

// A battle item.
struct Item {
  int id = 0;
  std::string name;
  int recoveryHp = 0;
  int recoveryEp = 0;
  std::string description;
  std::string imageUrl;
};

// A card and an item that resonate.
struct ResonanceSet {
  int resonance_set_id = 0;
  int card_item_id = 0;
  int upgrade_card_item_id = 0;
  int target_item_id = 0;
  int upgrade_item_id = 0;
  int chara_id = 0;
};

// What a resonance does.
struct ResonanceSetEffect {
  int resonance_effect_set_id = 0;
  int resonance_set_id = 0;
  int effect_id = 0;
  int power = 0;
};

}  // namespace Master
