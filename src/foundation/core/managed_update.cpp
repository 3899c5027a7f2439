#include "foundation/core/managed_update.h"

#include "foundation/config/settings.h"

void ManagedUpdateBehavior::JoinUpdateList() { Settings::Instance()->UpdateManager->UpdateList.emplace_back(this); }

void UpdateManager::OnUpdate() {
  // By index, because a tick may add entries; those wait for the next frame.
  for (std::size_t index = 0, count = UpdateList.size(); index < count; ++index) {
    if (auto* entry = UpdateList[index].Get()) Contained([entry] { entry->UpdateMe(); });
  }
  std::erase_if(UpdateList, [](const auto& entry) { return !entry; });
}
