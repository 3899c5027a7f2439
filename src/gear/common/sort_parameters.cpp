/*
 * Holds a player's sort order and filter choices, and keeps them in the platform preferences. The
 * flags, one per button slot, are what is edited and stored; the id sets are derived from them by
 * the UpdateShown methods and are what filters read. After a flag changes, the matching update
 * must run or the sets stay behind. The preference keys are fixed, so instances share one stored
 * choice, read at construction.
 */
#include "gear/common/sort_parameters.h"

#include <functional>

#include "battle/rules/job_lib.h"
#include "engine/runtime.h"
#include "platform/preferences.h"

namespace {

constexpr std::string_view kJobsKey = "JobsFilter";
constexpr std::string_view kRarityKey = "RarityFilter";
constexpr std::string_view kResonanceKey = "Resonance";
constexpr std::string_view kOrderKey = "SortParam";

constexpr int kJobSlots = 7;
constexpr int kRaritySlots = 4;
constexpr int kResonanceSlots = 2;

platform::Preferences& Stored() { return engine::Platform().preferences; }

// With nothing stored, every slot starts on. A stored list is taken at its own length, even if
// that differs from the slot count.
std::vector<bool> StoredFlags(std::string_view key, int slots) {
  auto flags = Stored().GetBools(key);
  return flags.empty() ? std::vector<bool>(slots, true) : flags;
}

// Flags on, off, on give the slots 0 and 2.
std::set<int> SlotsThatAreOn(const std::vector<bool>& flags) {
  std::set<int> slots;
  for (int slot = 0; slot < std::ssize(flags); ++slot) {
    if (flags[slot]) slots.insert(slot);
  }
  return slots;
}

bool AllOn(const std::vector<bool>& flags) { return std::ranges::all_of(flags, std::identity()); }

}  // namespace

// Job ids start at one, so slot 0 is job 1. The AllJob slot has its own code instead.
int gear::JobOfSlot(int slot) {
  return slot == static_cast<int>(JobFilter::AllJob) ? static_cast<int>(JobLib::JobCode::AllJob) : slot + 1;
}

// Choosing a job also admits its superior jobs. If none are known, the slot's own job stands
// alone.
std::vector<int> gear::JobsOfSlot(int slot) {
  auto jobs = JobLib::GetSuperiorJobIds(slot + 1).value_or(std::vector<int>());
  jobs.push_back(JobOfSlot(slot));
  return jobs;
}

SortParameters::SortParameters()
    : selectedSortParams(static_cast<SortParams>(Stored().GetInt(kOrderKey))),
      jobsShown(StoredFlags(kJobsKey, kJobSlots)),
      rarityShown(StoredFlags(kRarityKey, kRaritySlots)),
      resonanceShown(StoredFlags(kResonanceKey, kResonanceSlots)) {
  UpdateShownJobIds();
  UpdateShownRarityIds();
  UpdateShownResonanceIds();
}

void SortParameters::UpdateShownJobIds() {
  selectedJobIds_.clear();
  for (const int slot : SlotsThatAreOn(jobsShown)) {
    // Slots may lead to the same job; the set keeps it once.
    for (const int job : gear::JobsOfSlot(slot)) selectedJobIds_.insert(job);
  }
}

void SortParameters::UpdateShownRarityIds() { selectedRarityIds_ = SlotsThatAreOn(rarityShown); }

void SortParameters::UpdateShownResonanceIds() { selectedResonanceIds_ = SlotsThatAreOn(resonanceShown); }

void SortParameters::ResetShownJobIds() {
  jobsShown.assign(jobsShown.size(), true);
  UpdateShownJobIds();
}

void SortParameters::ResetShownRarityIds() {
  rarityShown.assign(rarityShown.size(), true);
  UpdateShownRarityIds();
}

void SortParameters::ResetShownResonanceIds() {
  resonanceShown.assign(resonanceShown.size(), true);
  UpdateShownResonanceIds();
}

// Changes this object only. The stored choice stays until SaveInMemory is called, as SaveAndHide
// does in the pop-up.
void SortParameters::Reset() {
  ResetShownJobIds();
  ResetShownRarityIds();
  ResetShownResonanceIds();
  selectedSortParams = SortParams::Level;
}

// Judged by the flags, so a change counts even before the id sets are rebuilt.
bool SortParameters::isDefaultSort() const {
  return AllOn(jobsShown) && AllOn(rarityShown) && AllOn(resonanceShown) && selectedSortParams == SortParams::Level;
}

// Stores the flags along with the order, including flips whose ids have not been rebuilt yet.
void SortParameters::UpdateSelectedSortParam(SortParams order) {
  selectedSortParams = order;
  SaveInMemory();
}

void SortParameters::SaveInMemory() const {
  Stored().SetBools(kJobsKey, jobsShown);
  Stored().SetBools(kRarityKey, rarityShown);
  Stored().SetBools(kResonanceKey, resonanceShown);
  Stored().SetInt(kOrderKey, static_cast<int>(selectedSortParams));
}
