/*
 * Runs the title from its first frame to the point where play can begin. StartGame waits for the
 * asset master and then for Auth, sends one request, and leaves the rest to the two callbacks. A
 * good reply puts up the art, starts Reveal beside the checks and decides whether the button
 * works; a failed or unreadable one hides the buttons. The screen stays black from before the
 * request until Reveal fades it in.
 */
#include "foundation/startup/starter.h"

#include "engine/runtime.h"
#include "engine/ui/ui.h"
#include "foundation/assets/asset_bundle_master.h"
#include "foundation/assets/asset_bundle_pool.h"
#include "foundation/assets/image_cache.h"
#include "foundation/config/settings.h"
#include "foundation/core/fade_manager.h"
#include "foundation/core/preference_keys.h"
#include "foundation/net/auth.h"
#include "foundation/net/connection_manager.h"
#include "foundation/net/error_pop_up_controller.h"
#include "foundation/net/reload_on_failure.h"
#include "foundation/net/web_request_factory.h"
#include "foundation/startup/notices.h"
#include "foundation/startup/start_checks.h"
#include "platform/preferences.h"

namespace {

using Norvet::Common::FadeManager;

constexpr const char* kAndroid = "2";
constexpr int kFramesInTheDark = 60;  // Time for the button's picture to arrive.

// Only a release build takes them from its own servers; every other build shows the staging servers' pictures.
const std::string& TitleImageBase() {
  const ProductSettings& product = ProductSettings::Current();
  return (Settings::Instance()->isRelease() ? product.release : product.staging).titleImageUrl;
}

// Id 7 gives the base address plus "007.png". Nothing is put between the two, so the base must
// bring its own closing slash. Id 0 is fetched as the ordinary title button, other ids as special
// ones.
Sprite FetchStartButton(int imageId) {
  using enum ImageCache::ImageType;
  const auto url = fmt::format("{}{:03}.png", TitleImageBase(), imageId);
  return ImageCache::Instance()->FetchAvatarImage(imageId == 0 ? titleButton : titleSpecialButton, url);
}

}  // namespace

Sequence Starter::StartGame() {
  co_await Until([] { return static_cast<bool>(Response::AssetBundleMaster::master()); });
  FadeManager::Instance()->CutToBlack();
  txtVersionNumber->SetText("Ver " + Settings::Instance()->GetAppVersion());
  const auto auth = Auth::Instance();
  // The OS version and device model below are read from auth only once it reports that it is
  // ready.
  co_await Until([auth] { return auth->isReady; });

  WebRequestParameters request(UrlType::StartGame);
  request.addRequestParam(WebParamType::OSType, kAndroid);
  request.addRequestParam(WebParamType::OSVersion, auth->GetVersionOS());
  request.addRequestParam(WebParamType::Model, auth->GetDeviceModel());
  request.wwwCallBack.Add(this, &Starter::StartGameCallback);
  request.wwwErrorCallBack.Add(this, &Starter::StartGameErrorCallback);
  // This has to come before the move below, which gives the request away.
  ReloadOnFailure(request, errorPopUpController);
  wrFact->RequestByWebRequestParam(std::move(request));
}

void Starter::StartGameCallback(const WebReply& reply) {
  const auto start = WebRequestFactory::TryParse<Response::StartGameResponse>(reply);
  // The reply came but could not be read, so the error callback is called by hand. Returning here
  // also keeps Reveal from storing a version.
  if (!start) {
    StartGameErrorCallback();
    return ShowNetworkFailure(*errorPopUpController);
  }
  ShowArt(start->start_image_id);
  // Reveal waits for many frames, and the lines below run without waiting for it.
  Run(Reveal(start->asset_version));
  if (wrFact->connMan) wrFact->connMan->currentRequestExists = false;
  // ShowArt has already enabled the image, so after a failed check the button is in sight but
  // stays disabled.
  gameStartButton->SetEnabled(RunChecks(*start));
  Prefs().SetString(prefs::kIsFirstPurchase, BoolText(start->is_first_purchase));
}

void Starter::ShowArt(int imageId) {
  // Id 7 asks for "Title_007" from the bundle "title_007".
  auto art = AssetBundlePool::Instance()->Instantiate(fmt::format("title_{:03}", imageId),
                                                      fmt::format("Title_{:03}", imageId), titleImageCanvas);
  Image& face = *gameStartButton->image;
  // Art and button are chosen together: without a bundle both are the built-in ones, and no button
  // picture is fetched.
  face.sprite = art ? FetchStartButton(imageId) : startButtonImageSet;
  face.SetEnabled(true);

  if (!art) art = titleImageSet.Instantiate(titleImageCanvas);
  Ui(*art).Stretch().Rotated(0).Scaled(1, 1);
}

// Every check runs, whatever the others find: each has something to show or to store.
bool Starter::RunChecks(const Response::StartGameResponse& start) {
  // The results are kept in locals first, because calls joined directly by && would stop at the
  // first false one.
  const bool isNoUpdate = clsUpdateHandler->CheckUpdate(start);
  const bool isNoMaintenance = clsMaintenanceHandler->CheckMaintenance(start);
  clsNoticeListHandler->SetData(start.notices);
  const bool isRightPerson = clsUserDataHandler->CheckUserData(start.player_status);
  return isNoUpdate && isNoMaintenance && isRightPerson;
}

// The overlay swallows taps, so nobody can start before the version is stored.
Sequence Starter::Reveal(int assetVersion) {
  co_await Frames(kFramesInTheDark);
  Prefs().SetInt(prefs::kServerBundleVersion, assetVersion);
  FadeManager::Instance()->FadeStart(FadeManager::FadeStat::FadeIn);
}
