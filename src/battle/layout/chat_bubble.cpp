/*
 * Builds a balloon that fits its text, and the world bubble that wraps such a balloon together
 * with a stamp picture. The bubble's component receives both balloon colours and the parts it
 * switches between, and a second component gets the balloon and its tail.
 */
#include "battle/layout/chat_bubble.h"

#include "battle/layout/screen_plan.h"
#include "battle/presentation/bubble_in_view.h"
#include "battle/presentation/chat_text.h"
#include "engine/assets/resources.h"
#include "foundation/theme/theme.h"

namespace {

constexpr float kTailHeight = 12;
// Turns canvas pixels into world units: the 120-pixel stamp becomes about 1.58 units wide, the
// 12-pixel tail about 0.16.
constexpr float kUnitsPerPixel = 1.0f / 76;

}  // namespace

BalloonParts BuildBalloon(Ui parent, float textSize) {
  const auto balloon = parent.Image("Balloon", kYellowBalloon).X(0).Bottom(kTailHeight);
  balloon.Column(0, Align::Center, {16, 9, 16, 11}).FitWidth().FitHeight();
  // Without ignoreLayout the column would stack the tail with the text and grow around it. The
  // balloon sits 12 above its parent's bottom and the tail 12 below the balloon's, which brings
  // the tail back to 0.
  balloon.Image("Tail", "Chat/Tail").Bottom(-kTailHeight).Add<LayoutElement>()->ignoreLayout = true;
  const TextStyle style = theme::kInkLabel.Sized(textSize).Bold().Plain().Overflowing(Overflow::Spill);
  return {balloon, balloon.Text("Text", style).Size(0, 0).FitWidth().FitHeight()};
}

Ref<ChatText> BuildChatText(SceneObject& parent) {
  SceneObject& root = parent.AddChild("ChatText");
  root.SetActive(false);
  const Ui canvas = Ui(root).WorldCanvas("Canvas", Vec2(0), kUnitsPerPixel, battle_plan::world_order::kBubbles);
  const BalloonParts parts = BuildBalloon(canvas, 24);

  const auto bubble = root.Add<ChatText>();
  bubble->chatBubble = parts.balloon;
  bubble->ballon = parts.balloon;
  bubble->textObject = parts.text;
  bubble->img = canvas.Image("Stamp").Size(120, 120).Bottom();
  bubble->yellow = Resources::LoadSprite(kYellowBalloon);
  bubble->blue = Resources::LoadSprite(kBlueBalloon);

  const auto inView = root.Add<BubbleInView>();
  inView->balloon = parts.balloon.Object();
  // Found by the name given in BuildBalloon; the two strings have to match.
  inView->tail = parts.balloon.Object().FindChild("Tail");
  return bubble;
}
