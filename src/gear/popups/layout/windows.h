#pragma once

#include "gear/popups/layout/pop_ups.h"

class ResonanceListPopup;
class SkillPopUp;

// The windows that open over an information pop-up. Each starts hidden.
namespace gear {

inline constexpr int kOverInformation = theme::order::kPopUp + 10;

Ref<SkillPopUp> BuildSkillPopUp(Ui canvas);
Ref<ResonanceListPopup> BuildResonanceListPopup(Ui canvas);

// Makes a dialog's panel a column that is as tall as what is shown in it. What it holds so far stays where it is.
void StackContents(Ui panel);

// Ink on a sheet of washi.
Ref<Text> Note(Ui parent, std::string name, Vec2 size);

}  // namespace gear
