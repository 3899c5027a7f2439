/*
 * Builds the reading screen in code and joins its parts by references, click handlers and watches.
 * The engine, its sound and its manager come first, because the stage and the controls are wired
 * to them. The main view follows, then the title view that needs it, and then the click sound for
 * the buttons built so far. The starter comes last and is given the engine and the request factory
 * with which it fetches the chapter.
 */
#include "story/scenario/layout/scenario_screen.h"

#include "engine/animation/animator.h"
#include "engine/runtime.h"
#include "foundation/config/config.h"
#include "foundation/core/preference_keys.h"
#include "foundation/theme/theme.h"
#include "kits/novel/sound_manager.h"
#include "kits/novel/stage.h"
#include "kits/novel/ugui_manager.h"
#include "platform/preferences.h"
#include "story/scenario/custom_command.h"
#include "story/scenario/layout/story_stage.h"
#include "story/scenario/reader_controls.h"
#include "story/scenario/scenario_manager.h"

namespace {

using Novik::PageView;
using Novik::SoundManager;
using Novik::UguiManager;

constexpr TextStyle kProse{.size = 31,
                           .color = theme::kInk,
                           .face = FontFace::Serif,
                           .bold = true,
                           .align = Align::TopLeft,
                           .overflow = Overflow::WrapAndShrink,
                           .lineHeight = 1.6f,
                           .rich = false};
constexpr TextStyle kRemembered = theme::kBody.Aligned(Align::TopLeft).Overflowing(Overflow::Wrap).Plain();
constexpr ButtonStyle kAnswer{theme::kPrimary.sprite, theme::kButtonLabel.Plain(), {620, 96}};
constexpr std::string_view kButtonSound = "click";
constexpr float kLogCrestBottom = 160;
constexpr float kMenuTop = 98;
constexpr float kMenuGap = 10;
// Holds three small buttons and the two gaps of 10 between them. Another button in the strip needs
// one more width and one more gap here, and that also keeps `BuildMenu` and the answers' top edge
// in step.
constexpr Vec2 kMenuSize{3 * theme::kSmall.size.x + 2 * kMenuGap, theme::kSmall.size.y};
// Below the open menu and above the message window's name plate.
constexpr float kAnswersTop = kMenuTop + kMenuSize.y + 24;
// The message window ends at 14 + 320 = 334 from the bottom and its name plate rises 36 more, to
// 370. Answers thus stop 30 above the plate; a change to either height must be carried over here.
constexpr float kAnswersBottom = 400;

void BuildMessageWindow(Ui parent, UguiManager& ui) {
  const auto window =
      parent.Image("MessageWindow", "Theme/PanelWashi").StretchX(10, 10).Height(320).Bottom(14).Hidden();
  const auto plate = window.Image("NamePlate", "Theme/TitlePlate").Size(340, 68).Left(14).Top(-36);
  ui.messageWindow = window.Add<PageView>();
  ui.messageWindow->namePlate = plate;
  ui.messageWindow->speaker = plate.Text("Name", theme::kHeading.Sized(28).Plain()).StretchX(52, 52);
  ui.messageWindow->text = window.Text("Text", kProse).StretchX(50, 46).StretchY(54, 56);

  const auto mark = window.Image("Next", "Theme/ArrowDown").Size(40, 40).Right(46).Bottom(30);
  // The first and last keys are both 34 and the last falls at 0.8, the state's length, so the loop
  // closes without a jump.
  const Track bob{"", Channel::Y, {{0, 34}, {0.4f, 24, Ease::SineInOut}, {0.8f, 34, Ease::SineInOut}}};
  mark.Add<Animator>()->AddState({.name = "Bob", .length = 0.8f, .tracks = {bob}, .loops = true});
  ui.nextMark = mark;
}

Ref<PageView> BuildBacklogEntry(Ui parent) {
  const auto entry = parent.Group("Entry").Column(2, Align::TopLeft).FitHeight();
  const auto view = entry.Add<PageView>();
  view->speaker = entry.Text("Name", theme::kHeading.Sized(24).Aligned(Align::Left).Plain()).Height(36);
  // An entry has no plate of its own, so the name line stands in for it: whatever `PageView` does
  // to the plate happens to that line.
  view->namePlate = view->speaker->Object();
  view->text = entry.Text("Text", kRemembered).FitHeight();
  return view;
}

void BuildBacklog(Ui parent, UguiManager& ui) {
  const auto modal = theme::Modal(parent, "Backlog", {690, 1120}, "これまでの話");
  // Only the root is hidden and shown. The close button below switches off this same object, so
  // the list inside keeps its state.
  ui.backlog = modal.root.Hidden();
  theme::Watermark(modal.panel).Bottom(kLogCrestBottom);
  ui.backlogView = modal.panel.ScrollView("Entries", ScrollView::Direction::Vertical, "Theme/ScrollThumb")
                       .StretchX(48, 36)
                       .StretchY(70, 48);
  Ui(*ui.backlogView->content).Column(26, Align::TopLeft, {.right = 22});
  // The function itself is stored, not a built entry, so each call makes a fresh one under the
  // parent it is given.
  ui.backlogEntryTemplate = BuildBacklogEntry;
  theme::CloseButton(modal.panel).OnClick(ui.backlog, &SceneObject::SetActive, false);
}

// The pop-up has two layers: the root, which carries `PopupSkip`, and the view inside it. Both
// buttons switch off the root alone. After the first `Show` the view stays active within it, and
// later calls only have to bring the root back.
Ref<PopupSkip> BuildSkipPopUp(Ui parent, const Ref<ScenarioEngine>& engine) {
  const auto root = parent.Group("PopupSkip");
  const Ref<SceneObject> object = root;
  const auto popUp = root.Add<PopupSkip>();
  const auto modal = theme::Modal(root, "View", {620, 380}, "スキップ");
  popUp->engine = engine;
  popUp->view = modal.root.Hidden();
  modal.panel.Text("Question", theme::kBody.Sized(30).Plain()).Size(520, 140).Top(76).Add<SkipText>()->engine = engine;
  const auto buttons = modal.panel.Group("Buttons").Height(84).Bottom(52).Row(28);
  buttons.Button("Cancel", "キャンセル", theme::kSecondary).OnClick(object, &SceneObject::SetActive, false);
  // The handler that sets the skip flags is added before the one that hides the pop-up; Cancel has
  // just the second, so it leaves the flags alone.
  buttons.Button("Ok", "OK", theme::kPrimary)
      .OnClick(popUp, &PopupSkip::OnTapOk)
      .OnClick(object, &SceneObject::SetActive, false);
  return popUp;
}

// Copies `game->uguiManager` into the handlers here and now, so the caller must have set it
// beforehand.
void BuildMenu(Ui parent, const Ref<ScenarioMainGame>& game) {
  const auto ui = game->uguiManager;
  const auto toggle = parent.Button("MenuToggle", "メニュー", theme::kSmall).Right(18).Top(22);
  const auto menuButton = toggle.Add<MenuButton>();
  menuButton->uguiManager = ui;
  toggle.OnClick(menuButton, &MenuButton::ChangeMenuBtn);

  // A strip under its button, over the top of the scenery: the answers start below it.
  const auto menu = parent.Group("Menu").Size(kMenuSize).Right(18).Top(kMenuTop).Row(kMenuGap).Hidden();
  ui->menuButton = menu;
  menu.Button("Skip", "スキップ", theme::kSmall).OnClick(game, &ScenarioMainGame::OnTapSkip);
  // The flag is read at the tap, not when the menu is built, so each tap turns automatic paging to
  // the opposite of its current state.
  menu.Button("Auto", "オート", theme::kSmall).OnClick(game, [game] {
    game->OnTapAuto(!game->engine->config.isAutoPage);
  });
  // Skip and Auto put the strip away through `OnTapAuto`. Log does not pass through there, so it
  // needs a second handler for that.
  menu.Button("Log", "ログ", theme::kSmall)
      .OnClick(ui, &UguiManager::OpenBacklog)
      .OnClick(ui, &UguiManager::ShowMenuButton, false);

  // Once the reader skips to the end there is nothing left to choose.
  Watch(
      game, [game] { return game->engine->config.isSkip; },
      [menuButton](bool isSkipping) {
        // `HideMenuButton` hides the toggle, on which the component sits, and not the strip, which
        // `OnTapSkip` has already closed. `ScenarioMainGame::Close` clears the flag again, and the
        // other branch then restores the toggle.
        isSkipping ? menuButton->HideMenuButton() : menuButton->Object().SetActive(true);
      });
}

void BuildAutoMark(Ui parent, const Ref<UguiManager>& ui) {
  const auto plate = parent.Image("AutoMark", "Theme/Ribbon").Size(230, 56).Left(18).Top(26).Hidden();
  const auto mark = plate.Add<AutoWindow>();
  mark->uguiManager = ui;
  mark->textObject = plate.Text("Label", theme::kButtonLabel.Sized(24), "オート再生中");
  // The new value is ignored because `changeAutoWindow` reads the same flag itself.
  Watch(mark, [ui] { return ui->engine->config.isAutoPage; }, [mark](bool) { mark->changeAutoWindow(); });
}

// Unlike the menu and the pop-ups, the cover is built visible. `ScenarioMainGame::OnUpdate` then
// shows or hides it according to whether the engine's boot is pending.
Ref<SceneObject> BuildLoadingIndicator(Ui parent) {
  const auto cover = parent.Image("Loading", "Theme/Backdrop").Stretch().Blocking();
  theme::Spinner(cover);
  cover.Text("Label", theme::kCaption, "読み込み中").Height(32).Y(-90);
  return cover;
}

// The game itself never opens it: chapters come from the server.
Ref<SceneObject> BuildTitleView(Ui parent, const Ref<ScenarioMainGame>& game) {
  const auto modal = theme::Modal(parent, "TitleView", {620, 300}, "回想");
  const auto title = modal.root.Add<Novik::TitleView>();
  title->engine = game->engine;
  // The link runs both ways: the view knows the game's object, and `BuildScenarioScreen` stores
  // the view as `galleryView`, which the game shows when a gallery chapter ends.
  title->mainGameView = game->Object();
  title->resourceFolder = "Figures";
  const auto button = modal.panel.Button("Sample", "物語の読み方", theme::kPrimary).Width(420);
  const auto chapter = button.Add<ScenarioStartChapter>();
  chapter->title = title;
  chapter->chapterUrl = "Scenario/Sample";
  chapter->startLabel = "Start";
  button.OnClick(chapter, &ScenarioStartChapter::OpenChapter);
  return modal.root.Hidden();
}

Ref<ScenarioMainGame> BuildMainGame(Ui parent, const Ref<ScenarioEngine>& engine) {
  const auto root = parent.Group("MainGame");
  const auto game = root.Add<ScenarioMainGame>();
  const auto ui = root.Add<UguiManager>();
  // These three references must be set before the builders below run, since the menu, the
  // automatic mark and the watches reach the engine and the manager through them.
  game->engine = engine;
  game->uguiManager = ui;
  ui->engine = engine;

  root.Area("TapArea").OnClick(engine, &ScenarioEngine::Advance);
  BuildMessageWindow(root, *ui);
  ui->answerList = root.Group("Answers").StretchY(kAnswersTop, kAnswersBottom).Column(16, Align::Top).Hidden();
  // Answers are made while a chapter runs, after `BuildScenarioScreen` has gone through the
  // buttons, so each must bring its own click sound. `engine->sound` is captured now and must
  // already exist.
  ui->answerTemplate = [sound = engine->sound](Ui list) {
    list.Button("Answer", "", kAnswer).OnClick(sound, &SoundManager::PlayButtonSound, std::string(kButtonSound));
  };
  BuildAutoMark(root, ui);
  BuildMenu(root, game);
  game->loadingIndicator = BuildLoadingIndicator(root);
  BuildBacklog(root, *ui);
  game->popupSkip = BuildSkipPopUp(root, engine);
  return game;
}

Ref<ScenarioEngine> BuildEngine(SceneObject& scene) {
  auto& object = scene.AddChild("AdvEngine");
  const auto engine = object.Add<ScenarioEngine>();
  engine->sound = object.AddChild("Sound").Add<SoundManager>();
  engine->sound->folder = "Scenario";
  // A function rather than a stored value, so the preference is read at each call. Only 1 counts
  // as muted.
  engine->sound->isMuted = [] { return Prefs().GetInt(prefs::kMute) == 1; };
  auto& manager = scene.AddChild("ScenarioManager");
  engine->ScenarioManager = manager.Add<Scenario::Manager>();
  engine->ScenarioManager->Engine = engine;
  engine->ScenarioManager->ClsConfig = manager.AddChild("Config").Add<Config>();
  // A failed boot ends in the same message as a failed request to the server.
  engine->onBootFailed.Add(engine->ScenarioManager, &Scenario::Manager::ShowFailure);
  return engine;
}

}  // namespace

void BuildScenarioScreen(SceneObject& scene, const Ref<WebRequestFactory>& road) {
  const auto engine = BuildEngine(scene);
  const auto screen = Ui(scene).Canvas("ScenarioScreen", theme::order::kScreen);
  // The command set must exist before the stage is built, because `BuildStoryStage` stores the
  // three effects in it.
  engine->stage = BuildStoryStage(screen, *engine->Object().Add<Novik::CustomCommand>());
  const auto game = BuildMainGame(screen, engine);
  game->galleryView = BuildTitleView(screen, game);
  // Has to follow all the builders, or later buttons would stay silent. Hidden ones are included
  // because the menu strip, the backlog, the skip pop-up and the title view start out hidden.
  for (const auto& button : screen.Object().GetAllInChildren<Button>(Search::IncludeHidden)) {
    button->onClick.Add(engine->sound, &SoundManager::PlayButtonSound, std::string(kButtonSound));
  }

  const auto starter = scene.AddChild("Starter").Add<Novik::AdvEngineStarter>();
  starter->engine = engine;
  starter->webRequestFactory = road;
  // Makes `LoadEngine` start the engine as soon as it has sent the request for the chapter.
  starter->isAutomaticPlay = true;
}
