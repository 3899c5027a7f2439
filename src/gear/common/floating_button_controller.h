#pragma once

#include <string_view>

#include "engine/prelude.h"

// The buttons that float over the picture, and make way when it is shown by itself.
class FloatingButtonController : public Component {
 public:
  Ref<Button> sort;
  Ref<Text> favoriteStatus;
  Ref<Button> hideStats;     // Asks for the picture by itself.
  Ref<Button> avatarButton;  // Optional: the picture, whose tap brings the rest back.

  void Init();
  void SetFavoriteId(std::string_view favoriteId);
  void HideAll() { SetShown(false); }
  void ShowAll() { SetShown(true); }
  void HideEquipmentFavorite();
  void ShowEquipmentFavorite();

 private:
  void SetShown(bool shown);
};
