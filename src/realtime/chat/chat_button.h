#pragma once

#include <functional>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"

// Something ready-made to say.
struct ChatLine {
  bool isPrivate = false;  // For the team alone.
  bool isStamp = false;
  std::string message;  // The text, or the stamp's name.
};

// The button of one line in a phrase menu.
class ChatButton : public Component {
 public:
  // What the buttons turn to where there is no realtime client. The tutorial's scene sets both, with guarded callbacks.
  struct Rehearsal {
    std::function<void(const std::string& text, bool isPrivate)> SendChatMessage;
    std::function<bool()> mustShowGreetingArrow;
  };
  static Rehearsal& Tutorial();

  Ref<Text> text;
  Ref<Button> button;
  Ref<Image> img;
  Ref<SceneObject> arrow;
  bool isPrivate = false;
  std::string messageDisplayed;  // In full, also when the label is cut.

  void SetData(const ChatLine& line);

 private:
  void OnUpdate() override;
  void ShowStamp();
  void ShowPhrase();
  void Send() const;
};

// One line of a phrase menu. It sets its button up on its first frame.
class ChatMessage : public Component, public ChatLine {
 public:
  Ref<ChatButton> chatButton;

  void SetData(ChatLine line) { ChatLine::operator=(std::move(line)); }

 private:
  void OnStart() override { chatButton->SetData(*this); }
};

// The button that hides what the other team says to everybody.
class ChatMuteController : public Component {
 public:
  // It lasts the whole run, and is not stored.
  static bool& isMute();

  Ref<Button> muteButton;
  Sprite muteImage;
  Sprite activeImage;

  void MuteChatAction() { isMute() = !isMute(); }

 private:
  void OnUpdate() override;
};
