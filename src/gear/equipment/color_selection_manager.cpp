/*
 * Builds a palette of colour buttons and turns a tap on one into a trial of the part in that
 * colour. createColorPalet reads hexadecimal codes from its records, while both Show calls look
 * ids up in a fixed table; either way AddButton makes the button and lists it in buttons. A button
 * reaches the others and the equipment controller only through its manager. The trial uses
 * intOwnedItemId and intPositionId, so both must be set before a tap.
 */
#include "gear/equipment/color_selection_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/text/numbers.h"
#include "foundation/core/extensions.h"
#include "foundation/records/items.h"
#include "gear/common/widgets.h"
#include "gear/equipment/equipment_controller.h"

using gear::SetShown;

namespace {

// Indexed by colour id, like the table below. A new id needs its entry at the same index in both
// and a larger kColorCount; entries left off the end would silently be empty or black.
constexpr std::array<std::string_view, ColorSelectionManager::kColorCount> kNames{
    "",       "Black", "Blue", "Green",      "Red",       "Purple", "Yellow", "White",
    "Silver", "None",  "Pink", "Aquamarine", "BlueWater", "Beige",  "Brown",  "NavyBlue",
};

// By colour id. Id 0 and `None` (9) are no colour of a part.
constexpr std::array<unsigned, ColorSelectionManager::kColorCount> kFixedColors{
    0x000000, 0x312d2e, 0x2e3d80, 0x004f0e, 0x7e0e0c, 0x690090, 0x424500, 0xffffff,
    0xdddddd, 0x000000, 0xaa2a77, 0x014246, 0x49c8db, 0xffe1ad, 0x664b1c, 0x0043bc,
};
constexpr int kNoneColor = 9;

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

}  // namespace

void ColorSelectButton::SetData(Color color, int colorId, const Ref<ColorSelectionManager>& manager, bool isSelected) {
  colorMan = manager;
  colorIdEn = colorId;
  Object().name = fmt::format("Color{}", colorId);
  btn->image->color = buttonColor = color;
  SetShown(isSelected, frame);
}

void ColorSelectButton::ShowSelectedFrame() {
  // This hides the frames of all buttons, this one included, so its own frame has to be lit
  // afterwards.
  colorMan->ResetOtherColors();
  Log::Info("ColorName {}", ColorSelectionManager::NameOf(colorIdEn));
  colorMan->TryColor(colorIdEn);
  SetShown(true, frame);
}

void ColorSelectButton::HideSelectedFrame() { SetShown(false, frame); }

std::optional<Color> ColorSelectionManager::HexToColor(std::string_view hex) {
  constexpr std::size_t kDigits = 6;
  // Only the first six characters count: "7e0e0cff" reads as 7e0e0c, while "#7e0e0c" fails on its
  // first character.
  if (hex.size() < kDigits) return std::nullopt;
  unsigned rgb = 0;
  for (std::size_t i = 0; i < kDigits; ++i) {
    const auto digit = HexDigit(hex[i]);
    if (!digit) return std::nullopt;
    rgb = rgb * 16 + static_cast<unsigned>(*digit);
  }
  return Color::Hex(rgb);
}

std::string ColorSelectionManager::ColorToHex(Color color) {
  constexpr float kMost = 255;
  const auto channel = [](float value) {
    // The clamp keeps a channel within two digits. For example, 0.5 becomes 127.5, rounds to 128
    // and is written as 80.
    return static_cast<unsigned>(std::lround(std::clamp(value, 0.f, 1.f) * kMost));
  };
  return fmt::format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

std::optional<Color> ColorSelectionManager::FixedColor(int colorId) {
  if (colorId < 0 || colorId >= kColorCount) return std::nullopt;
  return Color::Hex(kFixedColors[static_cast<std::size_t>(colorId)]);
}

std::string ColorSelectionManager::NameOf(int colorId) {
  // Id 3 gives Green, while 0, 16 or a negative id gives the number itself as text.
  const bool named = colorId > 0 && colorId < kColorCount;
  return named ? std::string(kNames[static_cast<std::size_t>(colorId)]) : std::to_string(colorId);
}

void ColorSelectionManager::Clear() {
  Extensions::DestroyChildren(grid, true);
  buttons.clear();
}

void ColorSelectionManager::createColorPalet(const Records<Equipment::Colors>& intColors, int intEquipColorId) {
  Clear();
  if (!intColors) {
    SetShown(false, grid);
    return Object().SetActive(false);
  }
  for (const auto& entry : intColors.OrEmpty()) {
    // A null entry also yields no colour, so after the continue below entry can be dereferenced.
    const auto color = entry ? HexToColor(entry->color_code) : std::nullopt;
    if (!color) {
      Log::Warning("A colour that cannot be read is left out: {}", entry ? entry->color_code : "none");
      continue;
    }
    AddButton(*color, entry->color_id, entry->color_id == intEquipColorId);
  }
  SetShown(true, grid);
  Object().SetActive(true);
}

void ColorSelectionManager::Show(const Ref<PartSelectButton>& /*partSelected*/,
                                 const Records<NetworkData::WebColor>& itemColors, const std::string& currentColor) {
  Clear();
  AddFixedButtons(itemColors, currentColor);
}

void ColorSelectionManager::Show(const Ref<PBPartSelectButton>& /*partSelected*/,
                                 const Records<NetworkData::WebColor>& itemColors, const std::string& currentColor) {
  for (const auto& button : buttons) {
    if (button) button->Object().Destroy();
  }
  buttons.clear();
  AddFixedButtons(itemColors, currentColor);
}

void ColorSelectionManager::AddFixedButtons(const Records<NetworkData::WebColor>& itemColors,
                                            const std::string& currentColor) {
  // Text that is no number leaves this empty, which equals no id, so no button gets a frame.
  const auto current = TryParseInt(currentColor);
  for (const auto& entry : itemColors.OrEmpty()) {
    // A null entry or an unreadable id becomes 0 and is dropped below.
    const int id = entry ? TryParseInt(entry->color_id).value_or(0) : 0;
    Log::Info("Adding color number {} Enum: {}", id, NameOf(id));
    const auto color = FixedColor(id);
    // Ids 0 and 9 have to be named here because the table does hold a value for them; FixedColor
    // itself rejects only ids outside 0 to 15.
    if (id <= 0 || id == kNoneColor || !color) continue;
    AddButton(*color, id, current == id);
  }
  Object().SetActive(true);
}

void ColorSelectionManager::AddButton(Color color, int colorId, bool isSelected) {
  buttons.push_back(colorBtnTemplate.Instantiate(
      grid, [&](ColorSelectButton& copy) { copy.SetData(color, colorId, this, isSelected); }));
}

void ColorSelectionManager::Hide() {
  Clear();
  Object().SetActive(false);
}

void ColorSelectionManager::TryColor(int colorId) {
  objEquipController->TrialEquip(intOwnedItemId, intPositionId, colorId);
}

void ColorSelectionManager::ResetOtherColors() {
  for (const auto& button : buttons) {
    if (button) button->HideSelectedFrame();
  }
}
