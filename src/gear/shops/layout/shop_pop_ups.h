#pragma once

#include <string>

#include "foundation/theme/theme.h"

// The dialog that every shop confirms with: a question on washi above a row of buttons.
namespace gear {

inline constexpr float kDialogWidth = 640;
inline constexpr float kDialogInner = 560;
inline constexpr Vec2 kDialogButton{250, 84};

struct Confirmation {
  Ui root;  // Hidden; show and hide it.
  Ui panel;
  Ref<Text> text;
  Ui buttons;  // A row along the panel's foot.
};

// `textHeight` is the sheet's; the panel grows by `extraHeight` for what the caller adds between sheet and buttons.
Confirmation BuildConfirmation(Ui canvas, std::string name, std::string title, float textHeight, float extraHeight = 0);

// One of the row's buttons.
Widget<Button> DialogButton(Ui row, std::string name, std::string label, const ButtonStyle& style = theme::kPrimary);

// A coin with its currency's word, in the colours of a shop's purse.
Ui CoinLabel(Ui parent, std::string name, bool isKoban, float height);

}  // namespace gear
