/*
 * Holds the small test components of the sample screen: store calls, an icon taken from a camera,
 * an effect, an analytics click, downloads, camera framing, the device's id and the socket's byte
 * count. They work alone, each started by OnWake or OnStart or by a button, and rely on the
 * references that the screen's builder set. Anything that waits runs as a Sequence through Run or
 * on a timer, so the frame goes on meanwhile. Servers and product data come from the settings.
 */
#include "debug/samples/test_components.h"

#include "battle/presentation/effect_factory.h"
#include "battle/presentation/vexa_main_cam.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "engine/scene/find.h"
#include "engine/sequence/fetch.h"
#include "engine/stream/stream.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "foundation/config/settings.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/images.h"
#include "realtime/link/socket_component.h"
#include "shell/store/purchase.h"

namespace {

bool IsRelease() { return Settings::Instance()->isRelease(); }

const Environment& Product() { return Settings::Instance()->Product(); }

// The middle square of the picture at `side` pixels a side, opaque.
platform::Bitmap MiddleSquare(const platform::Bitmap& picture, int side) {
  // Starts as all zeros, so a picture without any area gives a fully transparent square.
  platform::Bitmap square{side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * 4)};
  const int taken = std::min(picture.width, picture.height);
  if (taken <= 0) return square;
  const int left = (picture.width - taken) / 2;
  const int top = (picture.height - taken) / 2;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Takes the nearest source pixel, without blending. For a picture of 640 by 360 and a side
      // of 128, taken is 360 and left is 140, so x = 64 reads column 140 + 64 * 360 / 128 = 320.
      // Multiplying before dividing keeps the fraction until the end.
      const std::size_t from =
          (static_cast<std::size_t>(top + y * taken / side) * picture.width + left + x * taken / side) * 4;
      const std::size_t to = (static_cast<std::size_t>(y) * side + x) * 4;
      std::copy_n(picture.rgba.begin() + from, 3, square.rgba.begin() + to);
      // Only the three colours were copied; the alpha is set here, whatever the camera left in it.
      square.rgba[to + 3] = 255;
    }
  }
  return square;
}

}  // namespace

std::string StagingWebUrl(std::string_view path) {
  return fmt::format("http://{}{}", ProductSettings::Current().staging.server, path);
}

void TestButton::OnStart() {
  purchase = FindObject("Purchase");
  // A release build gets no buttons, so none of these store calls can be made from it.
  if (IsRelease()) return;
  const Ui buttons(*column);
  // Copied, and captured by value below, because the handlers run long after this method has
  // returned.
  const std::string product = Product().testProductId;
  buttons.Button("Check", "Check", style).OnClick(this, [this] { Store()->Check(); });
  buttons.Button("CanMakePayments", "CanMakePayments", style).OnClick(this, [this] { Store()->CanMakePayments(); });
  buttons.Button("RequestProductData", "RequestProductData", style);
  buttons.Button("PurchaseProduct", "PurchaseProduct", style).OnClick(this, [this, product] {
    Store()->PurchaseProduct(product);
  });
  buttons.Button("VerifyReceipt", "VerifyReceipt", style).OnClick(this, [this] { Store()->VerifyReceipt(); });
  buttons.Button("Execute", "Execute", style).OnClick(this, [this, product] { Store()->Execute(product); });
}

Ref<Purchase> TestButton::Store() const { return purchase->Get<Purchase>(); }

void TestCharacterIcon::OnStart() {
  // The picture waits for kDelay instead of being taken while the scene is still starting.
  After(this, kDelay, [this] { MakeIcon(); });
}

void TestCharacterIcon::MakeIcon() {
  // The camera's object is on only around this one render, so it does not go on drawing every
  // frame. Render must stay between the two calls.
  cam->Object().SetActive(true);
  const auto texture = std::make_shared<Texture>(Vec2(kSide));
  texture->Fill(MiddleSquare(cam->Render(), kSide));
  spriteRenderer->sprite = {.texture = texture, .pixelsPerUnit = kPixelsPerUnit};
  cam->Object().SetActive(false);
}

void WinAnimationTest::OnStart() {
  const auto banner = EffectFactory::Instance()->PlayFullScreenEffectFromResources("ScreenAnimations/LoseAnimation");
  // The factory may return nothing; a banner that it does return moves under this object.
  if (banner) banner->SetParent(Object());
}

void AnalyticsClickTest::OnWake() {
  const auto button = Object().Get<Button>();
  if (!button) return;
  // The token is read at the click, not when the listener is added.
  button->onClick.Add(this, [] { Platform().analytics.Send({.token = Product().testClickToken}); });
}

void ArmorDownloadTest::OnStart() { Run(Download()); }

Sequence ArmorDownloadTest::Download() {
  Log::Info("starting download");
  const Ref<Image> image = Object().Get<Image>();
  const std::string url = fmt::format("http://{}{}", ProductSettings::Current().staging.avatarServer, kPath);
  const platform::HttpResponse reply = co_await Fetch({.url = url});
  Log::Info("Got download");
  // On a failed request, or without a sprite to fill, the picture stays as it was. A reply that
  // does not decode is dropped in the same way on the next line.
  if (!reply.error.empty() || !image || !image->sprite) co_return;
  // Filling the existing texture changes the picture in place, so the image needs no new sprite.
  if (auto bitmap = Platform().images.Decode(reply.body)) image->sprite.texture->Fill(std::move(*bitmap));
}

void CameraTest::OnStart() {
  Every(this, kInterval, [this] {
    // Looked up at each tick, so a tick without a battle camera is simply passed over.
    if (const auto camera = VexaMainCam::Instance()) camera->ZoomOnGroup(zoomGroup);
  });
}

void KeyChain::OnStart() {
  Log::Info("KeyChain: Start");
  Log::Info("KeyChain: ");
  // A release build never asks the device for its id; the empty string then shows the same text as
  // a device that gives none.
  const std::string id = IsRelease() ? std::string() : Platform().device.UniqueId();
  tex->SetText(id.empty() ? "Not Get Json" : id);
  Log::Info("KeyChain: Ready");
}

void SocketIODebugger::OnWake() {
  socketIO = Object().Get<SocketComponent>();
  Run(Listen());
}

// The client counts what its WebSocket receives; this follows it once it is connected.
Sequence SocketIODebugger::Listen() {
  if (!socketIO) co_return;
  // Waits frame after frame without a limit, so dataSize stays as it was until the connection
  // opens.
  co_await Until([this] { return socketIO->client.IsOpen(); });
  // Copies the client's running total once a frame, not the bytes of that frame, and ends when the
  // socket component is gone.
  while (socketIO) {
    dataSize = socketIO->client.ReceivedBytes();
    co_await NextFrame();
  }
}

void WebConnection::OnStart() {
  // Set at the start, so FetchJson must not run before it; PostForm builds its own address.
  url = StagingWebUrl("/display-setting-info/get-display-setting-info");
  Log::Error("Start Web Connection");
}

void WebConnection::Posting() { Run(PostForm()); }
void WebConnection::FetchJson() { Run(GetJson()); }

Sequence WebConnection::PostForm() {
  const std::string address = StagingWebUrl("/vexa/test.php");
  Log::Info("_Posting: {}", address);
  const auto reply = co_await Fetch({.url = address, .form = platform::Fields{{"hoge", "fuga"}, {"foo", "bar"}}});
  // Fetch reports failure in the reply's error text, so the body is used only when that is empty.
  if (!reply.error.empty()) {
    Log::Error("Fail Whale!\n{}", reply.error);
  } else {
    Log::Info("{}", reply.body);
  }
}

// "Success" only when it was one.
Sequence WebConnection::GetJson() {
  Log::Info("_FetchJson: {}", url);
  const auto reply = co_await Fetch({.url = url});
  if (!reply.error.empty()) {
    Log::Error("Fail Whale!\n{}", reply.error);
  } else {
    Log::Info("_FetchJson: Success");
  }
}
