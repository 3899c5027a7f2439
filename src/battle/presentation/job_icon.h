#pragma once

#include "engine/prelude.h"

// Shows the emblem of a job.
class JobIcon : public Component {
 public:
  Ref<Image> icon;

  void SetJobIcon(int jobId);
};
