/*
 * Types a message into the balloon from OnUpdate while a sequence waits for isNewMessage to fall,
 * either at the end of the text or on a tap. The tutorial controller's isTapFree decides who gets
 * a tap: while it is false the tap completes the message here.
 */
#include "story/tutorial/text_box_controller.h"

#include "engine/input/input.h"
#include "engine/text/strings.h"
#include "engine/text/utf16.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sound/vexa_sound.h"
#include "story/tutorial/tutorial_controller.h"

namespace {

constexpr std::string_view kNameMarker = "{Username}";
constexpr int kFramesBeforeTapsAreFree = 2;

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

void TextBoxController::OnUpdate() {
  if (!tutorialController->isTapFree && Input::PointerPressed()) {
    Clicked();
    VEXASound::Play(SENames::se_01_tap_simple);
  }
  if (isNewMessage) TypeOne();
  TurnPicture();
}

void TextBoxController::TypeOne() {
  // The flag falls one call after the last unit, so an empty text ends on its first call.
  if (characterPos >= messageArray.size()) {
    isNewMessage = false;
    return;
  }
  tutorialController->isTapFree = false;
  ++characterPos;
  // Half a pair waits for its other half.
  std::size_t shown = characterPos;
  // A letter followed by a surrogate pair is three units, and the three frames show 1, 1 and 3 of
  // them.
  if (IsHighSurrogate(messageArray[shown - 1])) --shown;
  description->SetText(typedBefore_ + ToUtf8(std::u16string_view(messageArray).substr(0, shown)));
}

void TextBoxController::TurnPicture() {
  if (++count < kFramesPerPicture) return;
  count = 0;
  if (Frames.size() > 1) vozaredoDisplay->sprite = Frames[isSwiped ? 1 : 0];
  isSwiped = !isSwiped;
}

void TextBoxController::CountToSkip() {
  if (++count < kFramesPerPicture) return;
  count = 0;
  isSwiped = !isSwiped;
}

void TextBoxController::StartTyping(const std::string& text, bool clear) {
  if (clear) description->SetText("");
  // Without clearing, this keeps the first half and the name in front of the second half.
  typedBefore_ = description->GetText();
  messageArray = ToUtf16(text);
  characterPos = 0;
  isNewMessage = true;
}

void TextBoxController::DisplayMessage(std::string message, bool withUsername, std::string username) {
  isDone = false;
  tutorialController->isTapFree = false;
  completedByTap_ = false;
  // The earlier sequence waits on the same isNewMessage flag and would otherwise go on with the
  // new message's typing.
  if (message_) message_->Stop();
  message_ = Run(withUsername ? ShowNamed(std::move(message), std::move(username)) : ShowPlain(std::move(message)));
}

void TextBoxController::Clicked() {
  isNewMessage = false;
  completedByTap_ = true;
  description->SetText(messageToDisplay);
}

void TextBoxController::ClearBalloon() { description->SetText(""); }

Sequence TextBoxController::ShowPlain(std::string message) {
  messageToDisplay = message;
  StartTyping(message, true);
  co_await Until([this] { return !isNewMessage; });
  co_await FreeTapsSoon();
}

// The name is put in at once, between the two typed halves.
Sequence TextBoxController::ShowNamed(std::string message, std::string username) {
  // "Hi {Username}!" becomes "Hi /!" and is cut into "Hi " and "!". The cut falls at the first
  // slash, so the text before the marker must hold none. Without a marker or slash the name goes
  // to the end.
  const std::string marked = Replace(message, kNameMarker, "/");
  const std::size_t cut = marked.find('/');
  const std::string first = marked.substr(0, cut);
  const std::string second = cut == std::string::npos ? "" : marked.substr(cut + 1);
  const std::string name = "<color=red>" + StripSurrogates(username) + "</color>";
  messageToDisplay = first + name + second;

  StartTyping(first, true);
  co_await Until([this] { return !isNewMessage; });
  // A tap in the first half has already shown the whole message, so typing on would repeat the
  // name and the second half.
  if (!completedByTap_) {
    description->SetText(description->GetText() + name);
    StartTyping(second, false);
    co_await Until([this] { return !isNewMessage; });
  }
  co_await FreeTapsSoon();
}

Sequence TextBoxController::FreeTapsSoon() {
  isDone = true;
  // The pause keeps the tap that completed the message from also counting as the tap that moves
  // on.
  co_await engine::Frames(kFramesBeforeTapsAreFree);
  tutorialController->isTapFree = true;
}

// Top and bottom move by the same step, so the panel keeps its height. From 0.47 to 0.26 takes
// about 21 steps; a window already at its target does not move.
Sequence TextBoxController::ChangeHeight(float target) {
  isMoving = false;
  AnchoredRect rect = panelRectTransform->Anchoring();
  float top = rect.anchorMax.y;
  float bottom = rect.anchorMin.y;
  const bool up = target > top;
  const float step = up ? kStepPerFrame : -kStepPerFrame;
  const auto isShort = [&] { return up ? top < target : top > target; };
  while (isShort()) {
    top += step;
    bottom += step;
    rect.anchorMax = {1, top};
    rect.anchorMin = {0, bottom};
    panelRectTransform->SetAnchoring(rect);
    if (!isShort()) break;
    co_await NextFrame();
  }
  isMoving = true;
}
