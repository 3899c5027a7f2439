#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"
#include "foundation/records/absent.h"

// The look of one item in a gear list; each screen's select button derives from it. Every mark starts hidden.
class ListCell : public Component {
 public:
  Ref<Button> button;       // On the cell's own object.
  Ref<Button> infoButton;   // If the cell was built with one.
  Ref<Button> checkButton;  // Likewise: the check mark, which covers the cell, as a button of its own.
  Ref<Image> equipButton;   // The item's picture.
  Ref<Text> sortConditionDisplay;

  Ref<Image> jobIcon;
  Ref<Image> pressed;  // The check mark.
  Ref<Image> costOver;
  Ref<Image> IsEquipped;
  Ref<Image> IsFemaleOnly;
  Ref<Image> IsMaleOnly;
  Ref<Image> imgCover;  // Dims the picture, and takes no taps.
  Ref<Image> imgTrialLabel;
  Ref<Image> imgLockLabel;

  // In opaque white. No sprite shows nothing.
  void ShowPicture(Sprite picture);
  // The line under the picture.
  void ShowValue(std::string text);
  // A job without an icon shows none.
  void ShowJob(int jobId);
  // The same for an absent job; one that is no number is also logged.
  void ShowJob(const OptionalText& jobId);

  void HideFilterParam();
  void HideJobIcon();
  // Hides the cell, and leaves it blank and not interactable.
  void Hide();
};
