#pragma once

#include <optional>
#include <string>
#include <vector>

enum class SENames;

// What the client itself knows about jobs. Each of the six base jobs has three superior ones, whose tens digit it is.
namespace JobLib {

// Not scoped: these are compared with the ids of the server's records.
enum JobCode : int {
  Bushi = 1,
  Lancer,
  Sniper,
  Priestess,
  Ninja,
  Air,
  Kengo = 11,
  Nirenza,
  Ketsujin,
  SkyHorn = 21,
  Hayate,
  Eagle,
  Vulcan = 31,
  Shiden,
  Karyudo,
  Oracle = 41,
  Druid,
  Kitoshi,
  Fuma = 51,
  Genma,
  Oboro,
  DragonAir = 61,
  Makenshi,
  Tokenshi,
  Debug = 100,
  AllJob = 1000,  // In a filter: any job.
};

inline constexpr const char* SuperiorJobSpecialEffectBundleName = "superior_job_special_effects";

bool IsInferiorJob(int jobId);
bool IsSuperiorJob(int jobId);
// The base job of a superior one; any other id stays.
int GetCommonJobId(int jobId);
constexpr JobCode GetJobCode(int jobId) { return static_cast<JobCode>(jobId); }
bool IsSimilarJob(int myJobId, int otherJobId);
// Nothing unless `jobId` is inferior.
std::optional<std::vector<int>> GetSuperiorJobIds(int jobId);

SENames GetJobHitSound(int jobId);
std::string GetJobHitEffectName(int jobId);
// Nothing unless `jobId` is superior.
std::optional<std::string> GetSuperiorJobSpecialEffectName(int jobId);

}  // namespace JobLib
