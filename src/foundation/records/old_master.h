/*
 * Plain records for maps, panels, skills and items, with a lookup from a map to its panels.
 * MasterData holds the maps, and each map holds its panel records beside the grid of ids.
 */
#pragma once

#include <string>

#include "foundation/records/absent.h"
#include "foundation/records/position.h"

// An older family of master records, which no current message carries.
namespace NetworkData {

// The rates are whole numbers here but floats in Master::Panels, so a decimal such as 1.2 is read
// as 1.
struct MstPanel {
  int id = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::string code;
  std::string name;
  std::string typeName;
  std::string typeCode;
  bool isCollision = false;
  int damageRate = 0;
  int recoveryRate = 0;
};

// Has no width or height of its own, unlike Master::Map.
struct MstMap {
  int id = 0;
  std::string backgroundUrl;
  Array<Array<int>> panelIds;
  Records<MstPanel> panels;

  // The first panel of that id, if any.
  Shared<MstPanel> GetPanelInfo(int panelId) const;
};

struct MasterData {
  Records<MstMap> maps;
};

struct MstSkillWeapon {
  int id = 0;
  std::string name;
  std::string clientCardName;
  Array<Coordinate> effectPositions;
  std::string clientFullScreenEffectName;
  std::string clientPanelEffectName;
};

// The job is a text here, where Master::CardSkill has a number; lenient reading turns a number 3
// into "3".
struct MstSkillCard {
  int id = 0;
  std::string name;
  std::string explain;
  std::string jobCode;
  std::string effectTypeCode;
  std::string parameter;
};

struct MstItem {
  int id = 0;
  std::string name;
  int recoveryHp = 0;
  int recoveryEp = 0;
  std::string description;
  std::string imageUrl;
};

}  // namespace NetworkData
