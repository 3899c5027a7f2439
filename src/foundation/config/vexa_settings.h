#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "foundation/core/singleton_component.h"

// The colours of the range panels.
struct TileColours {
  Color attack, specialDeadly, rightSkill, leftSkill, move, selected, deadly, buddy;
};

// The colours of the chat's line buttons.
struct ButtonColours {
  Color WorldChatButton, TeamChatButton;
};

// The colour of one map panel that is water.
struct WaterColours {
  int id = 0;
  Color color;
};

// The tints of the ground under the grid.
struct BasePanelColor {
  Color Dark, Normal;
};

// The text colours of the damage read-outs.
struct DamageDisplayColor {
  Color normalHpAttack, criticalHpAttack, normalEpAttack, criticalEpAttack, hpRecovery, epRecovery;
};

// The outlines of the header's castle change text.
struct CastleHpChangeTextOutLineColor {
  Color damage, recovery;
};

enum class GateTypeEnum { AllyGate, AllyBigGate, EnemyGate, EnemyBigGate };

// A gate's look at one share of its hit points.
struct DamageGateSprite {
  float HpRate = 0;
  Sprite sprite;
};

// The looks of one type of gate.
struct GateSprite {
  GateTypeEnum type = GateTypeEnum::AllyGate;
  std::vector<DamageGateSprite> gates;
};

// The battle's look. A new one holds the game's own values, which are in layout/battle_style.cpp.
class VexaSettings : public Norvet::Common::SingletonComponent<VexaSettings> {
 public:
  VexaSettings();

  TileColours tileColours;
  ButtonColours buttonColours;
  std::vector<WaterColours> waterColours;
  BasePanelColor basePanelColor;
  std::vector<Sprite> Stamps;  // A chat text that equals a stamp's name is that stamp, on every client.
  std::vector<GateSprite> GateSprites;
  DamageDisplayColor damageDisplayColor;
  CastleHpChangeTextOutLineColor castleHpChangeTextOutLineColors;

  std::vector<std::string> GetStampNameList() const;
  // Whether `name` is a stamp's; `sprite` becomes that stamp, or none.
  bool GetStampSprite(std::string_view name, Sprite& sprite) const;

  bool IsWater(int panelId) const;
  // White for a panel that is no water.
  Color GetWaterColor(int panelId) const;
};
