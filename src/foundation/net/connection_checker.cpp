#include "foundation/net/connection_checker.h"

#include "engine/runtime.h"
#include "platform/device.h"

namespace {

constexpr float kSecondsBetweenChecks = 5;
constexpr int kFailuresForgiven = 6;

}  // namespace

Sequence ConnectionChecker::WatchReachability() {
  for (int failures = 0;;) {
    failures = Platform().device.IsNetworkReachable() ? 0 : failures + 1;
    if (failures > kFailuresForgiven) break;
    co_await Seconds(kSecondsBetweenChecks);
  }
  for (const auto* name : {"Webview", "Header", "Footer"}) FindAndDestroy(name);
  onGaveUp.Invoke();
}

void ConnectionChecker::FindAndDestroy(std::string_view objectName) {
  if (const auto object = FindObject(objectName)) object->Destroy();
}
