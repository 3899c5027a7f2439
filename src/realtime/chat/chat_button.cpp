/*
 * Turns one ready-made line into a button that shows a stamp or a label, and sends the whole line
 * when it is tapped. A tap goes to the realtime client if there is one, or else to the callback in
 * the tutorial's `Rehearsal`. Without a client only the greeting stays tappable, and its arrow is
 * decided anew on each frame.
 */
#include "realtime/chat/chat_button.h"

#include "battle/rules/battle_link.h"
#include "engine/text/utf16.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/config/vexa_settings.h"
#include "realtime/chat/phrases.h"

namespace {

// The limit counts Shift-JIS bytes, but the cut counts UTF-16 units: nine full-width characters
// take 18 bytes and stay whole, while twelve take 24 and are cut to ten before the dots.
constexpr int kWidestWholeLabelBytes = 19;
constexpr int kCutLabelLength = 10;

RunState<ChatButton::Rehearsal> rehearsal;
RunState<bool> muted;

}  // namespace

ChatButton::Rehearsal& ChatButton::Tutorial() { return *rehearsal; }

void ChatButton::SetData(const ChatLine& line) {
  isPrivate = line.isPrivate;
  messageDisplayed = line.message;
  if (line.isStamp) {
    ShowStamp();
  } else {
    ShowPhrase();
  }
  button->onClick.Add(this, &ChatButton::Send);
  if (!BattleLink::Instance() && messageDisplayed != kGreeting) button->SetInteractable(false);
}

void ChatButton::ShowStamp() {
  Sprite stamp;
  if (!VexaSettings::Instance()->GetStampSprite(messageDisplayed, stamp)) return;
  img->sprite = stamp;
  text->SetText("");
}

void ChatButton::ShowPhrase() {
  const int bytes = ShiftJisByteCount(messageDisplayed);
  if (bytes == 0) return;
  text->SetText(bytes <= kWidestWholeLabelBytes ? messageDisplayed
                                                : CutUtf16(messageDisplayed, kCutLabelLength) + "...");
  const ButtonColours& colours = VexaSettings::Instance()->buttonColours;
  button->image->color = isPrivate ? colours.TeamChatButton : colours.WorldChatButton;
}

void ChatButton::Send() const {
  if (const auto link = BattleLink::Instance()) {
    link->SendChatMessage(messageDisplayed, isPrivate);
  } else if (Tutorial().SendChatMessage) {
    Tutorial().SendChatMessage(messageDisplayed, isPrivate);
  }
}

void ChatButton::OnUpdate() {
  if (BattleLink::Instance() || messageDisplayed != kGreeting) return;
  // The callback is tested first because calling an empty `std::function` throws.
  arrow->SetActive(Tutorial().mustShowGreetingArrow && Tutorial().mustShowGreetingArrow());
}

bool& ChatMuteController::isMute() { return *muted; }

void ChatMuteController::OnUpdate() { muteButton->image->sprite = isMute() ? muteImage : activeImage; }
