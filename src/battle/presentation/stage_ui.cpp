/*
 * Lights the cells that the user can move to or reach with an action, and answers taps on them.
 * `StartInput` measures the ranges for a move or action turn and dims the obstacles; `StopInput`
 * undoes the dimming and clears the cells. In a move turn a tap selects a cell, and further taps
 * on it step through previews of the actions, measured from there. The range lists hold the cells,
 * and `showType` remembers which range is lit so that it can be drawn again.
 */
#include "battle/presentation/stage_ui.h"

#include <algorithm>

#include "battle/presentation/field_pieces.h"
#include "battle/presentation/ui_count_down.h"
#include "battle/presentation/vexa_main_cam.h"
#include "battle/rules/battle_link.h"
#include "battle/rules/higher_order_job_range.h"
#include "battle/rules/job_lib.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "battle/rules/stage_builder.h"
#include "engine/input/input.h"
#include "engine/render/collider.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/config/vexa_settings.h"
#include "foundation/records/json_utility.h"
#include "sound/vexa_sound.h"

namespace {

using CursorType = StageUI::CursorType;
using ShowType = StageUI::ShowType;

constexpr float kDimmedAlpha = 0.5f;
constexpr Position kFirstTutorialMove{7, 5};
constexpr Position kSecondTutorialMove{9, 5};

// How a kind of range is drawn and remembered. The left skill passes for a special deadly.
struct Look {
  // A member pointer, so that the colour is read from the settings when a tile is lit.
  Color TileColours::* colour;
  ShowType showType;
};
Look LookOf(CursorType type) {
  switch (type) {
    case CursorType::attack: return {&TileColours::attack, ShowType::Attack};
    case CursorType::rightSkill: return {&TileColours::rightSkill, ShowType::RightSkill};
    case CursorType::leftSkill:
    case CursorType::specialDeadly: return {&TileColours::specialDeadly, ShowType::SpecialDeadly};
    case CursorType::deadly: return {&TileColours::deadly, ShowType::Deadly};
    case CursorType::buddy: return {&TileColours::buddy, ShowType::BuddyBlast};
    case CursorType::move: break;
  }
  return {&TileColours::move, ShowType::Move};
}

std::optional<CursorType> ActionShownBy(ShowType type) {
  switch (type) {
    case ShowType::Attack: return CursorType::attack;
    case ShowType::RightSkill: return CursorType::rightSkill;
    case ShowType::LeftSkill: return CursorType::leftSkill;
    case ShowType::Deadly: return CursorType::deadly;
    case ShowType::SpecialDeadly: return CursorType::specialDeadly;
    case ShowType::BuddyBlast: return CursorType::buddy;
    case ShowType::Hide:
    case ShowType::Move: break;
  }
  return std::nullopt;
}

void Light(const Ref<Panel>& panel, Color TileColours::* colour) {
  if (!panel || !panel->tileRenderer) return;
  panel->tileRenderer->SetEnabled(true);
  panel->tileRenderer->color = VexaSettings::Instance()->tileColours.*colour;
}

void Append(PanelList& panels, const PanelList& more) { panels.insert(panels.end(), more.begin(), more.end()); }

PlayerModel& User() { return *Player::Instance()->UserPlayer; }
int JobOf(const PlayerModel& model) { return model.InitPlayer->jobId; }

bool CanBindWithWater(const PlayerModel& model) {
  return JobOf(model) == JobLib::Oboro && model.emotion >= PlayerModel::NEED_OBORO_ATTACK_EMOTION;
}

// Until it is under Rizin, this job's deadly acts on its own cell.
bool DeadlyIsOnSelf(const PlayerModel& model) { return JobOf(model) == JobLib::Shiden && !model.IsRizin; }

// Absent for those who have none, or not now.
Array<Position> SpecialDeadlyRange(const PlayerModel& model) {
  if (CanBindWithWater(model)) return HigherOrderJobRange::WaterBoundAttackRange();
  if (JobOf(model) == JobLib::Ketsujin) return HigherOrderJobRange::KetsujinSekkouAttackRange();
  if (JobOf(model) == JobLib::DragonAir) return HigherOrderJobRange::MouenBakuhatsuAttackRange();
  return nullptr;
}

}  // namespace

void StageUI::OnWake() {
  instance = this;
  stageBuilder = Object().Get<StageBuilder>();
  EveryFrame(this, [this] { WatchPointer(); });
  Run(WatchCursor());
}

void StageUI::WatchPointer() {
  // Taps count from `StartMoveInput` until `StopInput`, and then only while the camera reports the
  // pointer's place as inside the field.
  if (!checkMovePosition || !Input::PointerPressed() || !VexaMainCam::Instance()->IsInsideField()) return;
  // The mask limits the ray to the panels' layer, so what lies on other layers does not catch the
  // tap.
  const auto hit = Raycast(Camera::Main()->ScreenPointToRay(Input::PointerPosition()), MaskOf(Panel::kName));
  if (hit) PanelClicked(hit->collider->Object().Get<Panel>());
}

// A new kind of preview starts the framing afresh, once the tap that chose it has framed its own range.
Sequence StageUI::WatchCursor() {
  // `User` dereferences the user's model, so the watch must not begin before there is one.
  co_await Until([] { return Player::Instance() && Player::Instance()->UserPlayer; });
  Watch(this, [this] { return cursorType; }, [this](CursorType) { totalRangePanels = User().GetMovablePanels(); });
}

// --- Opening and closing

void StageUI::StartInput(std::string_view turn) {
  nowTurn = turn;
  if (turn == kMoveTurn) StartMoveInput();
  if (turn == kActionTurn) StartActionInput();
}

void StageUI::StartMoveInput() {
  SetActionRangePreviewTypes();
  checkMovePosition = true;
  // The two start alike, but `totalRangePanels` then grows with the previews, while
  // `moveRangePanels` stays as the test of which taps count.
  totalRangePanels = moveRangePanels = User().GetMovablePanels();
  // The user's own cell counts as selected from the start, so a first tap on it already moves on
  // to the second kind of preview.
  selectedPanel = stageBuilder->GetPanel(User().PlayerX, User().PlayerY);
  ShowPanels(moveRangePanels, CursorType::move);
  SetMapObjectVisibility(kDimmedAlpha);
}

void StageUI::StartActionInput() {
  PlayerModel& user = User();
  attackRangePanels = user.GetAttackPanels();
  ShowPanels(attackRangePanels, CursorType::attack);
  SetMapObjectVisibility(kDimmedAlpha);
  // These are measured now but not lit; a later call that shows one of the ranges draws it from
  // its list.
  rightSkillRangePanels = user.GetRightSkillPanels();
  leftSkillRangePanels = user.GetLeftSkillPanels();
  hishoRangePanels = user.GetHishoPanels();
  deadlyRangePanels = DeadlyIsOnSelf(user) ? user.GetShidenDeadlyPanels() : user.GetDeadlyPanels();
  if (SpecialDeadlyRange(user)) specialDeadlyRangePanels = user.GetSpecialDeadlyPanels();
  buddyBlastRangePanels = user.GetBuddyBlastPanels();
}

void StageUI::StopInput(std::string_view turn) {
  checkMovePosition = false;
  uiCountDown->Hide();
  // Other turns did not dim the obstacles, so they are left alone.
  if (turn == kMoveTurn || turn == kActionTurn) SetMapObjectVisibility(1);
  HidePanels(AllPanelList);
}

// --- Taps in a move turn

void StageUI::SetActionRangePreviewTypes() {
  // The order of the entries is the order in which taps show them. With an attack range, a usable
  // right skill, a buddy and nothing else, the cycle is attack, right skill, buddy.
  const PlayerModel& user = User();
  auto& cycle = actionRangePreviewTypeList;
  cycle.clear();
  actionRangePreviewIndex = 0;
  if (user.AttackRange.HasItems()) cycle.push_back(CursorType::attack);
  if (CanBindWithWater(user) || JobOf(user) == JobLib::Ketsujin) cycle.push_back(CursorType::specialDeadly);
  if (user.RightSkillRange.HasItems() && user.CanUseRightSkill()) cycle.push_back(CursorType::rightSkill);
  // A usable left skill takes the place of the deadly, and goes in as `specialDeadly`, the kind
  // whose list `MeasureRangesFrom` fills with the left skill's cells under dual wield.
  if (user.LeftSkillRange.HasItems() && user.CanUseLeftSkill()) {
    cycle.push_back(CursorType::specialDeadly);
  } else if (user.DeadlyRange.HasItems() && user.canUseDeadly()) {
    cycle.push_back(CursorType::deadly);
  }
  if (user.MyBuddy) cycle.push_back(CursorType::buddy);
}

void StageUI::PanelClicked(const Ref<Panel>& panel) {
  if (!panel) {
    Log::Error("No Panel component on the clicked position.");
    return;
  }
  if (std::ranges::count(moveRangePanels, panel) == 0) return;
  // Has to come before `Select`, whose colour would otherwise be painted over by the move range.
  HidePreviewPanels(AllPanelList);
  if (panel == selectedPanel) {
    ++actionRangePreviewIndex;
    // The tutorial may point at the cell that was tapped before it pointed there.
    if (isTutorial) AnswerTutorialTap({panel->x, panel->y});
  } else {
    Select(panel);
  }
  if (actionRangePreviewTypeList.empty()) return;
  // Wraps round: with three kinds, the third further tap on a cell makes 3 % 3 = 0, the first
  // again.
  actionRangePreviewIndex %= actionRangePreviewTypeList.size();
  cursorType = actionRangePreviewTypeList[actionRangePreviewIndex];
  // From the tapped cell, not from where the user stands: the preview shows what could be reached
  // after moving there.
  MeasureRangesFrom({panel->x, panel->y});
  Preview();
}

void StageUI::Select(const Ref<Panel>& panel) {
  actionRangePreviewIndex = 0;
  Light(panel, &TileColours::selected);
  selectedPanel = panel;
  // The tutorial answers the tap itself; otherwise the choice goes out over the battle's link.
  if (isTutorial) {
    AnswerTutorialTap({panel->x, panel->y});
  } else {
    BattleLink::Instance()->EmitPreMove(panel->x, panel->y);
  }
  VEXASound::Play(SENames::se_23_select);
}

void StageUI::AnswerTutorialTap(Position cell) {
  PreMoveTutorial(cell.x, cell.y);
  // The pre-move is shown for whichever cell was tapped, but the move itself waits for the
  // expected one: (7, 5) first and, once `isFirstMove` is off, (9, 5).
  if (!isArrowInputAllowed || cell != (isFirstMove ? kFirstTutorialMove : kSecondTutorialMove)) return;
  MoveTutorial(cell.x, cell.y);
  isFirstMove = false;
  selectedTutorialPanel = true;
}

// The event is written as JSON and read back, so that `Player` is handed an ordinary record.
void StageUI::PreMoveTutorial(int x, int y) {
  Player::Instance()->ShowPreMove(JsonUtility::Deserialize<NetworkData::PreMoveEvent>(preMoveInfo(x, y)));
}

void StageUI::MoveTutorial(int x, int y) {
  Player::Instance()->Move(JsonUtility::Deserialize<NetworkData::MoveEvent>(moveInfo(x, y)));
}

void StageUI::MeasureRangesFrom(Position source) {
  const PlayerModel& user = User();
  const auto around = [&](const Array<Position>& range) { return stageBuilder->GetPanels(source, range.OrEmpty()); };
  attackRangePanels = around(user.AttackRange);
  rightSkillRangePanels = around(user.RightSkillRange);
  hishoRangePanels = around(user.HishoRange);
  if (user.IsDualWield) specialDeadlyRangePanels = around(user.LeftSkillRange);
  if (user.canUseDeadly()) deadlyRangePanels = DeadlyIsOnSelf(user) ? around({Position{}}) : around(user.DeadlyRange);
  // Comes after the dual-wield line, so a special range replaces the left skill's cells when a
  // user has both.
  if (const auto special = SpecialDeadlyRange(user)) specialDeadlyRangePanels = around(special);
  if (user.MyBuddy && user.MyBuddy->buddySkillBlast) {
    buddyBlastRangePanels = around(user.MyBuddy->buddySkillBlast->rangePositions);
  }
}

void StageUI::Preview() {
  DrawAction(cursorType, false);
  // Ranges add up while the kind stays the same, so a tap on another cell keeps the earlier ones
  // in the frame.
  Append(totalRangePanels, RangeOf(cursorType));
  if (ShowsHisho(cursorType)) Append(totalRangePanels, hishoRangePanels);
  if (cursorType != CursorType::deadly && cursorType != CursorType::buddy) {
    VexaMainCam::Instance()->ZoomTo(totalRangePanels);
  }
}

// --- Ranges

void StageUI::ShowActionRange() { ShowRange(CursorType::attack); }
void StageUI::ShowRightSkillRange() { ShowRange(CursorType::rightSkill); }
void StageUI::ShowLeftSkillRange() { ShowRange(CursorType::leftSkill); }
void StageUI::ShowDeadlyRange() { ShowRange(CursorType::deadly); }
void StageUI::ShowSpecialDeadlyRange() { ShowRange(CursorType::specialDeadly); }
void StageUI::ShowBuddyBlastRange() { ShowRange(CursorType::buddy); }

void StageUI::ShowRange(CursorType type) {
  // Takes the move range away as well, unlike `HidePreviewPanels`. With an empty range nothing is
  // lit again and `showType` stays at `Hide`.
  HidePanels(AllPanelList);
  DrawAction(type, false);
  VexaMainCam::Instance()->ZoomTo(RangeOf(type));
}

void StageUI::SetSkillRangePanels() {
  if (!Player::Instance()->UserPlayer || (nowTurn != kMoveTurn && nowTurn != kActionTurn)) return;
  // Passing `true` leaves `showType` as it was; the lines below need it to know what to draw
  // again.
  HidePanels(AllPanelList, true);
  if (nowTurn == kMoveTurn && showType != ShowType::Hide) ShowPanels(moveRangePanels, CursorType::move, true);
  if (const auto action = ActionShownBy(showType)) DrawAction(*action, true);
}

const PanelList& StageUI::RangeOf(CursorType type) const {
  switch (type) {
    case CursorType::specialDeadly: return specialDeadlyRangePanels;
    case CursorType::rightSkill: return rightSkillRangePanels;
    case CursorType::leftSkill: return leftSkillRangePanels;
    case CursorType::deadly: return deadlyRangePanels;
    case CursorType::buddy: return buddyBlastRangePanels;
    case CursorType::move:
    case CursorType::attack: break;
  }
  return attackRangePanels;
}

bool StageUI::ShowsHisho(CursorType type) const {
  return Player::Instance()->IsHisho && (type == CursorType::rightSkill || type == CursorType::leftSkill);
}

void StageUI::DrawAction(CursorType type, bool isUnsetShowType) {
  ShowPanels(RangeOf(type), type, isUnsetShowType);
  // Drawn last, so these cells take their colour over the skill's, and with `true`, so that
  // `showType` stays as the call above left it.
  if (ShowsHisho(type)) ShowPanels(hishoRangePanels, CursorType::specialDeadly, true);
}

void StageUI::ShowPanels(const PanelList& panels, CursorType type, bool isUnsetShowType) {
  const Look look = LookOf(type);
  for (const auto& panel : panels) Light(panel, look.colour);
  // An empty range lights nothing, so it does not claim to be shown.
  if (!isUnsetShowType && !panels.empty()) showType = look.showType;
}

void StageUI::HidePanels(const PanelList& panels, bool isUnSetHowType) {
  if (!isUnSetHowType) showType = ShowType::Hide;
  for (const auto& panel : panels) {
    if (panel && panel->tileRenderer) panel->tileRenderer->SetEnabled(false);
  }
}

// Leaves only the move range lit.
void StageUI::HidePreviewPanels(const PanelList& panels) {
  HidePanels(panels);
  // The move range is lit again without being noted, so `showType` stays at `Hide` until a preview
  // is drawn.
  ShowPanels(moveRangePanels, CursorType::move, true);
}

// --- The rest of the field

void StageUI::SetMapObjectVisibility(float alpha) {
  for (const auto& panel : AllPanelList) {
    if (panel->obstacleObj) panel->obstacleObj->SetAlpha(alpha);
  }
}

void StageUI::ShowCrystals(bool do_show) {
  // Group 1 has the blue crystal, other groups the red one. One of the two is switched per
  // participant; the other is not touched.
  for (const auto& [id, model] : Player::Instance()->Players) {
    (model->GroupId == 1 ? model->BlueCrystal : model->RedCrystal)->SetActive(do_show);
  }
}

void StageUI::PanelAnimaionAllReset() {
  for (const auto& panel : AllPanelList) panel->ResetPanelAnimation();
}
