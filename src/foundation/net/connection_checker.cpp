#include "foundation/net/connection_checker.h"

#include "engine/runtime.h"
#include "platform/device.h"

namespace {

constexpr float kSecondsBetweenChecks = 5;
// Failed checks in a row, after which the shell goes at the next check's time, whatever the network does by then.
constexpr int kFailedChecksBeforeRemoval = 6;

}  // namespace

Sequence ConnectionChecker::WatchReachability() {
  for (int failures = 0; failures < kFailedChecksBeforeRemoval;) {
    failures = Platform().device.IsNetworkReachable() ? 0 : failures + 1;
    co_await Seconds(kSecondsBetweenChecks);
  }
  for (const auto* name : {"Webview", "Header", "Footer"}) FindAndDestroy(name);
  onGaveUp.Invoke();
}

void ConnectionChecker::FindAndDestroy(std::string_view objectName) {
  if (const auto object = FindObject(objectName)) object->Destroy();
}
