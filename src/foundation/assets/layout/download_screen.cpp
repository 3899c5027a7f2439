#include "foundation/assets/layout/download_screen.h"

#include "engine/assets/resources.h"
#include "foundation/assets/ab_download_controller.h"
#include "foundation/assets/asset_bundle_interface.h"
#include "foundation/assets/pop_up_controller.h"
#include "foundation/assets/tips_controller.h"
#include "foundation/core/random_pickers.h"
#include "foundation/core/widgets/animated_widgets.h"
#include "foundation/net/web_request_factory.h"
#include "foundation/theme/theme.h"

namespace {

constexpr float kGaugeWidth = 590;

// Each download opens on another tip, and every tip shows once before any shows again.
std::vector<Sprite> InDrawnOrder(const std::vector<Sprite>& tips) {
  Norvet::Common::OnceChoiceRandom draw(0, static_cast<int>(tips.size()));
  std::vector<Sprite> drawn;
  drawn.reserve(tips.size());
  for (std::size_t i = 0; i < tips.size(); ++i) drawn.push_back(tips[draw.Choice()]);
  return drawn;
}

void BuildTips(Ui screen) {
  const auto area = screen.Group("Tips").Size(670, 560).Top(370);
  const auto tips = area.Add<TipsController>();
  tips->tipsImage = InDrawnOrder(Resources::FindSprites("Download"));
  theme::TitlePlate(area, "合戦の心得", 380).plate.Top();
  tips->tipsDisplay = area.ImageButton("Tip", "Download/Tips1").Top(84).OnClick(tips, &TipsController::ChangeToNextTip);
  const auto hint = area.Text("Hint", theme::kCaption, "絵をタップすると次の心得へ").Height(36).Bottom(8);
  area.Add<IconPage>()->iconPage = hint.Object();
}

// A crest rides on the end of the gauge's fill.
void AddRider(const Widget<Slider>& gauge) {
  const Ref<SceneObject> rider = gauge.Image("Rider", "Theme/Crest").Size(56, 56).X(-kGaugeWidth / 2);
  gauge->onValueChanged.Add(rider, [rider](float done) {
    rider->SetAnchoredPosition({(done - 0.5f) * kGaugeWidth, 0});
    rider->SetLocalRotation(Euler({0, 0, -720 * done}));
  });
}

void BuildReadOut(Ui screen, AbDownloadController& controller) {
  const auto panel = screen.Image("Progress", "Theme/PanelLacquer").Size(690, 230).Bottom(110);
  controller.assetsNumberProgress =
      panel.Text("Count", theme::kLabel.Aligned(Align::Left)).Size(410, 44).Left(44).Top(36);
  controller.assetsPercentageProgress =
      panel.Text("Percent", theme::kHeading.Sized(38).Aligned(Align::Right)).Size(190, 52).Right(44).Top(28);
  const auto gauge = panel.Slider("Gauge", theme::kGauge, theme::kVermilionLight).Size(kGaugeWidth, 32).Y(-6);
  AddRider(gauge);
  controller.downloadProgress = gauge;
  panel.Text("Advice", theme::kCaption, "電波の良いところでお待ちください").Height(32).Bottom(30);
}

}  // namespace

Ref<AbDownloadController> BuildBundleDownloader(SceneObject& scene, const Ref<WebRequestFactory>& road) {
  auto& object = scene.AddChild("AbDownloadController");
  const auto controller = object.Add<AbDownloadController>();
  const auto driver = controller->downloadInterface = object.Add<AssetBundleInterface>();
  controller->wrFact = driver->wrFact = road;
  controller->errorPopup = driver->errorPopup = road->errorPopUp;
  return controller;
}

void BuildDownloadScreen(SceneObject& scene, const Ref<AbDownloadController>& controller) {
  const auto screen = Ui(scene).Canvas("DownloadScreen", theme::order::kScreen);
  screen.Image("Backdrop", "Theme/Backdrop").Stretch();
  screen.Image("Logo", "Title/Logo").Size(476, 266).Top(64);
  BuildTips(screen);
  BuildReadOut(screen, *controller);

  const auto question = controller->downloadInterface->confirmationPopup = BuildConfirmationPopUp(scene);
  question->Close();
}

Ref<PopUpController> BuildConfirmationPopUp(SceneObject& parent) {
  const auto modal = theme::Modal(parent, "ConfirmationPopUp", {660, 400}, "ダウンロード");
  const auto popUp = modal.root.Add<PopUpController>();
  popUp->confirmationText = modal.panel.Text("Message", theme::kBody).Size(580, 170).Top(72);
  popUp->NoButton = modal.panel.Button("No", "", theme::kSecondary).Left(64).Bottom(48);
  popUp->YesButton = modal.panel.Button("Yes", "", theme::kPrimary).Right(64).Bottom(48);
  return popUp;
}
