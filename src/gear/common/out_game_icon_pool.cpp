/*
 * Finds the pool on its template's prototype, keeps it for later calls, and looks icons up by job
 * id.
 */
#include "gear/common/out_game_icon_pool.h"

#include <algorithm>

#include "engine/assets/resources.h"

Ref<OutGameIconPool> OutGameIconPool::Instance() {
  static Ref<OutGameIconPool> instance;
  // An empty result is not final: the next call looks again.
  if (!instance) instance = CreateOutGameIconPool();
  return instance;
}

Ref<OutGameIconPool> OutGameIconPool::CreateOutGameIconPool() {
  const auto prototype = Resources::FindPrototype(kPath);
  return prototype ? prototype->Get<OutGameIconPool>() : nullptr;
}

OutGameIconPool::JobIcon OutGameIconPool::Find(int jobId) const {
  const auto found = std::ranges::find(jobIcons, jobId, &JobIcon::jobId);
  return found == jobIcons.end() ? JobIcon() : *found;
}
