/*
 * Puts the pool's sprite for a job on an image; an unknown job gives an empty sprite.
 */
#include "battle/presentation/job_icon.h"

#include "battle/presentation/group_battle_icon_pool.h"
#include "engine/ui/image.h"

void JobIcon::SetJobIcon(int jobId) {
  icon->sprite = GroupBattleIconPool::Instance()->GetGroupBattleJobIconSprite(jobId);
}
