#pragma once

#include "realtime/matching/matching_menu_presenter.h"

// The war camp with its ten slots, ready button, countdown, chat and participant pop-up, on a new canvas
// "MatchingMenu". It has no presenter yet, and neither the ready button nor the slots' buttons are bound: each slot's
// is on the object of its `userInfo`.
struct MatchingRoomParts {
  Ref<SceneObject> root;
  MatchingRoom widgets;
};
MatchingRoomParts BuildMatchingRoom(SceneObject& scene);

// The same with the presenter of a real match.
Ref<MatchingMenuPresenter> BuildMatchingMenu(SceneObject& scene);
