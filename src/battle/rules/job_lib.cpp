/*
 * Works everything out from the number of a job: a superior id is its base job's id followed by a
 * digit from 1 to 3, so dividing by ten leads back. Sounds and effect names go through
 * StrikingJob, which folds a superior job into a base one first.
 */
#include "battle/rules/job_lib.h"

#include <fmt/format.h>

#include "sound/sound_names.h"

namespace JobLib {
namespace {

constexpr int kSuperiorsPerJob = 3;

// The druid strikes with bare hands.
int StrikingJob(int jobId) { return jobId == Druid ? Air : GetCommonJobId(jobId); }

}  // namespace

bool IsInferiorJob(int jobId) { return jobId >= 1 && jobId <= 9; }

bool IsSuperiorJob(int jobId) {
  // Both tests are needed: 24 lies between 11 and 63 but ends in 4, and 71 ends in 1 but lies
  // outside.
  return jobId >= Kengo && jobId <= Tokenshi && jobId % 10 >= 1 && jobId % 10 <= kSuperiorsPerJob;
}

int GetCommonJobId(int jobId) { return IsSuperiorJob(jobId) ? jobId / 10 : jobId; }

bool IsSimilarJob(int myJobId, int otherJobId) { return GetCommonJobId(myJobId) == GetCommonJobId(otherJobId); }

std::optional<std::vector<int>> GetSuperiorJobIds(int jobId) {
  if (!IsInferiorJob(jobId)) return std::nullopt;
  std::vector<int> ids;
  // For 2 this collects 21, 22 and 23 and stops at 24. For 7 to 9 the list is empty, not absent.
  for (int id = jobId * 10 + 1; IsSuperiorJob(id); ++id) ids.push_back(id);
  return ids;
}

SENames GetJobHitSound(int jobId) {
  switch (StrikingJob(jobId)) {
    case Lancer: return SENames::se_26_lancer_attack;
    case Sniper: return SENames::se_27_shooter_attack;
    case Priestess: return SENames::se_29_shister_attack;
    case Ninja: return SENames::se_28_ninja_attack;
    default: return SENames::se_25_fighter_attack;
  }
}

std::string GetJobHitEffectName(int jobId) { return fmt::format("effect_attack_job{}", StrikingJob(jobId)); }

std::optional<std::string> GetSuperiorJobSpecialEffectName(int jobId) {
  if (!IsSuperiorJob(jobId)) return std::nullopt;
  return fmt::format("effect_superior_job_{}", jobId);
}

}  // namespace JobLib
