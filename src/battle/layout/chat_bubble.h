#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

class ChatText;

// A balloon that grows around its text, upward from its bottom centre, where a tail points down.
struct BalloonParts {
  Widget<Image> balloon;
  Widget<Text> text;
};
BalloonParts BuildBalloon(Ui parent, float textSize);

inline constexpr const char* kYellowBalloon = "Chat/BalloonYellow";
inline constexpr const char* kBlueBalloon = "Chat/BalloonBlue";

// A hidden bubble in the world, on its parent's x-y plane, with the tip of its tail at its origin. It is also the
// template; one that a unit keeps needs `autoDestroy` off.
Ref<ChatText> BuildChatText(SceneObject& parent);
