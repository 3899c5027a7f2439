#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"
#include "foundation/records/passive.h"

// The pictures of jobs and statuses. Each lookup gives no sprite when it has no entry.
class GroupBattleIconPool : public Component {
 public:
  static constexpr const char* kTemplate = "Templates/IconPools/GroupBattleIconPool";

  struct JobIcon {
    int jobId = 0;
    Sprite sprite;
  };
  struct StatusIcon {
    NetworkData::PassiveType type = NetworkData::PassiveType::none;
    std::vector<Sprite> sprite;  // One for each level or number; never empty.
  };
  using CastleStatusIcon = StatusIcon;

  // That of the template itself; empty while there is none.
  static Ref<GroupBattleIconPool> Instance();

  std::vector<JobIcon> jobIcons;
  std::vector<StatusIcon> statusIcons;
  std::vector<CastleStatusIcon> castleStatusIcons;

  // Job 0 counts as job 1.
  Sprite GetGroupBattleJobIconSprite(int jobId) const;
  // `num` counts from 1; any that the entry lacks gives its first sprite.
  Sprite GetStatusIconSprite(NetworkData::PassiveType type, int num) const;
  Sprite GetCastleStatusIconSprite(NetworkData::PassiveType type, int num) const;
};
