#include "debug/match/layout/landing_screen.h"

#include "debug/match/login_menu_presenter.h"
#include "engine/ui/layout.h"
#include "foundation/core/screen_fitting.h"
#include "foundation/core/widgets/input_widgets.h"
#include "foundation/theme/theme.h"

namespace {

// Two of the grid's cells, as the screen's width sizes them, with their gaps.
constexpr float kRowWidth = 630;
constexpr float kRowHeight = 100;
constexpr TextStyle kMatchLabel = theme::kButtonLabel.Sized(24);
constexpr FieldStyle kEntry{theme::kField.sprite, theme::kField.text, {kRowWidth, 68}, theme::kField.arrow};
constexpr TextStyle kFieldLabel = theme::kLabel.Colored(theme::kGoldLight).Aligned(Align::BottomLeft);

Ui Labelled(Ui column, std::string name, std::string label) {
  const auto row = column.Group(std::move(name)).Size(kRowWidth, kRowHeight);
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

// A square tile: the crest in the kind's colour over its name.
Ref<Button> MatchTile(Ui grid, std::string name, std::string label, Color crest) {
  const auto tile = grid.ImageButton(std::move(name), "Theme/ButtonPrimary");
  tile.Image("Crest", "Theme/Crest").Size(120, 120).Y(28).Tinted(crest);
  tile.Text("Label", kMatchLabel, std::move(label)).StretchX(14, 14).Height(40).Bottom(36);
  return tile;
}

// The four kinds of match, in a grid that the screen's width sizes.
void BuildMatchButtons(Ui column, LoginMenuPresenter& menu) {
  const auto grid = column.Group("Matches").Size(kRowWidth, 0).FitHeight().Grid(2, {}, {}, Align::TopLeft);
  grid.Add<ButtonLayoutFixer>()->grid = grid.Object().Get<GridLayout>();
  menu.personalAnyoneMatchBtn = MatchTile(grid, "PersonalAnyone", "個人戦（だれでも）", theme::kGoldLight);
  menu.personalFriendMatchBtn = MatchTile(grid, "PersonalFriend", "個人戦（フレンド）", theme::kWashi);
  menu.inTeamPersonalMatchBtn = MatchTile(grid, "InTeamPersonal", "チーム内個人戦", theme::kGold);
  menu.teamMatchBtn = MatchTile(grid, "Team", "チーム戦", theme::kVermilionLight);
}

// Over everything while the request runs; a failure says so on top of it, and its button lifts both.
void BuildBlocker(Ui canvas, LoginMenuPresenter& menu) {
  const auto blocker = canvas.Solid("UIBlocker", theme::kShade).Blocking().Hidden();
  menu.UIBlocker = blocker;
  theme::Spinner(blocker).Y(60);
  blocker.Text("Waiting", theme::kHeading, "対戦を準備しています…").Size(600, 50).Y(-40);

  const auto failure = theme::Modal(canvas, "RequestMatchFailed", {620, 380}, "対戦の準備に失敗しました");
  menu.requestMatchFailed = failure.root.Hidden();
  // The staff account missing from the settings is the likeliest cause, and the one the tester can mend.
  failure.panel
      .Text("Message", theme::kBody,
            "サーバーにつながらないか、\n対戦を作れませんでした。\nスタッフ用アカウントの設定も\n確かめてください。")
      .Size(540, 160)
      .Top(76);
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

  const auto panel = canvas.Image("LoginMenu", "Theme/PopUp").Size(690, 1010).Y(-28);
  const auto menu = panel.Add<LoginMenuPresenter>();
  const auto column = panel.Group("Column").Stretch(30).Column(12);
  BuildFields(column, *menu);
  column.Image("Divider", "Theme/Divider").Size(kRowWidth, 16);
  BuildMatchButtons(column, *menu);
  menu->goToMainSceneBtn = canvas.Button("Main", "メインへ戻る", theme::kSecondary).Bottom(30);
  BuildBlocker(canvas, *menu);
  return menu;
}
