#pragma once

#include "engine/prelude.h"
#include "engine/ui/ui.h"

class ChatMenuPresenter;
class InputTextSender;
class MatchingChatMenuPresenter;

// The matching room's chat, across the bottom of the screen. Its object is "MatchingChatMenu".
inline constexpr float kMatchingChatHeight = 372;
struct MatchingChatParts {
  Ref<MatchingChatMenuPresenter> menu;
  Ref<InputTextSender> inputSender;
};
MatchingChatParts BuildMatchingChatMenu(Ui canvas);

// Hidden. The button at the screen's bottom right, and the drawer that it opens over the status menu.
Ref<ChatMenuPresenter> BuildBattleChatMenu(SceneObject& scene);

void RegisterChatTemplates();
