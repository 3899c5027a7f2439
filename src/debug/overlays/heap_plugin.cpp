#include "debug/overlays/heap_plugin.h"

#include "engine/prelude.h"
#include "engine/runtime.h"
#include "engine/scene/find.h"
#include "platform/device.h"

namespace {

constexpr std::int64_t kBytesPerMegabyte = 1024 * 1024;

}  // namespace

void HeapPlugin::GetHeap() const {
  const Ref<SceneObject> receiver = FindObject(receiver_);
  if (!receiver) return;
  const platform::ProcessUsage usage = Platform().device.Usage();
  // An allocator that keeps no figures (as under the sanitizers) gives no reading rather than a false one.
  if (usage.heapTotalBytes <= 0) return;
  const std::int64_t used = usage.heapUsedBytes / kBytesPerMegabyte;
  const std::int64_t total = usage.heapTotalBytes / kBytesPerMegabyte;
  receiver->SendMessage("CallFromJS", fmt::format("{},{}", used, std::max<std::int64_t>(total - used, 0)));
}
