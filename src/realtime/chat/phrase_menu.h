#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "foundation/core/base_menu_presenter.h"
#include "realtime/chat/chat_button.h"
#include "realtime/chat/phrases.h"

// Four tabs of ready-made lines: everyday phrases, strategy, stamps, and the player's own set phrases. It fills itself
// once, when it is first shown and the set phrases have been asked for.
class PhraseMenu : public FadingMenu {
 public:
  static constexpr const char* kTabNames[] = {"日常", "戦略", "スタンプ", "定型文"};

  // What one tab offers.
  struct ChatCategory {
    std::string name;
    bool isPrivate = true;
    bool isStamp = false;
    bool isStrategy = false;
    std::vector<ChatLine> ChatMessages;  // Each with the tab's two flags.

    ChatCategory(std::string name, bool isPrivate, const std::vector<std::string>& texts, bool isStamp,
                 bool isStrategy);
  };

  std::vector<std::string> everydayMassage = EverydayPhrases();
  std::vector<std::string> strategyMessage = StrategyPhrases();
  std::vector<std::string> freeInputMessage;
  bool IsTutorial = false;  // The tabs then ignore taps.

  std::vector<Ref<SceneObject>> panelContents;
  Template<ChatMessage> nodeBase;
  Template<ChatMessage> privateNodeBase;
  Template<ChatMessage> nodeBaseStamp;
  Ref<Button> dailyButton;
  std::vector<Ref<Button>> tabs;
  Sprite offButton;
  Sprite onButton;

  void TabButtonCallBack(int selectTab);
  // Whatever the mode.
  void ShowTab(int selectTab);

 protected:
  explicit PhraseMenu(bool isEverydayPrivate) : isEverydayPrivate_(isEverydayPrivate) {}

 private:
  void OnStart() override { Run(StartUp()); }
  Sequence StartUp();
  Sequence GetFreeChatMessages();
  void SetChatMessage();

  std::vector<ChatCategory> chatCategoryList;
  bool isEverydayPrivate_;
};

// The phrase menu of the battle, where every line is for the team.
class ChatMenuPresenter : public PhraseMenu {
 public:
  ChatMenuPresenter() : PhraseMenu(true) {}
};

// The phrase menu of the matching room, where the everyday phrases are for both teams.
class MatchingChatMenuPresenter : public PhraseMenu {
 public:
  MatchingChatMenuPresenter() : PhraseMenu(false) {}
};
