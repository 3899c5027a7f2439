/*
 * Works out which panels a participant may move to or aim at. SetMovability turns the passives of
 * the latest sync into flags, and GetMovablePanels reads those flags, so it answers for the last
 * sync given. The range methods turn offsets from the current position into panels and pass each
 * through Offer, where isAction decides whether a panel must also be fit to stand on.
 */
#include <algorithm>

#include "battle/rules/higher_order_job_range.h"
#include "battle/rules/job_lib.h"
#include "battle/rules/passive_names.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "battle/rules/stage_builder.h"

namespace {

// Only the user ever chooses a move, so it is the user's job that may float: over anything but a castle.
bool CanStandOn(const Panel& panel) {
  if (!panel.obstacle) return true;
  const auto user = Player::Instance()->UserPlayer;
  return user && user->MyJobMaster->isFloatable && panel.panelInfo->typeCode.find("gate") == std::string::npos;
}

// Drops cells that have no panel. Actions skip the standing test, so an obstacle can be aimed at
// though nobody could stop there.
void Offer(PanelList& panels, const Ref<Panel>& panel, bool isAction) {
  if (panel && (isAction || CanStandOn(*panel))) panels.push_back(panel);
}

}  // namespace

void PlayerModel::SetMovability(const Records<NetworkData::SyncPlayer>& syncPlay, int playerId) {
  using enum NetworkData::PassiveType;
  const auto& records = syncPlay.OrEmpty();
  // Empty entries are skipped. If the player is not in the sync at all, the passives are empty and
  // the flags below are cleared, but canUseSuperDeadly keeps its former value.
  const auto record =
      std::ranges::find_if(records, [playerId](const auto& each) { return each && each->id == playerId; });
  const Passives passives = record == records.end() ? Passives() : (*record)->passives;

  isUnderIainuki = HasPassive(passives, iainuki);
  isUnderKiba = HasPassive(passives, kiba);
  isUnderRizin = HasPassive(passives, rizin);
  isUnderEagle = HasPassive(passives, eagle);
  isUnderWaterBound = HasPassive(passives, waterBound);
  // iainuki outweighs both passives that hold a player in place.
  isUnableToMove = !isUnderIainuki && (HasPassive(passives, unmovable) || HasPassive(passives, feelfoggy));
  if (record != records.end()) canUseSuperDeadly = (*record)->canUseSuperDeadly;
}

// Staying put counts as a move, so the own cell is added unless the range offered it already. One
// who is unable to move gets an empty list, without even that cell.
PanelList PlayerModel::GetMovablePanels() const {
  if (isUnableToMove) return {};
  PanelList panels = GetReachablePanels();
  const auto own = stageBuilder->GetPanel(Position());
  if (own && std::ranges::count(panels, own) == 0) panels.push_back(own);
  return panels;
}

// The order of the tests is the order of precedence. Someone under both waterBound and eagle gets
// the water-bound range, not the whole board.
PanelList PlayerModel::GetReachablePanels() const {
  if (isUnderWaterBound) return GetWaterBoundMapPanels(MoveRange, false);
  if (isUnderIainuki) return GetFullMapPanels(false);
  if (isUnderKiba) return GetKibaMapPanels(MoveRange, false);
  if (isUnderRizin) return GetRizinMapPanels(MoveRange, false);
  if (isUnderEagle) return GetFullMapPanels(false);
  return GetPanelsWithRange(MoveRange, false);
}

// Offsets are relative: from cell (3, 2), the offset (1, 0) offers (4, 2). Repeated offsets give
// repeated panels.
PanelList PlayerModel::GetPanelsWithRange(const Array<::Position>& range, bool isAction) const {
  PanelList panels;
  for (const ::Position offset : range.OrEmpty()) Offer(panels, stageBuilder->GetPanel(Position() + offset), isAction);
  return panels;
}

PanelList PlayerModel::GetFullMapPanels(bool isAction) const {
  PanelList panels;
  for (int x = 0; x < StageBuilder::Width(); ++x) {
    for (int y = 0; y < StageBuilder::Height(); ++y) Offer(panels, stageBuilder->GetPanel(x, y), isAction);
  }
  return panels;
}

// The given range only has to exist; its cells are ignored and the water-bound ones take their
// place.
PanelList PlayerModel::GetWaterBoundMapPanels(const Array<::Position>& range, bool isAction) const {
  return range ? GetPanelsWithRange(HigherOrderJobRange::WaterBoundMovableRange(), isAction) : PanelList();
}

PanelList PlayerModel::GetKibaMapPanels(const Array<::Position>& range, bool isAction) const {
  using namespace HigherOrderJobRange;
  return GetExtendedPanels(range, isKibaAwake ? KibaAwakeMovableRange() : KibaMovableRange(), isAction);
}

PanelList PlayerModel::GetRizinMapPanels(const Array<::Position>& range, bool isAction) const {
  return GetExtendedPanels(range, HigherOrderJobRange::RizinMovableRange(), isAction);
}

PanelList PlayerModel::GetExtendedPanels(const Array<::Position>& range, const Array<::Position>& extension,
                                         bool isAction) const {
  // No range at all means no panels, while an empty range still receives the extension.
  if (!range) return {};
  // A copy, because the extension is appended to it; inserting into the range itself would make
  // the participant's own MoveRange grow with each call.
  auto offsets = *range;
  offsets.insert(offsets.end(), extension.begin(), extension.end());
  return GetPanelsWithRange(offsets, isAction);
}

// The single offset (0, 0) is the participant's own cell.
PanelList PlayerModel::GetShidenDeadlyPanels() const { return GetPanelsWithRange({::Position{0, 0}}, true); }

PanelList PlayerModel::GetHishoPanels() const {
  return JobId() == JobLib::Karyudo ? GetPanelsWithRange(HishoRange, true) : PanelList();
}

// Jobs other than these three have no such panels and get an empty list.
PanelList PlayerModel::GetSpecialDeadlyPanels() const {
  switch (JobId()) {
    case JobLib::Oboro: return GetPanelsWithRange(HigherOrderJobRange::WaterBoundAttackRange(), true);
    case JobLib::Ketsujin: return GetPanelsWithRange(HigherOrderJobRange::KetsujinSekkouAttackRange(), true);
    case JobLib::DragonAir: return GetPanelsWithRange(HigherOrderJobRange::MouenBakuhatsuAttackRange(), true);
    default: return {};
  }
}

PanelList PlayerModel::GetBuddyBlastPanels() const {
  // A participant may have no buddy, and a buddy may have no blast; either way there is nothing to
  // offer.
  if (!MyBuddy || !MyBuddy->buddySkillBlast) return {};
  return GetPanelsWithRange(MyBuddy->buddySkillBlast->rangePositions, true);
}
