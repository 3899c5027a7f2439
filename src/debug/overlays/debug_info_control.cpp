#include "debug/overlays/debug_info_control.h"

#include "debug/overlays/heap_info.h"
#include "debug/overlays/traffic_light.h"
#include "engine/assets/resources.h"
#include "engine/base/time.h"
#include "engine/runtime.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Norvet::DebugInfo {
namespace {

Color HeapColor(std::int64_t used, std::int64_t total) {
  if (used <= total / 4) return traffic_light::kGreen;
  return used <= total / 2 ? traffic_light::kYellow : traffic_light::kRed;
}

}  // namespace

Ref<Control> Control::Create() {
  if (instance) return instance;
  const Ref<SceneObject> overlay = Resources::Instantiate(kTemplate);
  overlay->name = kObjectName;
  Log::Info("create {}", overlay->name);
  const auto control = overlay->Get<Control>();
  control->showMessageWindow(false);
  control->showBaseInfo(false);
  return control;
}

void Control::Release() {
  if (!instance) return;
  instance->showMessageWindow(false);
  instance->Object().Destroy();
  instance = nullptr;
}

void Control::OnWake() {
  if (instance && instance != this) return Object().Destroy();
  instance = this;
  Object().KeepAcrossScenes();
}

void Control::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void Control::OnStart() {
  btnCtrl->onClick.Add(this, [this] {
    enableCtrlPanel = !enableCtrlPanel;
    panelCtrl->SetActive(enableCtrlPanel);
  });
  const Vec2 screen = ScreenSize();
  text[kScreenText]->SetText(fmt::format("{} : {} Pixel", TruncateToInt(screen.x), TruncateToInt(screen.y)));
  heap = Object().Get<HeapInfo>();
  heap->Init(Guarded(this, [this](const std::string& reply) { ShowHeap(reply); }));
  Run(PollHeap());
  prevTime = Time::RealNow();
  JoinUpdateList();
}

Sequence Control::PollHeap() {
  while (true) {
    if (toggles[kBaseInfo]->IsOn() && toggles[kHeap]->IsOn()) heap->GetHeap();
    co_await RealSeconds(kHeapInterval);
  }
}

void Control::ToggleEvent(int toggle) {
  if (toggle == kBaseInfo) return showBaseInfo(toggles[kBaseInfo]->IsOn());
  showMessageWindow(toggles[toggle]->IsOn());
}

void Control::SetMessage(const std::string& message) {
  if (std::ssize(messageList) >= MessageLineMax) messageList.erase(messageList.begin());
  messageList.push_back(message);
  txtMessage->SetText(Join(messageList, "\n"));
}

void Control::showMessageWindow(bool shown) {
  objMessage->SetActive(shown);
  if (shown) {
    txtMessage->SetText("");
  } else {
    messageList.clear();
  }
}

void Control::showBaseInfo(bool shown) { vexaObj->SetActive(shown); }

void Control::UpdateMe() {
  ++frameCount;
  const double now = Time::RealNow();
  const double elapsed = now - prevTime;
  if (elapsed < kFpsInterval) return;
  fps = static_cast<float>(frameCount / elapsed);
  text[kFpsText]->SetText(fmt::format("{:.2f} FPS", fps));
  frameCount = 0;
  prevTime = now;
}

void Control::ShowHeap(const std::string& reply) {
  const std::vector<std::string> parts = Split(reply, ",");
  if (parts.size() != 2) return;
  const auto used = TryParseInt64(parts[0]);
  const auto free = TryParseInt64(parts[1]);
  if (!used || !free) return;
  const std::int64_t total = *used + *free;
  const double percent = total > 0 ? static_cast<double>(*used) / static_cast<double>(total) * 100 : 0;
  text[kHeapText]->SetText(fmt::format("{} / {} MB ({:.2f}%)", *used, total, percent));
  memoryUsageBg->color = HeapColor(*used, total);
}

}  // namespace Norvet::DebugInfo
