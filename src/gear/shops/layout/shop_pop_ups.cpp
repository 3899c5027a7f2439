/*
 * Lays out the modal window that the shops' confirmations share, with its buttons and coin labels,
 * and leaves the wiring to the caller.
 */
#include "gear/shops/layout/shop_pop_ups.h"

#include "engine/ui/text.h"
#include "gear/popups/layout/windows.h"

namespace gear {
namespace {

constexpr float kTop = 70;
constexpr float kGap = 24;
constexpr float kButtonsHeight = 96;
constexpr float kBottom = 36;

}  // namespace

Confirmation BuildConfirmation(Ui canvas, std::string name, std::string title, float textHeight, float extraHeight) {
  // For the sell pop-up this is 70 + 230 + 24 + 200 + 96 + 36 = 656.
  const float height = kTop + textHeight + kGap + extraHeight + kButtonsHeight + kBottom;
  const auto [root, panel, heading] = theme::Modal(canvas, std::move(name), {kDialogWidth, height}, std::move(title));
  root.Hidden();
  const auto text = Note(panel, "Message", {kDialogInner, textHeight});
  // Note returns the text within its sheet, so the text's parent is what has to be placed, or the
  // words would move without their paper.
  Ui(*text->Object().Parent()).Top(kTop);
  const Ui buttons = panel.Group("Buttons").Size(kDialogInner, kButtonsHeight).Bottom(kBottom).Row(20);
  return {root, panel, text, buttons};
}

Widget<Button> DialogButton(Ui row, std::string name, std::string label, const ButtonStyle& style) {
  return row.Button(std::move(name), std::move(label), style).Size(kDialogButton);
}

Ui CoinLabel(Ui parent, std::string name, bool isKoban, float height) {
  const Ui label = parent.Group(std::move(name)).Height(height);
  label.Image("Coin", isKoban ? "Theme/Koban" : "Theme/Zeni").Size(height, height).Left().KeepAspect();
  return label;
}

}  // namespace gear
