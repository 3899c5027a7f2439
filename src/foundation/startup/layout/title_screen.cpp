/*
 * Assembles the title from its canvas, start button, menu and pop-ups, and stores the parts in the
 * fields of one Starter. The start button is built disabled, and a watch makes its glow, prompt
 * and pulse follow the enabled state. The order of building follows what each part needs: the
 * notice page comes before the list whose rows open it, and the start button before the account
 * panel that watches it.
 */
#include "foundation/startup/layout/title_screen.h"

#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/render/decorative_motion.h"
#include "engine/ui/graphic.h"
#include "foundation/net/web_request_factory.h"
#include "foundation/startup/layout/title_panels.h"
#include "foundation/startup/starter.h"
#include "foundation/theme/theme.h"

namespace {

constexpr float kPulseSeconds = 1.8f;
constexpr ButtonStyle kMenuButton{theme::kSecondary.sprite, theme::kButtonLabel.Sized(24), {220, 72}};
constexpr TextStyle kOverArt = theme::kCaption.Colored(theme::kWashi).Outlined(2, theme::kLacquerDeep);

Track Breath(std::string path, Channel channel, float low, float high) {
  // Starts and ends at low, so the loop has no jump: the value reaches high at 0.9 seconds and is
  // back at 1.8.
  return {std::move(path),
          channel,
          {{0, low}, {kPulseSeconds / 2, high, Ease::SineInOut}, {kPulseSeconds, low, Ease::SineInOut}}};
}

Ui BuildPrompt(Ui parent) {
  // Hangs below the start area, which it overlaps by 2, being 64 high with an offset of -62.
  // PromptReach repeats this size and offset to extend the button over the words, so the two have
  // to change together.
  const auto band = parent.Image("Prompt", "Theme/BrushStroke").Size(440, 64).Bottom(-62).Tinted(theme::kShade);
  band.Text("Words", theme::kHeading.Sized(26), "タップして開始");
  return band;
}

// The button breathes, in a glow and over a prompt, for as long as it may be pressed.
Ref<Button> BuildStartButton(Ui parent) {
  const auto area = parent.Group("Start").Size(476, 156).Bottom(230);
  const Ref<SceneObject> glow = area.Image("Glow", "Theme/Glow").Size(600, 230).Tinted(theme::kGoldLight).Hidden();
  const Ref<Button> button = area.ImageButton("StartButton", "Title/StartButton").Stretch().KeepAspect();
  const Ref<SceneObject> prompt = BuildPrompt(area).Hidden();
  button->SetEnabled(false);
  button->image->SetEnabled(false);
  // A player taps the words that ask for a tap, too.
  Ui(button->Object()).Group("PromptReach").Size(440, 64).Bottom(-62).Add<HitArea>();

  const auto pulse = area.Add<Animator>();
  // The paths are the names of widgets under area, which carries the animator; renaming one of
  // them cuts it off from its track.
  pulse->AddState(
      {.name = "Pulse",
       .length = kPulseSeconds,
       .tracks = {Breath("StartButton", Channel::Scale, 1, 1.04f), Breath("Glow", Channel::Alpha, 0.2f, 0.75f),
                  Breath("Prompt/Words", Channel::Alpha, 0.4f, 1)},
       .loops = true});
  Watch(
      button, [button] { return button->IsEnabled(); },
      [=](bool mayStart) {
        pulse->SetEnabled(mayStart);
        glow->SetActive(mayStart);
        prompt->SetActive(mayStart);
        button->image->color = mayStart ? colors::kWhite : colors::kGray;
      });
  return button;
}

void BuildMenu(Ui parent, const Ref<NoticeListDisplay>& notices, const Ref<GameContinueHandler>& handOver,
               const Ref<SceneObject>& cacheQuestion) {
  // Three buttons of 220 and two gaps of 18 make the row 696 wide.
  const auto menu = parent.Group("Menu").Height(72).Bottom(52).Row(18);
  const auto noticesButton =
      menu.Button("Notices", "お知らせ", kMenuButton).OnClick(notices, &NoticeListDisplay::ShowList);
  // Stays off until NoticeListDisplay::SetData has received at least one notice.
  noticesButton->SetInteractable(false);
  notices->maintenanceNoticesButton = noticesButton;
  notices->maintenanceNoticesText =
      parent.Text("NoNotices", kOverArt, "お知らせはありません").Size(220, 30).Left(27).Bottom(126).Hidden();
  // The code entry is not opened here: it waits for the reply about the lock.
  menu.Button("HandOver", "データ引き継ぎ", kMenuButton).OnClick(handOver, &GameContinueHandler::CheckContinueIsLocked);
  menu.Button("Cache", "キャッシュ削除", kMenuButton).OnClick(cacheQuestion, &SceneObject::SetActive, true);
}

}  // namespace

TitleScreen BuildTitleScreen(SceneObject& scene, const Ref<WebRequestFactory>& road, const Ref<StartSound>& sounds) {
  const auto links = scene.AddChild("ExternalLinks").Add<ExternalLinks>();
  links->sounds = sounds;
  links->backButtonHandler = BuildQuitPopUp(scene, links);

  const auto noticePage = BuildNoticePanel(scene);
  const auto cache = BuildCachePopUps(scene);
  const auto starter = scene.AddChild("Starter").Add<Starter>();
  starter->wrFact = road;
  starter->errorPopUpController = road->errorPopUp;
  starter->clsMaintenanceHandler = BuildMaintenancePanel(scene, links);
  starter->clsUpdateHandler = BuildUpdatePanels(scene);
  starter->clsNoticeListHandler = BuildNoticeList(scene, noticePage.panel);
  starter->titleImageSet = Resources::FindTemplate("Title/Art");
  starter->startButtonImageSet = Resources::LoadSprite("Title/StartButton");

  const auto screen = Ui(scene).Canvas("TitleScreen", theme::order::kScreen);
  screen.Add<DecorativeMotion>();
  // Seen only if the server cannot be asked which art to put over it.
  screen.Image("Backdrop", "Theme/Backdrop").Stretch().Image("Logo", "Title/Logo").Y(380);
  starter->titleImageCanvas = screen.Group("Art");
  starter->txtVersionNumber = screen.Text("Version", kOverArt.Aligned(Align::Right)).Size(240, 30).Right(28).Bottom(12);

  // One group for the start button and the menu, so that sceneButtons reaches both at once.
  const auto buttons = screen.Group("Buttons");
  starter->sceneButtons = buttons;
  starter->gameStartButton = BuildStartButton(buttons);
  starter->gameStartButton->onClick.Add(links, &ExternalLinks::GoToMainScene);
  starter->clsUserDataHandler = BuildAccountPanel(scene, links, starter->gameStartButton);
  BuildMenu(buttons, starter->clsNoticeListHandler, BuildHandOverPopUps(scene, road), cache->Object());

  // The panel's webview is not set in here. It has to be set before a notice opens, as SetData and
  // Hide both use it at once.
  return {starter, noticePage.panel, noticePage.pageArea, cache};
}
