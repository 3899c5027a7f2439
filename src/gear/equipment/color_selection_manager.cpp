#include "gear/equipment/color_selection_manager.h"

#include "foundation/core/extensions.h"
#include "gear/common/widgets.h"
#include "gear/equipment/equipment_controller.h"

using gear::SetShown;

namespace {

constexpr std::array<std::string_view, ColorSelectionManager::kColorCount> kNames{
    "",       "Black", "Blue", "Green",      "Red",       "Purple", "Yellow", "White",
    "Silver", "None",  "Pink", "Aquamarine", "BlueWater", "Beige",  "Brown",  "NavyBlue",
};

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
  colorMan->ResetOtherColors();
  Log::Info("ColorName {}", ColorSelectionManager::NameOf(colorIdEn));
  colorMan->TryColor(colorIdEn);
  SetShown(true, frame);
}

void ColorSelectButton::HideSelectedFrame() { SetShown(false, frame); }

std::optional<Color> ColorSelectionManager::HexToColor(std::string_view hex) {
  constexpr std::size_t kDigits = 6;
  if (hex.size() < kDigits) return std::nullopt;
  unsigned rgb = 0;
  for (std::size_t i = 0; i < kDigits; ++i) {
    const auto digit = HexDigit(hex[i]);
    if (!digit) return std::nullopt;
    rgb = rgb * 16 + static_cast<unsigned>(*digit);
  }
  return Color::Hex(rgb);
}

std::string ColorSelectionManager::NameOf(int colorId) {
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
    const auto color = entry ? HexToColor(entry->color_code) : std::nullopt;
    if (!color) {
      Log::Warning("A colour that cannot be read is left out: {}", entry ? entry->color_code : "none");
      continue;
    }
    const auto button = colorBtnTemplate.Instantiate(grid, [&](ColorSelectButton& copy) {
      copy.SetData(*color, entry->color_id, this, entry->color_id == intEquipColorId);
    });
    buttons.push_back(button);
  }
  SetShown(true, grid);
  Object().SetActive(true);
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
