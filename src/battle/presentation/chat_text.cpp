/*
 * Shows one chat line or stamp over a unit and takes it away by timers. Create clears earlier
 * bubbles, instantiates a new one and hands it to SetText, which picks the colour and decides
 * between stamp and text. Activating the object runs OnEnable, which starts the fades and the
 * timer for Leave.
 */
#include "battle/presentation/chat_text.h"

#include "engine/assets/resources.h"
#include "engine/text/strings.h"
#include "engine/text/utf16.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/config/vexa_settings.h"
#include "foundation/core/game_utility.h"

namespace {

constexpr int kLongestLine = 30;
// Measured in Shift-JIS bytes, whereas the row and line lengths count UTF-16 units.
constexpr int kWidestUnbrokenBytes = 21;
constexpr float kFadeSeconds = 0.3f;
constexpr float kStampSeconds = 2;
constexpr float kShownSeconds = 3;
constexpr float kPunch = 1.2f;
constexpr float kPunchSeconds = 0.5f;

}  // namespace

std::string BreakIntoChatRows(std::string_view text, int rowLength, PairBreak pairBreak) {
  std::vector<std::string> lines;
  for (const std::string& line : Split(text, "\n")) {
    const std::vector<std::string> rows = SplitUtf16(line, rowLength, pairBreak);
    // A full last row gets a break too, so a full row followed by another line leaves an empty row
    // between them.
    const bool endsFull = !rows.empty() && Utf16Length(rows.back()) >= rowLength;
    lines.push_back(Join(rows, "\n") + (endsFull ? "\n" : ""));
  }
  std::string broken = Join(lines, "\n");
  // Thirty units without a break become two rows of 15, each with a break after it; the last break
  // would only add an empty row.
  if (Utf16Length(text) == kLongestLine && broken.ends_with('\n')) broken.pop_back();
  return broken;
}

Ref<ChatText> ChatText::Create(const Ref<SceneObject>& root, const std::string& text, int groupId) {
  // Runs before the new bubble exists, so the search by name cannot hit it.
  root->Visit([](SceneObject& object) {
    if (object.name != "ChatText(Clone)") return;
    Log::Info("Found previous chat, destroying it");
    object.Destroy();
  });
  const auto bubble = Resources::Instantiate<ChatText>(kTemplate, root);
  bubble->SetText(text, groupId);
  return bubble;
}

void ChatText::SetText(const std::string& text, int groupId) {
  // Activating a hidden bubble starts its timers again through OnEnable; one already active keeps
  // its running timers.
  Object().SetActive(true);
  ballon->sprite = groupId == kWorldChat ? yellow : blue;

  Sprite stamp;
  const bool isStamp = VexaSettings::Instance()->GetStampSprite(text, stamp);
  chatBubble->SetActive(!isStamp);
  img->Object().SetActive(isStamp);
  if (isStamp) {
    img->sprite = stamp;
  } else {
    textObject->SetText(ShiftJisByteCount(text) > kWidestUnbrokenBytes ? BreakIntoChatRows(text) : text);
  }
}

void ChatText::OnEnable() {
  // The stamp fades out from 2 s to about 2.3 s, and Leave follows at 3 s.
  Fade(1);
  Run(GameUtility::DelayActionSec([this] { FadeOut(); }, kStampSeconds));
  Tween::PunchScale(Object(), Vec3(kPunch), {.time = kPunchSeconds});
  Run(GameUtility::DelayActionSec([this] { Leave(); }, kShownSeconds));
}

void ChatText::Fade(float alpha) {
  // Starts from the present alpha, so a reused bubble whose stamp had faded to 0 comes back
  // smoothly. Only the alpha of `img` is driven.
  Tween::Value(this, img->color.a, alpha, [this](float value) { img->SetAlpha(value); }, {.time = kFadeSeconds});
}

void ChatText::Leave() {
  if (autoDestroy) {
    Object().Destroy();
  } else {
    Object().SetActive(false);
  }
}
