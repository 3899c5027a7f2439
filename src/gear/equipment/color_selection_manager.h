#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prelude.h"
#include "gear/common/equipment_records.h"

class ColorSelectionManager;
class EquipmentController;
class PartSelectButton;
class PBPartSelectButton;
namespace NetworkData {
struct WebColor;
}

// One colour of the palette; a tap tries the part on in it.
class ColorSelectButton : public Component {
 public:
  Ref<Button> btn;
  Ref<Image> frame;  // The ring of the selected one.
  Ref<ColorSelectionManager> colorMan;
  int colorIdEn = 0;
  Color buttonColor;

  void SetData(Color color, int colorId, const Ref<ColorSelectionManager>& manager, bool isSelected);
  void ShowSelectedFrame();
  void HideSelectedFrame();
};

// The palette beside the part's name, for the part at the picked position.
class ColorSelectionManager : public Component {
 public:
  static constexpr int kColorCount = 16;

  Ref<SceneObject> grid;
  Template<ColorSelectButton> colorBtnTemplate;
  Ref<EquipmentController> objEquipController;
  std::vector<Ref<ColorSelectButton>> buttons;
  int intOwnedItemId = 0;
  int intPositionId = 0;

  // Without a list the palette hides; an empty one shows empty. A colour that cannot be read is left out.
  void createColorPalet(const Records<Equipment::Colors>& intColors, int intEquipColorId);
  // The older road's palette, from the fixed colours: ids without a colour of their own, or beyond the table, are left
  // out.
  void Show(const Ref<PartSelectButton>& partSelected, const Records<NetworkData::WebColor>& itemColors,
            const std::string& currentColor);
  // The same for a cell of the parts-buy list. It takes away only the buttons that it built, and its taps try the
  // colour on at the part and position set before.
  void Show(const Ref<PBPartSelectButton>& partSelected, const Records<NetworkData::WebColor>& itemColors,
            const std::string& currentColor);
  void Hide();
  // Tries the part set before on, at its position, in that colour; the older road's palette does the same.
  void TryColor(int colorId);
  void ResetOtherColors();

  static std::optional<Color> HexToColor(std::string_view hex);
  // Six upper-case hexadecimal digits, rrggbb.
  static std::string ColorToHex(Color color);
  static std::optional<Color> FixedColor(int colorId);
  static std::string NameOf(int colorId);

 private:
  void Clear();
  void AddFixedButtons(const Records<NetworkData::WebColor>& itemColors, const std::string& currentColor);
  void AddButton(Color color, int colorId, bool isSelected);
};
