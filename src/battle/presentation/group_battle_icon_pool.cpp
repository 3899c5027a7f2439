/*
 * Looks up job and status sprites in the lists held by the pool component on a template, which
 * Instance fetches without instantiating it. Both status lookups go through Pick and differ only
 * in the list they search.
 */
#include "battle/presentation/group_battle_icon_pool.h"

#include <algorithm>

#include "engine/assets/resources.h"

namespace {

using StatusIcons = std::vector<GroupBattleIconPool::StatusIcon>;

Sprite Pick(const StatusIcons& icons, NetworkData::PassiveType type, int num) {
  const auto icon = std::ranges::find(icons, type, &StatusIcons::value_type::type);
  if (icon == icons.end()) return {};
  // With three sprites, a `num` of 3 gives index 2, while 0 or 4 falls back to index 0. The
  // fallback needs at least one sprite in the entry.
  return icon->sprite.at(num >= 1 && num <= std::ssize(icon->sprite) ? num - 1 : 0);
}

}  // namespace

Ref<GroupBattleIconPool> GroupBattleIconPool::Instance() {
  const auto prototype = Resources::FindPrototype(kTemplate);
  return prototype ? prototype->Get<GroupBattleIconPool>() : nullptr;
}

Sprite GroupBattleIconPool::GetGroupBattleJobIconSprite(int jobId) const {
  const auto icon = std::ranges::find(jobIcons, jobId == 0 ? 1 : jobId, &JobIcon::jobId);
  return icon == jobIcons.end() ? Sprite() : icon->sprite;
}

Sprite GroupBattleIconPool::GetStatusIconSprite(NetworkData::PassiveType type, int num) const {
  return Pick(statusIcons, type, num);
}

Sprite GroupBattleIconPool::GetCastleStatusIconSprite(NetworkData::PassiveType type, int num) const {
  return Pick(castleStatusIcons, type, num);
}
