/*
 * Builds the title's pop-ups and panels and wires their buttons to the components that act on
 * them. Dialog gives the plain questions and messages a common shape; the code entry, the notices
 * and the panels without a shade are laid out by hand. Most components sit on the object that they
 * show and hide, but the update and hand-over handlers, which steer several pop-ups, sit on
 * objects that are not hidden. A component is made before the buttons that call it.
 */
#include "foundation/startup/layout/title_panels.h"

#include "engine/scene/scenes.h"
#include "foundation/net/layout/request_road.h"
#include "foundation/startup/layout/quit_question.h"
#include "foundation/theme/theme.h"

namespace {

constexpr Vec2 kDialogSize{660, 400};
constexpr Vec2 kAccountPanelSize{660, 360};
constexpr float kAccountPanelBottom = 650;
constexpr float kAccountPanelGap = 24;
constexpr float kAccountPlateWidth = 520;
constexpr float kButtonInset = 64;
constexpr float kButtonsFromBottom = 48;

// The notices lie below the web view, which shows one of them.
constexpr int kNoticeListOrder = theme::order::kMenu;
constexpr int kNoticePanelOrder = theme::order::kMenu + 1;

// A hidden pop-up with a title and a message, and room below for one button or two.
struct Dialog : theme::ModalParts {
  // The base is built before message, which needs the base's panel. The text ends 66 + 180 = 246
  // down the panel and the buttons begin 48 from its foot, which leaves 106 of the 400 for their
  // height.
  Dialog(SceneObject& scene, std::string name, std::string heading, std::string text)
      : ModalParts(theme::Modal(scene, std::move(name), kDialogSize, std::move(heading))),
        message(panel.Text("Message", theme::kBody, std::move(text)).Size(580, 180).Top(66)) {
    root.Hidden();
  }

  Widget<Button> Only(std::string caption) const {
    return panel.Button("Ok", std::move(caption), theme::kPrimary).Bottom(kButtonsFromBottom);
  }
  Widget<Button> Yes(std::string caption) const {
    return panel.Button("Yes", std::move(caption), theme::kPrimary).Right(kButtonInset).Bottom(kButtonsFromBottom);
  }
  Widget<Button> No(std::string caption) const {
    return panel.Button("No", std::move(caption), theme::kSecondary).Left(kButtonInset).Bottom(kButtonsFromBottom);
  }
  void ClosedBy(const Widget<Button>& button) const {
    // Binds a Ref to the root and nothing of the Dialog itself, which is a local of its builder
    // and gone by the time of the click.
    button.OnClick(Ref<SceneObject>(root), &SceneObject::SetActive, false);
  }

  Ref<Text> message;
};

Ref<CodeInputPopUp> BuildCodeInput(SceneObject& scene, const Ref<GameContinueHandler>& handler) {
  const auto modal = theme::Modal(scene, "CodeInput", {680, 540}, "データを引き継ぐ");
  const auto popUp = modal.root.Hidden().Add<CodeInputPopUp>();
  popUp->continueHandler = handler;
  modal.panel.Text("Help", theme::kCaption.Sized(22), "以前の端末で発行したコードを入力してください")
      .Size(600, 36)
      .Top(72);
  // Aligned to the bottom, so the prompt, the last line of each text that CodeInputPopUp sets,
  // stays just above the field while an error grows upwards. The box spans 124 to 234, and the
  // field starts at 250.
  popUp->warningOutput =
      modal.panel.Text("Warning", theme::kLabel.Bold().Aligned(Align::Bottom)).Size(600, 110).Top(124);
  popUp->codeInput = modal.panel.InputField("Code", theme::kField, "半角英数字10文字").Size(460, 76).Top(250);
  popUp->codeInput->onSubmit.Add(popUp, &CodeInputPopUp::CheckCode);
  modal.panel.Button("Send", "送信", theme::kPrimary).Bottom(64).OnClick(popUp, &CodeInputPopUp::CheckCode);
  theme::CloseButton(modal.panel).OnClick(popUp, &CodeInputPopUp::Hide);
  return popUp;
}

Ref<CodeUsePopUp> BuildCodeUse(SceneObject& scene, const Ref<GameContinueHandler>& handler) {
  const Dialog dialog(scene, "CodeUse", "引き継ぎの確認",
                      "この端末にデータを引き継ぎます。\n現在のデータは使えなくなります。\nよろしいですか？");
  const auto popUp = dialog.root.Add<CodeUsePopUp>();
  dialog.No("いいえ").OnClick(popUp, &CodeUsePopUp::Hide);
  dialog.Yes("はい").OnClick(handler, &GameContinueHandler::ExecuteContinue);
  return popUp;
}

// The lock's message has no button, so it gets a pop-up of its own with a cross: the player may still start the game.
Ref<ErrorPopUpController> BuildLockNotice(SceneObject& scene) {
  const auto popUp = BuildErrorPopUp(scene);
  popUp->Object().name = "HandOverLocked";
  Ui(popUp->errorMessage->Object()).Y(0);
  theme::CloseButton(*popUp->errorMessage->Object().Parent()).OnClick(popUp, &ErrorPopUpController::Hide);
  popUp->Hide();
  return popUp;
}

Ref<NoticeTitleDisplay> BuildNoticeRow(Ui list, const Ref<NoticeDisplayPanel>& panel) {
  const auto cell = list.ImageButton("Row", "Theme/Cell").Size(596, 112);
  const auto row = cell.Add<NoticeTitleDisplay>();
  row->noticeDisplay = panel;
  row->notice = cell.Text("Date", theme::kCaption.Colored(theme::kGold).Aligned(Align::Left).Plain())
                    .Size(500, 30)
                    .Left(26)
                    .Top(16);
  row->noticeTime =
      cell.Text("Title", theme::kLabel.Sized(26).Aligned(Align::Left).Plain()).Size(500, 42).Left(26).Bottom(18);
  cell.Image("Arrow", "Theme/ArrowRight").Size(36, 36).Right(20);
  cell.OnClick(row, &NoticeTitleDisplay::DisplayNotice);
  return row;
}

}  // namespace

Ref<UpdateHandler> BuildUpdatePanels(SceneObject& scene) {
  const auto canvas = Ui(scene).Canvas("UpdateHandler", theme::order::kBars + 1);
  const auto handler = canvas.Add<UpdateHandler>();
  // The blocker is hidden but the canvas is not, so the handler stays active to run the delay
  // before the store.
  handler->inputBlocker = canvas.Area("InputBlocker").Hidden();

  const Dialog offered(scene, "RegularUpdate", "アップデート",
                       "新しいバージョンがあります。\nストアで更新してから出陣してください。");
  offered.No("あとで").OnClick(handler, &UpdateHandler::PutOffUpdate);
  offered.Yes("ストアへ").OnClick(handler, &UpdateHandler::GoToStoreUpdate);
  handler->goRegularUpdate = offered.root;

  const Dialog forced(scene, "ForcedUpdate", "アップデート",
                      "最新のバージョンへの更新が必要です。\nストアへ移動します。");
  // With no button to put it off, this dialog cannot be dismissed; the one it has saves waiting
  // for the delay that CheckUpdate starts.
  forced.Only("ストアへ").OnClick(handler, &UpdateHandler::GoToStoreUpdate);
  handler->goForcedUpdate = forced.root;
  return handler;
}

// No shade: the notices, which say more, stay within reach.
Ref<MaintenanceHandler> BuildMaintenancePanel(SceneObject& scene, const Ref<ExternalLinks>& links) {
  const auto canvas = Ui(scene).Canvas("Maintenance", theme::order::kBars).Hidden();
  const auto handler = canvas.Add<MaintenanceHandler>();
  const auto panel = canvas.Image("Panel", "Theme/PopUp").Size(660, 470).Bottom(170).Blocking();
  theme::TitlePlate(panel, "メンテナンス中", 440).plate.Top(-26);
  panel.Text("Message", theme::kBody, "ただいま城の普請を行っております。\n終了まで今しばらくお待ちください。")
      .Size(580, 110)
      .Top(76);
  const auto well = panel.Image("Well", "Theme/PanelInset").Size(560, 76).Top(206);
  // Holds the caption from the start, because CheckMaintenance appends the end time to whatever
  // text it finds here.
  handler->txtMaintenanceEndTime = well.Text("EndTime", theme::kHeading.Sized(28).Plain(), "終了予定　").Stretch(12);

  const auto buttons = panel.Group("Buttons").Height(84).Bottom(56).Row(40);
  buttons.Button("Reload", "再確認", theme::kSecondary).OnClick(handler, [] { Scenes().Reload(); });
  // Hidden until CheckMaintenance finds an administrator in the reply; it then enters the game by
  // the same method as the start button.
  handler->buttonMaintenanceAdminStart =
      buttons.Button("AdminStart", "管理者入場", theme::kGilded).Hidden().OnClick(links, &ExternalLinks::GoToMainScene);
  return handler;
}

// No shade, and above the start button and the menu: whatever the account may still do stays within reach. Where it
// may not start, the panel offers the way out.
Ref<UserDataHandler> BuildAccountPanel(SceneObject& scene, const Ref<ExternalLinks>& links,
                                       const Ref<Button>& startButton) {
  const auto canvas = Ui(scene).Canvas("Account", theme::order::kBars).Hidden();
  const auto handler = canvas.Add<UserDataHandler>();
  const auto panel =
      canvas.Image("Panel", "Theme/PopUp").Size(kAccountPanelSize).Bottom(kAccountPanelBottom).Blocking();
  // Without a button, the message takes the middle of the panel.
  panel.Column(kAccountPanelGap, Align::Center);
  const auto plate = theme::TitlePlate(panel, "", kAccountPlateWidth);
  // The column would otherwise take the plate for a row of its own and push the message down.
  plate.plate.Top(-26).Add<LayoutElement>()->ignoreLayout = true;
  handler->title = plate.text;
  handler->message = panel.Text("Message", theme::kBody).Size(580, 120);

  // Message, gap and buttons take 120 + 24 + 84 = 228 of the panel's 360, which leaves 66 above
  // and below. With this row hidden, the message has 120 on either side.
  const auto buttons = panel.Group("Buttons").Size(580, 84).Row(40);
  handler->closeBtn =
      buttons.Button("Close", "閉じる", theme::kPrimary).Hidden().OnClick(handler, &UserDataHandler::Hide);
  const Ref<SceneObject> quit =
      buttons.Button("Quit", "ゲームを終了", theme::kSecondary).OnClick(links, &ExternalLinks::ShowPopUp);
  const Ref<SceneObject> row = buttons;
  // Barred means that the player can neither close the panel nor start. With the close button
  // shown, the row shows without the quit button; with no close button and a disabled start
  // button, quit appears; with no close button but an enabled start button, the whole row goes.
  // The lambdas hold copies of the Refs, since they outlive this call and startButton is only a
  // reference.
  Watch(
      handler,
      [close = handler->closeBtn, startButton] { return !close->Object().IsActiveSelf() && !startButton->IsEnabled(); },
      [=, close = handler->closeBtn](bool isBarred) {
        quit->SetActive(isBarred);
        row->SetActive(isBarred || close->Object().IsActiveSelf());
      });
  return handler;
}

Ref<SceneObject> BuildQuitPopUp(SceneObject& scene, const Ref<ExternalLinks>& links) {
  const QuitQuestion question = BuildQuitQuestion(scene);
  question.yes->onClick.Add(links, &ExternalLinks::CloseGame);
  return question.root;
}

Ref<CacheController> BuildCachePopUps(SceneObject& scene) {
  const Dialog question(scene, "ClearCache", "キャッシュ削除",
                        "ダウンロードしたデータを削除します。\n次の出陣で再びダウンロードします。\nよろしいですか？");
  const auto controller = question.root.Add<CacheController>();
  question.ClosedBy(question.No("いいえ"));
  // ClearCache is bound first and the hiding second, because the hiding switches off the object
  // that carries the controller.
  question.ClosedBy(question.Yes("はい").OnClick(controller, &CacheController::ClearCache));

  const Dialog finished(scene, "CacheCleared", "キャッシュ削除", "キャッシュを削除しました。");
  finished.ClosedBy(finished.Only("OK"));
  controller->cacheClearFinishedPopup = finished.root;
  return controller;
}

Ref<GameContinueHandler> BuildHandOverPopUps(SceneObject& scene, const Ref<WebRequestFactory>& road) {
  // On an object of its own, since the pop-ups it steers start hidden, and made first, because two
  // of them bind their buttons to it.
  const auto handler = scene.AddChild("GameContinueHandler").Add<GameContinueHandler>();
  handler->wrFact = road;
  handler->errorPopup = BuildLockNotice(scene);
  handler->codeInputPrompt = BuildCodeInput(scene, handler);
  handler->actionPrompt = BuildCodeUse(scene, handler);

  const Dialog finished(scene, "ContinueFinished", "引き継ぎ完了",
                        "データの引き継ぎが完了しました。\nタイトルから再開します。");
  // The only way on is to reload the scene, which builds the title anew after the move.
  finished.Only("タイトルへ").OnClick(handler, [] { Scenes().Reload(); });
  handler->continueFinished = finished.root;
  return handler;
}

NoticePanelParts BuildNoticePanel(SceneObject& scene) {
  const auto modal = theme::Modal(scene, "NoticePanel", {710, 1160}, "お知らせ", kNoticePanelOrder);
  const auto panel = modal.root.Hidden().Add<NoticeDisplayPanel>();
  // The inset of 150 at the foot keeps the web view's rectangle clear of the button below, leaving
  // 106 above that button's own 44.
  const auto area = modal.panel.Image("PageArea", "Theme/PanelInset").StretchX(30, 30).StretchY(64, 150);
  // Goes through the panel's Hide and not a plain SetActive, because the web view has to be
  // blanked and closed too.
  modal.panel.Button("Back", "閉じる", theme::kSecondary).Bottom(44).OnClick(panel, &NoticeDisplayPanel::Hide);
  return {panel, area};
}

Ref<NoticeListDisplay> BuildNoticeList(SceneObject& scene, const Ref<NoticeDisplayPanel>& panel) {
  const auto modal = theme::Modal(scene, "NoticeList", {680, 850}, "お知らせ", kNoticeListOrder);
  const auto list = modal.root.Hidden().Add<NoticeListDisplay>();
  const auto pager = list->clsNoticeListHandler = modal.root.Add<ListController>();
  theme::CloseButton(modal.panel).OnClick(list, &NoticeListDisplay::Hide);

  // Five rows of 112 and four gaps of 12 make 608, which fits the 610. A larger kRowsPerPage needs
  // more height here.
  const auto rows = modal.panel.Group("Rows").Size(596, 610).Top(76).Column(12);
  for (int i = 0; i < ListController::kRowsPerPage; ++i)
    pager->noticeDisplayObjects.push_back(BuildNoticeRow(rows, panel));

  const auto paging = modal.panel.Group("Paging").Size(380, 80).Bottom(52);
  pager->previousButton =
      theme::IconButton(paging, "Previous", "Theme/ArrowLeft", 80).Left().OnClick(pager, &ListController::Previous);
  pager->listNumberDisplay = paging.Text("Page", theme::kHeading);
  pager->nextButton =
      theme::IconButton(paging, "Next", "Theme/ArrowRight", 80).Right().OnClick(pager, &ListController::Next);
  return list;
}
