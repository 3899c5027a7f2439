#pragma once

#include <string>
#include <string_view>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"
#include "engine/text/utf16.h"

// The group of a chat line that is meant for both teams.
inline constexpr int kWorldChat = 0;

inline constexpr int kChatRowLength = 15;

// A chat line with a break after every full row, but none at the end of the longest line that can be sent.
std::string BreakIntoChatRows(std::string_view text, int rowLength = kChatRowLength,
                              PairBreak pairBreak = PairBreak::Before);

// The speech bubble over a unit: a line or a stamp, for three seconds.
class ChatText : public Component {
 public:
  static constexpr std::string_view kTemplate = "Templates/ChatText";

  Ref<Text> textObject;
  Ref<SceneObject> chatBubble;
  Ref<Image> img;  // The stamp.
  Ref<Image> ballon;
  Sprite blue;
  Sprite yellow;
  bool autoDestroy = true;  // Off: it only hides, and can show the next line.

  // A fresh bubble under `root`, in place of any earlier one.
  static Ref<ChatText> Create(const Ref<SceneObject>& root, const std::string& text, int groupId);

  // A line that comes while it shows does not make it stay longer.
  void SetText(const std::string& text, int groupId);
  void FadeOut() { Fade(0); }

 private:
  void OnEnable() override;
  void Fade(float alpha);
  void Leave();
};
