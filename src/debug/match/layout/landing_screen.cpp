#include "debug/match/layout/landing_screen.h"

#include "debug/match/login_menu_presenter.h"
#include "foundation/core/widgets/input_widgets.h"
#include "foundation/theme/theme.h"

namespace {

constexpr float kRowWidth = 560;
constexpr ButtonStyle kMatchButton{theme::kPrimary.sprite, theme::kButtonLabel.Sized(28), {kRowWidth, 88}};
constexpr FieldStyle kEntry{theme::kField.sprite, theme::kField.text, {kRowWidth, 68}, theme::kField.arrow};
constexpr TextStyle kFieldLabel = theme::kLabel.Colored(theme::kGoldLight).Aligned(Align::BottomLeft);

Ui Labelled(Ui column, std::string name, std::string label) {
  const auto row = column.Group(std::move(name)).Size(kRowWidth, 108);
  row.Text("Label", kFieldLabel, std::move(label)).Height(34).Top(0);
  return row;
}

// A field that keeps what was last typed into it, so that a developer trying one map again need not retype it.
Ref<InputField> EnduringField(Ui row, std::string placeholder, std::string preferenceKey) {
  const auto field = row.InputField("Field", kEntry, std::move(placeholder)).Bottom(0);
  field.Add<EnduringInputField>()->playerPrefKey = std::move(preferenceKey);
  return field;
}

void BuildFields(Ui column, LoginMenuPresenter& menu) {
  menu.deviceIdsDropdown = Labelled(column, "Device", "端末ID").Dropdown("Ids", kEntry).Bottom(0);
  menu.gameDurationInputField =
      EnduringField(Labelled(column, "Duration", "対戦時間（秒）"), "0〜3600", "DebugMatchDuration");
  menu.mapIdInputField = EnduringField(Labelled(column, "Map", "マップID"), "指定なし", "DebugMatchMapId");
}

void BuildMatchButtons(Ui column, LoginMenuPresenter& menu) {
  menu.personalAnyoneMatchBtn = column.Button("PersonalAnyone", "個人戦（だれでも）", kMatchButton);
  menu.personalFriendMatchBtn = column.Button("PersonalFriend", "個人戦（フレンド）", kMatchButton);
  menu.inTeamPersonalMatchBtn = column.Button("InTeamPersonal", "チーム内個人戦", kMatchButton);
  menu.teamMatchBtn = column.Button("Team", "チーム戦", kMatchButton);
}

// Over everything while the request runs; a failure says so on top of it, and its button lifts both.
void BuildBlocker(Ui canvas, LoginMenuPresenter& menu) {
  const auto blocker = canvas.Solid("UIBlocker", theme::kShade).Blocking().Hidden();
  menu.UIBlocker = blocker;
  theme::Spinner(blocker).Y(60);
  blocker.Text("Waiting", theme::kHeading, "対戦を準備しています…").Size(600, 50).Y(-40);

  const auto failure = theme::Modal(canvas, "RequestMatchFailed", {620, 380}, "対戦の準備に失敗しました");
  menu.requestMatchFailed = failure.root.Hidden();
  failure.panel.Text("Message", theme::kBody, "サーバーにつながらないか、\n対戦を作れませんでした。")
      .Size(540, 140)
      .Top(80);
  failure.panel.Button("Close", "閉じる", theme::kPrimary)
      .Bottom(44)
      .OnClick(menu.UIBlocker, &SceneObject::SetActive, false)
      .OnClick(menu.requestMatchFailed, &SceneObject::SetActive, false);
}

}  // namespace

Ref<LoginMenuPresenter> BuildLandingScreen(SceneObject& scene) {
  const auto canvas = Ui(scene).Canvas("Landing", theme::order::kScreen);
  canvas.Image("Backdrop", "Theme/Backdrop").Stretch();
  canvas.Image("Seal", "Debug/Seal").Size(96, 96).Right(28).Top(36);
  theme::TitlePlate(canvas, "デバッグ対戦", 420).plate.Top(84);

  const auto panel = canvas.Image("LoginMenu", "Theme/PopUp").Size(660, 960).Y(-30);
  const auto menu = panel.Add<LoginMenuPresenter>();
  const auto column = panel.Group("Column").Stretch(50).Column(16);
  BuildFields(column, *menu);
  column.Image("Divider", "Theme/Divider").Size(kRowWidth, 16);
  BuildMatchButtons(column, *menu);
  menu->goToMainSceneBtn = canvas.Button("Main", "メインへ戻る", theme::kSecondary).Bottom(30);
  BuildBlocker(canvas, *menu);
  return menu;
}
