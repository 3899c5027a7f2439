/*
 * Builds icons from passive records and keeps its lists in step with the objects it creates. Both
 * update methods clear everything first and then place an icon for each record that passes the
 * filter, while the add methods skip a type that already has one. Participant icons go into rows,
 * of which a repeating timer shows one at a time; castle icons hang directly on the list's own
 * object. Removing an icon leaves its row short until the rows are laid again.
 */
#include "battle/presentation/status_icon_list.h"

#include <algorithm>

#include "battle/presentation/group_battle_icon_pool.h"
#include "battle/rules/passive_names.h"
#include "engine/assets/resources.h"
#include "engine/text/numbers.h"
#include "engine/ui/image.h"

using NetworkData::PassiveType;

namespace {

constexpr int kIconsInRow = 3;
constexpr float kSecondsPerRow = 1;

bool Shows(const std::vector<Ref<StatusIcon>>& icons, PassiveType type) {
  return std::ranges::any_of(icons, [type](const auto& icon) { return icon->CheckSameType(type); });
}

// Skips null or disabled records, those with no turns left, and types that have no name match or
// no icon. Duplicates pass, so two records of one type give two icons. The number is cut to a
// whole one: 2.7 becomes 2.
void ForEachWithIcon(const Records<NetworkData::Passive>& passives,
                     const std::function<void(PassiveType, int)>& place) {
  for (const auto& passive : passives.OrEmpty()) {
    if (!passive || !passive->enabled || passive->turn <= 0) continue;
    const auto type = PassiveNamed(passive->type);
    if (type && StatusIconList::IsStatusPassive(*type)) place(*type, TruncateToInt(passive->value2));
  }
}

}  // namespace

Ref<StatusIcon> StatusIcon::Create(const Ref<SceneObject>& parent, std::string_view path) {
  return Resources::Instantiate<StatusIcon>(path, parent);
}

void StatusIcon::SetData(PassiveType st, int num) {
  SetType = st;
  if (img) img->sprite = GroupBattleIconPool::Instance()->GetStatusIconSprite(st, num);
  Object().SetActive(true);
}

void StatusIcon::SetCastleData(PassiveType st, int num) {
  SetType = st;
  if (img) img->sprite = GroupBattleIconPool::Instance()->GetCastleStatusIconSprite(st, num);
  Object().SetActive(true);
}

bool StatusIconList::IsStatusPassive(PassiveType type) {
  using enum PassiveType;
  return type != none && type != reborn && type != survive && type != superPower && type != fireSupport;
}

void StatusIconList::OnWake() {
  Every(this, kSecondsPerRow, [this] { FlipPage(); });
}

// nowDisplayList names the row to show next, so it moves on only after the rows are switched. With
// three rows it runs 0, 1, 2, 0.
void StatusIconList::FlipPage() {
  if (statusIconLists.empty()) return;
  for (std::size_t row = 0; row < statusIconLists.size(); ++row) statusIconLists[row]->SetActive(row == nowDisplayList);
  nowDisplayList = (nowDisplayList + 1) % statusIconLists.size();
}

void StatusIconList::UpdateStatusList(const Records<NetworkData::Passive>& passives) {
  AllClear();
  ForEachWithIcon(passives, [this](PassiveType type, int num) { PlaceAndRemember(type, num); });
}

void StatusIconList::AddStatusIcon(PassiveType type, int num) {
  if (IsStatusPassive(type) && !Shows(lists, type)) PlaceAndRemember(type, num);
}

// Seven icons lie in rows of 3, 3 and 1; once one is removed from the first row, laying them again
// gives 3 and 3. Icons other than additionalAttack are drawn again with 0 as their number.
void StatusIconList::ResetStatusIconList() {
  const auto stashLists = lists;  // They last until the frame's end.
  AllClear();
  for (const auto& icon : stashLists) {
    Place(icon->SetType, icon->CheckSameType(PassiveType::additionalAttack) ? additionalAttackValue : 0);
  }
}

void StatusIconList::UpdateCastleStatusList(const Records<NetworkData::Passive>& passives) {
  AllClear();
  ForEachWithIcon(passives, [this](PassiveType type, int num) { PlaceOnCastle(type, num); });
}

void StatusIconList::AddCastleStatusIcon(PassiveType type, int num) {
  if (IsStatusPassive(type) && !Shows(castleLists, type)) PlaceOnCastle(type, num);
}

void StatusIconList::RemoveStatusIcon(PassiveType type) {
  const auto destroyed = [type](const Ref<StatusIcon>& icon) {
    if (!icon->CheckSameType(type)) return false;
    icon->Object().Destroy();
    return true;
  };
  std::erase_if(lists, destroyed);
  std::erase_if(castleLists, destroyed);
}

void StatusIconList::AllClear() {
  lists.clear();
  castleLists.clear();
  statusIconLists.clear();
  nowDisplayList = 0;
  for (const auto& child : Object().Children()) child->Destroy();
}

void StatusIconList::Place(PassiveType type, int num) {
  // AllClear leaves iconsInLastRow_ as it was, so without the test for no rows an icon could be
  // placed when there is no row to hold it.
  if (statusIconLists.empty() || iconsInLastRow_ == kIconsInRow) {
    const auto row = rootStatusIcons.Instantiate(Object());
    // Only the first row starts visible; FlipPage brings up the others.
    row->SetActive(statusIconLists.empty());
    statusIconLists.push_back(row);
    iconsInLastRow_ = 0;
  }
  const auto icon = StatusIcon::Create(statusIconLists.back());
  icon->SetData(type, num);
  icon->ChangeScale(kParticipantIconScale, kParticipantIconScale, 1);
  lists.push_back(icon);
  ++iconsInLastRow_;
}

void StatusIconList::PlaceAndRemember(PassiveType type, int num) {
  Place(type, num);
  if (num > 0) additionalAttackValue = num;
}

void StatusIconList::PlaceOnCastle(PassiveType type, int num) {
  const auto icon = StatusIcon::Create(Object());
  icon->SetCastleData(type, num);
  icon->ChangeScale(kCastleIconScale, kCastleIconScale, 1);
  castleLists.push_back(icon);
}
