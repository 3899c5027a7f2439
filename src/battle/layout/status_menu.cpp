/*
 * Builds the battle's bottom menu: the user's own panel with three gauges, a pad of four action
 * buttons, the chat line and the explanation strip above. BuildStatusMenu creates the presenter
 * first, then lets each helper build one section and either return its component or fill in the
 * presenter. What the rest of the HUD needs is handed out through `parts` at the end. The pad's
 * buttons are tied to the flick overlay, so a tap and a flick lead to the same call.
 */
#include "battle/layout/status_menu.h"

#include "battle/layout/gauges.h"
#include "battle/layout/screen_plan.h"
#include "battle/presentation/action_button.h"
#include "battle/presentation/input_text_sender.h"
#include "battle/presentation/job_icon.h"
#include "battle/presentation/player_info_presenter.h"
#include "battle/presentation/status_menu_presenter.h"
#include "engine/animation/animator.h"
#include "foundation/theme/theme.h"

using Vexa::UI::PlayerGaugeSliderPresenter;

namespace {

constexpr Vec2 kGaugeSize{360, 34};
// Rows start at 92, 130 and 168, so the third ends at 168 + 34 = 202. The chat line takes the
// bottom 70 of the menu's 280 pixels and so begins at 210: a fourth row would run into it.
constexpr float kFirstGaugeTop = 92;
constexpr float kGaugePitch = 38;
constexpr float kChatHeight = 70;
constexpr float kChatMenuButtonWidth = 110;  // Left free for the realtime link.
constexpr int kLongestChatLine = 30;

// A caption, and beside it the room for a gauge.
Ui GaugeRow(Ui panel, std::string name, std::string caption, int row) {
  const Ui line = panel.Group(std::move(name)).Top(kFirstGaugeTop + kGaugePitch * row).Height(kGaugeSize.y);
  line.Text("Caption", theme::kHeading.Sized(23), std::move(caption)).Left().Width(60);
  // The slot has exactly the gauge's size and sits at the right end of the line, whatever the
  // panel's width.
  return line.Group("Slot").Right().Size(kGaugeSize);
}

void BuildIdentity(PlayerInfoPresenter& info, Ui panel) {
  const auto emblem = panel.Image("JobIcon").Left(-2).Top(12).Size(76, 76);
  info.JobIcon = emblem.Add<JobIcon>();
  info.JobIcon->icon = emblem;
  info.Name = panel.Text("Name", theme::kButtonLabel.Aligned(Align::Left).Plain()).StretchX(84, 0).Top(12).Height(42);

  // Level and job get their width from their text, and the row places them one after the other, so
  // the job moves along when the level gains a digit.
  const Ui line = panel.Group("Rank").StretchX(84, 0).Top(54).Height(30).Row(0, Align::Left);
  const TextStyle style = theme::kLabel.Sized(22).Bold().Overflowing(Overflow::Spill);
  info.Level = line.Text("Level", style).Width(0).FitWidth();
  info.Job = line.Text("Job", style).Width(0).FitWidth();
}

Ref<PlayerInfoPresenter> BuildOwnPanel(Ui panel) {
  const auto info = panel.Add<PlayerInfoPresenter>();
  BuildIdentity(*info, panel);

  const Ui hp = GaugeRow(panel, "Hp", "体力", 0);
  info->HPGauge = BuildSliderGauge<PlayerGaugeSliderPresenter>(hp, "Gauge", {kGaugeSize, Color::Hex(0x4fd060)});
  info->hpValueText = info->HPGauge->valueText->Object().Parent();  // The gauge shows the text itself at each change.
  // The extra hit points lie in the same slot as the hit points' gauge. The presenter gets this
  // hidden group as the object to show, and the gauge inside it separately for the value.
  const Ui plusHp = hp.Group("PlusHp").Hidden();
  info->plusHpValueGaugeObject = plusHp;
  info->PlusHPGauge = BuildSliderGauge<PlayerGaugeSliderPresenter>(plusHp, "Gauge", {kGaugeSize, colors::kYellow});

  const Ui kiai = GaugeRow(panel, "Kiai", "気合", 1);
  info->KiaiGauge = BuildSliderGauge<PlayerGaugeSliderPresenter>(kiai, "Gauge", {kGaugeSize, Color::Hex(0x35b8f0)});
  return info;
}

// The four actions, each where its flick points.
void BuildActionPad(Ui menu, const Ref<FlickArrow>& overlay) {
  struct Spot {
    const char* name;
    FlickArrow::Direction direction;
    Vec2 offset;
  };
  using enum FlickArrow::Direction;
  // Offsets are from the pad's centre, with y upward. BUDDY has no button here.
  constexpr Spot kSpots[] = {
      {"Up", UP, {0, 49}}, {"Down", DOWN, {0, -49}}, {"Left", LEFT, {-92, 0}}, {"Right", RIGHT, {92, 0}}};

  const Ui pad = menu.Group("Actions").Right(2).Top(8).Size(300, 200);
  for (const Spot& spot : kSpots) {
    const Ui place = pad.Group(spot.name).At(spot.offset.x, spot.offset.y).Size(108, 108);
    const auto action = place.Add<ActionButton>();
    action->direction = spot.direction;
    action->overlay = overlay;
    // The negative inset lets the glow reach 56 pixels beyond the button's place on each side.
    const auto glow = place.Image("Glow", "Theme/Glow").Stretch(-56).Tinted(theme::kGoldLight).Hidden();
    glow->blend = Blend::Additive;
    action->glow = glow;
    // The tap goes to Choose, which passes this button's direction to the overlay; `direction` and
    // `overlay` must therefore be set before a tap can arrive.
    action->button = place.ImageButton("Button", "Hud/Flick/Attack").Stretch().OnClick(action, &ActionButton::Choose);
  }
}

Ref<InputTextSender> BuildChatInput(Ui menu) {
  const Ui line = menu.Group("ChatInput").StretchX(10, kChatMenuButtonWidth + 4).Bottom().Height(kChatHeight);
  const auto sender = line.Add<InputTextSender>();
  // The field stops 122 pixels short of the right end: 116 for the send button and 6 between them.
  sender->field = line.InputField("Field", theme::kField, "味方へのメッセージ").StretchX(0, 122).Height(54);
  sender->field->characterLimit = kLongestChatLine;
  sender->btn = line.Button("Send", "送信", theme::kSmallPrimary).Right().Size(116, 60);
  return sender;
}

// A strip above the menu that grows upward with its text. Opening slides it in; merely showing it does not.
void BuildExplanation(StatusMenuPresenter& presenter, Ui menu) {
  constexpr float kSlideSeconds = 0.25f;
  constexpr float kInset = 6;
  // The strip has no height of its own and stands 6 pixels above the menu's top edge. The panel is
  // fixed to its bottom and takes its height from the text, so further lines push its top up and
  // never cover the menu.
  const Ui strip = menu.Group("ActionExplain").Bottom(battle_plan::kStatusMenuHeight + kInset).Height(0).Hidden();
  const Ui panel = strip.Image("Panel", "Theme/Cell").Left(kInset).Bottom().Width(598);
  panel.Column(0, Align::Top, {20, 9, 16, 11}).FitHeight();
  const TextStyle style = theme::kLabel.Sized(23).Bold().Aligned(Align::TopLeft).Overflowing(Overflow::Wrap);
  presenter.actionExplainText = panel.Text("Text", style.Outlined(2, theme::kLacquerDeep)).FitHeight();
  presenter.actionExplain = strip;

  const auto animator = strip.Add<Animator>();
  // Rest lasts no time and puts the panel at its inset, so a strip shown without "isOpen" is
  // already in place. Open starts the panel at x = -120 and brings it to 6 in a quarter of a
  // second. The "Panel" in both tracks is the child's name, so the two must be renamed together.
  animator->AddState({"Rest", 0, {{"Panel", Channel::X, {{0, kInset}}}}});
  animator->AddState(
      {"Open", kSlideSeconds, {{"Panel", Channel::X, {{0, -120}, {kSlideSeconds, kInset, Ease::CubicOut}}}}});
  animator->AddTransition("isOpen", true, "Open");
  animator->AddTransition("isOpen", false, "Rest");
  presenter.actionExplainAnimator = animator;
}

}  // namespace

void BuildStatusMenu(Ui canvas, const Ref<FlickArrow>& overlay, HudParts& parts) {
  const Ui root = canvas.Group("StatusMenu").Bottom().Height(battle_plan::kStatusMenuHeight);
  const auto menu = root.Add<StatusMenuPresenter>();
  root.Image("Background", "Hud/StatusMenu").Bottom();

  const Ui panel = root.Group("PlayerInfo").Left(14).Width(428);
  menu->PlayerInfo = BuildOwnPanel(panel);
  // The action points take the third row of the same panel, but their gauge goes to `parts` and
  // not to the PlayerInfoPresenter.
  parts.actionPointGauge = BuildActionPointGauge(GaugeRow(panel, "ActionPoints", "AP", 2), kGaugeSize);
  BuildActionPad(root, overlay);
  menu->inputSender = BuildChatInput(root);
  BuildExplanation(*menu, root);

  // The animator is copied from the presenter, so this has to come after BuildExplanation has set
  // it.
  parts.statusMenu = menu;
  parts.actionExplainAnimator = menu->actionExplainAnimator;
}
