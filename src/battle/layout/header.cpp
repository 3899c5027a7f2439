#include "battle/layout/header.h"

#include "battle/layout/chat_bubble.h"
#include "battle/layout/gauges.h"
#include "battle/layout/screen_plan.h"
#include "battle/presentation/all_time_count_down.h"
#include "battle/presentation/header_presenter.h"
#include "battle/presentation/reboon_icon.h"
#include "battle/presentation/status_icon_list.h"
#include "battle/presentation/timers.h"
#include "foundation/theme/theme.h"
#include "platform/window.h"

using Vexa::UI::GateGaugeSliderPresenter;

namespace {

constexpr Vec2 kCastleGaugeSize{224, 34};
constexpr float kCastleGaugeInset = 78;
constexpr float kRebornIconSize = 60;
constexpr float kNameInset = kCastleGaugeInset + 6;
constexpr float kNameLineTop = 2;
constexpr float kNameLineHeight = 34;
constexpr float kPenaltyNumbersInset = 192;
constexpr Color kPenaltyNumbersColor = Color::Hex(0xd9b8ff);
constexpr Vec2 kPenaltyNoticeSize{112, 28};
// Clear of the ornament at the header's middle.
constexpr float kPenaltyNoticeInset = platform::kDesignSize.x / 2 - 20 - kPenaltyNoticeSize.x;
constexpr float kPenaltyNoticeTop = 138;
constexpr Vec2 kHpChangeSize{170, 44};
constexpr float kHpChangeInset = 96;
constexpr float kHpChangeTop = 126;

// One half of the header. The two mirror each other.
struct Side {
  int index;
  const char* name;
  Color color;
  Image::FillFrom outerEdge;
  Image::FillFrom innerEdge;
  Align outward;
  Align inward;

  // Puts a widget so far from this side's edge of the screen.
  template <class Placed>
  Placed In(Placed widget, float inset) const {
    return index == 0 ? widget.Left(inset) : widget.Right(inset);
  }
};

constexpr Side kSides[] = {
    {0, "Blue", Color::Hex(0x3f9bff), Image::FillFrom::Left, Image::FillFrom::Right, Align::Left, Align::Right},
    {1, "Red", Color::Hex(0xf8503a), Image::FillFrom::Right, Image::FillFrom::Left, Align::Right, Align::Left},
};

void BuildCastleGauges(HeaderPresenter& header, Ui half, const Side& side) {
  const Ui slot = side.In(half.Group("Castle"), kCastleGaugeInset).Top(36).Size(kCastleGaugeSize);
  const auto gauge =
      BuildSliderGauge<GateGaugeSliderPresenter>(slot, "Gauge", {kCastleGaugeSize, side.color, side.outerEdge});
  const auto penalty = BuildSliderGauge<GateGaugeSliderPresenter>(
      gauge, "Penalty", {.size = kCastleGaugeSize, .fillFrom = side.innerEdge, .framed = false, .numbers = false});
  penalty->mainSlider->fill->sprite = Resources::LoadSprite("Hud/PenaltyFill");
  // On the name's line, above the castle's own numbers: the row under the gauge belongs to the castle's statuses.
  const TextStyle numbers = theme::kNumber.Sized(22).Colored(kPenaltyNumbersColor).Outlined(3).Aligned(side.inward);
  penalty->valueText = side.In(half.Text("PenaltyNumbers", numbers), kPenaltyNumbersInset)
                           .Top(kNameLineTop)
                           .Size(kCastleGaugeInset + kCastleGaugeSize.x - kPenaltyNumbersInset, kNameLineHeight);
  penalty->masterGateGaugeSliderPresenter = gauge;
  gauge->valueText->Object().SetAsLastSibling();
  // A castle stands whole until the server gives its hit points: the tutorial's room shows the gauges before that.
  gauge->mainSlider->SetValue(1);
  gauge->damageSlider->SetValue(1);
  header.gauge[side.index] = gauge;
  header.penaltyGauge[side.index] = penalty;
}

// It hangs under the share bar at the side's inner end, by the header's middle: the name's line holds the name and the
// penalty's numbers, the gauge its own numbers, and the row below it the castle's statuses, which may fill it.
Ref<SceneObject> BuildPenaltyNotice(Ui half, const Side& side) {
  const auto notice = side.In(half.Image("PenaltyNotice", "Theme/Rounded"), kPenaltyNoticeInset)
                          .Top(kPenaltyNoticeTop)
                          .Size(kPenaltyNoticeSize)
                          .Hidden();
  notice.Tinted(theme::kGoldLight).Text("Label", theme::kInkLabel.Sized(20).Bold(), "ペナルティ").StretchX(4, 4);
  return notice;
}

void BuildSide(HeaderPresenter& header, Ui root, const Side& side) {
  const int i = side.index;
  const Ui half = root.Group(side.name);
  const TextStyle nameStyle = theme::kButtonLabel.Sized(24).Aligned(side.outward).Plain();
  // The name ends where the penalty's numbers begin.
  header.teamName[i] = side.In(half.Text("TeamName", nameStyle), kNameInset)
                           .Top(kNameLineTop)
                           .Size(kPenaltyNumbersInset - kNameInset - 4, kNameLineHeight);
  BuildCastleGauges(header, half, side);
  side.In(half.Image("Emblem", fmt::format("Hud/Castle{}", i + 1)), 2).Top(4);

  const Ui icons = side.In(half.Group("Statuses"), kCastleGaugeInset - 4).Top(65).Size(220, 44).Row(-11, side.outward);
  (i == 0 ? header.team1StatusIconList : header.team2StatusIconList) = icons.Add<StatusIconList>();
  (i == 0 ? header.PenaltyNoticeBlue : header.PenaltyNoticeRed) = BuildPenaltyNotice(half, side);

  const Ui reborn = side.In(half.Group("Reborn"), 22).Top(146).Size(330, kRebornIconSize).Row(8, side.outward);
  header.reboonLists[i] = reborn.Add<ReboonIconList>();
  header.reboonLists[i]->reverse = i == 1;

  // It rises over the share bar, between the side's total and the caption, and stops under the castle's statuses.
  const auto change = half.Text("HpChange", theme::kNumber.Sized(kHpChangeSize.y - 6).Outlined(4)).Hidden();
  header.castleHpChangeTexts[i] = side.In(change, kHpChangeInset).Top(kHpChangeTop).Size(kHpChangeSize);
}

// A tug of war between the castle damage that the two groups have dealt.
void BuildShareBar(HeaderPresenter& header, Ui root) {
  const Ui bar = root.Image("Share", theme::kGauge.frame).StretchX(8, 8).Top(104).Height(30);
  SliderStyle fill = theme::kGauge;
  fill.frame = {};
  for (const Side& side : kSides) {
    const auto slider = bar.Slider(side.name, fill, side.color).Stretch();
    slider->fill->fillFrom = side.outerEdge;
    header.damageGauge[side.index] = slider;
  }
  for (const Side& side : kSides) {
    const auto total = bar.Text(fmt::format("{}Total", side.name), theme::kNumber.Sized(21).Aligned(side.outward));
    header.castleTotalDamageTexts[side.index] = side.In(total, 14).Size(200, 36);
  }
  bar.Text("Caption", theme::kNumber.Sized(20).Colored(theme::kGoldLight), "城への与ダメージ");
}

void BuildTimer(HeaderPresenter& header, Ui root) {
  const auto frame = root.Image("Timer", "Hud/TimerFrame").Top();
  header.backImage = frame;
  header.MatchingTimeBackground = Resources::LoadSprite("Hud/TimerMatching");
  header.GameTimeBackground = Resources::LoadSprite("Hud/TimerBattle");
  header.TimerBackground = frame.Image("Face", header.GameTimeBackground);
  frame.Text("Caption", theme::kHeading.Sized(theme::kSmallestText), "残り時間").Top(1).Size(110, 22);

  const Ui countdown = frame.Group("Countdown").Top(16).Size(116, 48);
  countdown.Add<TimerObject>();
  header.timeCount = countdown.Add<AllTimeCountDown>();
  header.timeCount->timeText = countdown.Text("Time", theme::kNumber.Sized(36));
  header.antennaeImage = root.Image("Antenna", "Hud/Antenna").Top(81).Size(37, 22).Hidden();
}

// It hangs under the icon and opens to the right, with its tail pointing up at the face.
BalloonParts BuildHangingBalloon(Ui icon, std::string name, std::string_view sprite) {
  constexpr float kTailInset = 34;
  const BalloonParts parts = BuildBalloon(icon, 21);
  SceneObject& balloon = parts.balloon.Hidden().Object();
  balloon.name = std::move(name);
  balloon.SetAnchors({0.5f, 0}, {0.5f, 0});
  balloon.SetPivot({0, 1});
  balloon.SetAnchoredPosition({-kTailInset, -12});
  parts.balloon->sprite = Resources::LoadSprite(sprite);

  SceneObject& tail = Ui(*balloon.FindChild("Tail")).Scaled(1, -1).Object();
  tail.SetAnchors({0, 1}, {0, 1});
  tail.SetAnchoredPosition({kTailInset, -tail.Anchoring().position.y});
  return parts;
}

}  // namespace

Ref<HeaderPresenter> BuildHeader(Ui canvas) {
  const Ui root = canvas.Group("Header").Top().Height(battle_plan::kHeaderHeight);
  const auto header = root.Add<HeaderPresenter>();
  root.Image("Background", "Hud/Header").Top();
  BuildShareBar(*header, root);
  BuildTimer(*header, root);
  for (const Side& side : kSides) BuildSide(*header, root, side);
  return header;
}

Ref<ReboonIcon> BuildReboonIcon(Ui parent) {
  const Ui root = parent.Group("ReboonIcon").Size(kRebornIconSize, kRebornIconSize);
  const auto icon = root.Add<ReboonIcon>();
  icon->kurovaneFace = Resources::LoadSprite("Figures/GuideFace");
  root.Solid("Ground", theme::kIndigo).Stretch(4);
  icon->profileImage = root.Image("Face").Stretch(4).Tinted(Color::Hex(0xb8bcd8));
  root.Image("Frame", "Hud/RebornFrame");
  // The participant's number, on a lacquer tag at the corner of the frame.
  const Ui tag =
      root.Image("IdTag", "Theme/Rounded").Tinted(theme::kLacquerDeep.WithAlpha(0.85f)).Left(-6).Top(-8).Size(46, 24);
  icon->user_id_text = tag.Text("Id", theme::kNumber.Sized(20).Colored(theme::kGoldLight)).Stretch();
  const TextStyle turns = theme::kNumber.Sized(26).Colored(theme::kGoldLight).Outlined(3).Aligned(Align::Right);
  icon->turn_text = root.Text("Turns", turns).Right(-4).Bottom(-9).Size(56, 36);

  const BalloonParts toAll = BuildHangingBalloon(root, "PublicChat", kYellowBalloon);
  icon->publicChatImage = toAll.balloon;
  icon->publicText = toAll.text;
  const BalloonParts toTeam = BuildHangingBalloon(root, "PrivateChat", kBlueBalloon);
  icon->privateChatImage = toTeam.balloon;
  icon->privateText = toTeam.text;
  const Ui stampFrame = root.Image("StampFrame", kYellowBalloon).Size(100, 100).Top(kRebornIconSize + 8).Hidden();
  icon->stampParent = stampFrame;
  icon->stamp = stampFrame.Image("Stamp").Stretch(6);
  return icon;
}
