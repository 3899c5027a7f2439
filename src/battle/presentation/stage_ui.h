#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rules/panel.h"
#include "foundation/core/singleton_component.h"

class StageBuilder;
class UICountDown;

// Input on the grid: lights ranges, turns a tap into a pre-move, and previews what could be done from there.
class StageUI : public Norvet::Common::SingletonComponent<StageUI> {
 public:
  // The kind of a range, which gives its colour.
  enum class CursorType { move, attack, specialDeadly, rightSkill, leftSkill, deadly, buddy };
  // What is lit, so that it can be drawn again.
  enum class ShowType { Hide, Move, Attack, RightSkill, LeftSkill, Deadly, SpecialDeadly, BuddyBlast };

  Ref<UICountDown> uiCountDown;
  PanelList AllPanelList;
  Ref<Panel> selectedPanel;  // Where the user means to move; at first the own cell.

  // The tutorial's fake server: the JSON texts that answer a tap on a cell.
  std::function<std::string(int x, int y)> preMoveInfo;
  std::function<std::string(int x, int y)> moveInfo;
  bool isTutorial = false;
  bool isFirstMove = true;
  bool isArrowInputAllowed = false;
  bool selectedTutorialPanel = false;

  void StartInput(std::string_view turn);
  void StopInput(std::string_view turn);
  void PanelClicked(const Ref<Panel>& panel);

  // Each lights one action's range alone, and frames it.
  void ShowActionRange();
  void ShowRightSkillRange();
  void ShowLeftSkillRange();
  void ShowDeadlyRange();
  void ShowSpecialDeadlyRange();
  void ShowBuddyBlastRange();
  // Draws again what is shown, for when the arrow has changed.
  void SetSkillRangePanels();

  void SetMapObjectVisibility(float alpha);
  void ShowCrystals(bool do_show);
  void HideCrystals() { ShowCrystals(false); }
  void PanelAnimaionAllReset();

 private:
  void OnWake() override;

  void WatchPointer();
  Sequence WatchCursor();
  void StartMoveInput();
  void StartActionInput();
  void SetActionRangePreviewTypes();
  void Select(const Ref<Panel>& panel);
  void AnswerTutorialTap(Position cell);
  void PreMoveTutorial(int x, int y);
  void MoveTutorial(int x, int y);
  void MeasureRangesFrom(Position source);
  void Preview();

  const PanelList& RangeOf(CursorType type) const;
  bool ShowsHisho(CursorType type) const;
  void ShowRange(CursorType type);
  void DrawAction(CursorType type, bool isUnsetShowType);
  void ShowPanels(const PanelList& panels, CursorType type, bool isUnsetShowType = false);
  void HidePanels(const PanelList& panels, bool isUnSetHowType = false);
  void HidePreviewPanels(const PanelList& panels);

  Ref<StageBuilder> stageBuilder;
  PanelList totalRangePanels;  // What the camera frames in a preview.
  PanelList moveRangePanels;
  PanelList attackRangePanels;
  PanelList rightSkillRangePanels;
  PanelList leftSkillRangePanels;
  PanelList hishoRangePanels;
  PanelList deadlyRangePanels;
  PanelList specialDeadlyRangePanels;
  PanelList buddyBlastRangePanels;
  std::vector<CursorType> actionRangePreviewTypeList;
  std::size_t actionRangePreviewIndex = 0;
  CursorType cursorType = CursorType::move;
  ShowType showType = ShowType::Hide;
  std::string nowTurn = "M";
  bool checkMovePosition = false;  // Taps are accepted.
};
