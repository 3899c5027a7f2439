/*
 * Builds the objects through which a scene sends its API requests, and wires them to each other.
 * The factory and the connection manager share one object and hold references to one another,
 * while the overlay and the error pop-up get canvases of their own. What the player could see
 * starts hidden, and the components show it later. The order of building matters, because the
 * later steps read references that the earlier ones have set.
 */
#include "foundation/net/layout/request_road.h"

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "foundation/core/scene_names.h"
#include "foundation/theme/theme.h"

namespace {

constexpr float kSweepSeconds = 1.4f;

// Returns the hidden group itself, because the overlay component switches the spinner and the
// caption on and off together through it.
Ui BuildIndicator(Ui overlay, std::string name, std::string caption) {
  const auto indicator = overlay.Group(std::move(name)).Size(420, 220).Hidden();
  theme::Spinner(indicator).Y(40);
  indicator.Text("Caption", theme::kHeading.Sized(26).Outlined(2), std::move(caption)).Size(420, 44).Y(-44);
  return indicator;
}

// A request's progress is unknown, so a light sweeps along the gauge.
void AddSweepingGauge(Ui indicator) {
  const auto frame = indicator.Image("Gauge", "Theme/GaugeFrame").Size(360, 28).Bottom();
  const auto light = frame.Image("Light", "Theme/GaugeFill").Size(100, 20).Tinted(theme::kGold);
  // The light is 100 wide in a frame of 360. With its centre at 126, its edge is at 126 + 50 =
  // 176, 4 short of the frame's edge at 180. It gets there after 0.7 seconds and is back at -126
  // after 1.4, where the next loop starts, so the sweep has no jump.
  light.Add<Animator>()->AddState({.name = "Sweep",
                                   .length = kSweepSeconds,
                                   .tracks = {{.channel = Channel::X,
                                               .keys = {{0, -126},
                                                        {kSweepSeconds / 2, 126, Ease::SineInOut},
                                                        {kSweepSeconds, -126, Ease::SineInOut}}}},
                                   .loops = true});
}

Ui BuildRetryPrompt(Ui overlay, const Ref<ConnectionManager>& manager, GiveUpTo giveUpTo) {
  // One order above the overlay's canvas, because the blocking background can still be up when the
  // prompt appears.
  const auto modal = theme::Modal(overlay, "RetryButtons", {640, 400}, "通信エラー", theme::order::kBusy + 1);
  modal.panel.Text("Message", theme::kBody, "通信できませんでした。\nもう一度お試しください。").Size(560, 150).Top(76);
  modal.panel.Button("Retry", "リトライ", theme::kPrimary)
      .Right(60)
      .Bottom(48)
      .OnClick(manager, &ConnectionManager::RetryConnection);

  const auto giveUp = modal.panel.Button("GiveUp", "マイページへ", theme::kSecondary).Left(60).Bottom(48);
  if (giveUpTo == GiveUpTo::MyPage) {
    // Needs the manager's connectionPopup, which BuildRequestOverlay sets before it calls this
    // function.
    giveUp.OnClick(manager->connectionPopup, &EquipmentConnectionPopUp::GoToMyPage);
  } else {
    // The button was made with the label for my page, so the other destination replaces the text
    // as well as the action.
    giveUp->label->SetText("タイトルへ");
    giveUp.OnClick(manager, [] { Scenes().Load(scenes::kTitle); });
  }
  return modal.root.Hidden();
}

void BuildRequestOverlay(SceneObject& scene, const Ref<ConnectionManager>& manager, GiveUpTo giveUpTo) {
  const auto overlay = Ui(scene).Canvas("ConnectionPopUp", theme::order::kBusy);
  // Stored in the manager at once, since BuildRetryPrompt reads it from there below.
  const auto popUp = manager->connectionPopup = overlay.Add<EquipmentConnectionPopUp>();
  popUp->blackBg = overlay.Solid("BlackBg", theme::kShade).Blocking().Hidden();
  popUp->dataCheck = BuildIndicator(overlay, "DataCheck", "データ確認中...");
  popUp->downloadWithoutGauge = BuildIndicator(overlay, "Gaugeless", "通信中...");
  popUp->downloadWithGauge = BuildIndicator(overlay, "WithGauge", "ダウンロード中...");
  AddSweepingGauge(*popUp->downloadWithGauge);
  popUp->retryButtons = BuildRetryPrompt(overlay, manager, giveUpTo);
}

}  // namespace

Ref<WebRequestFactory> BuildRequestRoad(SceneObject& scene, GiveUpTo giveUpTo) {
  auto& road = scene.AddChild("WebRequestFactory");
  const auto factory = road.Add<WebRequestFactory>();
  factory->connMan = road.Add<ConnectionManager>();
  // The link goes both ways: the factory reports a failure to the manager, and the manager's retry
  // has the factory send again.
  factory->connMan->clsWebRequestFactory = factory;
  BuildRequestOverlay(scene, factory->connMan, giveUpTo);
  factory->errorPopUp = BuildErrorPopUp(scene);
  return factory;
}

Ref<ErrorPopUpController> BuildErrorPopUp(SceneObject& parent) {
  const auto root = Ui(parent).Canvas("ErrorPopUp", theme::order::kError);
  const auto popUp = root.Add<ErrorPopUpController>();
  const auto modal = theme::Modal(root, "Visible", {640, 420}, "", theme::order::kError);
  // Only the modal is hidden, not the canvas that holds the controller, whose check every frame is
  // what brings a waiting message up.
  popUp->visibleRoot = modal.root.Hidden();
  popUp->title = modal.title;
  popUp->errorMessage = modal.panel.Text("Message", theme::kBody).Size(560, 190).Top(72);
  popUp->CloseBtn =
      modal.panel.Button("Close", "閉じる", theme::kPrimary).Bottom(48).OnClick(popUp, &ErrorPopUpController::Hide);
  return popUp;
}

Ref<CallBackPopupController> BuildCallBackPopup(SceneObject& parent) {
  const auto modal = theme::Modal(parent, "CallBackPopup", {620, 360}, std::nullopt, theme::order::kBusy - 1);
  // Here the controller sits on the modal's own root, so its Show and Hide switch the very object
  // that is hidden now.
  const auto popUp = modal.root.Hidden().Add<CallBackPopupController>();
  popUp->messageText = modal.panel.Text("Message", theme::kBody).Size(540, 160).Top(48);
  popUp->closeButton = modal.panel.Button("Close", "閉じる", theme::kSecondary).Bottom(48);
  return popUp;
}
