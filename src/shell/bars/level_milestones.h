#pragma once

namespace bars {

// Reports once, to the analytics service, a level that has risen to 20 or to 40 since the level seen last; the first
// level seen on an install is only stored.
void ReportLevelMilestones(int level);

}  // namespace bars
