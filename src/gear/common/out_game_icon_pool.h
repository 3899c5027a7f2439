#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"

// The job icons of the header and the gear screens. It is read from its template, which no scene holds.
class OutGameIconPool : public Component {
 public:
  static constexpr std::string_view kPath = "Templates/IconPools/OutGameIconPool";

  struct JobIcon {
    int jobId = 0;
    Sprite headerSprite;
    Sprite equipmentSprite;
  };

  std::vector<JobIcon> jobIcons;

  // Empty when the template is not registered.
  static Ref<OutGameIconPool> Instance();
  static Ref<OutGameIconPool> CreateOutGameIconPool();

  // No sprite for a job that has no entry.
  Sprite GetHeaderJobIconSprite(int jobId) const { return Find(jobId).headerSprite; }
  Sprite GetEquipmentJobIconSprite(int jobId) const { return Find(jobId).equipmentSprite; }

 private:
  JobIcon Find(int jobId) const;
};
