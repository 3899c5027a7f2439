#include "engine/assets/resources.h"
#include "foundation/config/vexa_settings.h"

namespace {

constexpr float kRangeAlpha = 0.75f;

// "Stamps/stamp_01" is the stamp "stamp_01".
std::vector<Sprite> BuiltInStamps() {
  auto stamps = Resources::FindSprites("Stamps");
  for (Sprite& stamp : stamps) stamp.name.erase(0, stamp.name.rfind('/') + 1);
  return stamps;
}

}  // namespace

VexaSettings::VexaSettings()
    : tileColours{.attack = Color::Hex(0xf0402c, kRangeAlpha),
                  .specialDeadly = Color::Hex(0xff4fb8, kRangeAlpha),
                  .rightSkill = Color::Hex(0xff9a26, kRangeAlpha),
                  .leftSkill = Color::Hex(0x2fd6b4, kRangeAlpha),
                  .move = Color::Hex(0x3f9bff, kRangeAlpha),
                  .selected = Color::Hex(0xffe85c, 0.9f),
                  .deadly = Color::Hex(0xa455f2, kRangeAlpha),
                  .buddy = Color::Hex(0x8ee84a, kRangeAlpha)},
      // Pale, for dark lettering.
      buttonColours{.WorldChatButton = Color::Hex(0xffe9a8), .TeamChatButton = Color::Hex(0xbfdcff)},
      basePanelColor{.Dark = Color::Hex(0x606070), .Normal = colors::kWhite},
      Stamps(BuiltInStamps()),
      damageDisplayColor{.normalHpAttack = colors::kWhite,
                         .criticalHpAttack = Color::Hex(0xffc928),
                         .normalEpAttack = Color::Hex(0xd2b0ff),
                         .criticalEpAttack = Color::Hex(0xff70e0),
                         .hpRecovery = Color::Hex(0x7df280),
                         .epRecovery = Color::Hex(0x6fd6ff)},
      castleHpChangeTextOutLineColors{.damage = Color::Hex(0xfff1dc), .recovery = Color::Hex(0x0c2e16)} {}
