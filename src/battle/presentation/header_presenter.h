#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "foundation/core/base_menu_presenter.h"
#include "foundation/records/participants.h"
#include "foundation/records/turn_results.h"

class AllTimeCountDown;
class GateController;
class ReboonIconList;
class StatusIconList;
namespace Vexa::UI {
class GateGaugeSliderPresenter;
}

// The top of the battle screen: how the two castles stand, who waits to be reborn, and the time. It is hidden until it
// is told of the teams.
class HeaderPresenter : public BaseMenuPresenter<HeaderPresenter> {
 public:
  // Group 1's, on the left, and group 2's.
  template <class T>
  using Sides = std::array<T, 2>;

  Sides<Ref<Vexa::UI::GateGaugeSliderPresenter>> gauge;
  Sides<Ref<Vexa::UI::GateGaugeSliderPresenter>> penaltyGauge;
  Sides<Ref<Slider>> damageGauge;
  Ref<AllTimeCountDown> timeCount;
  Sides<Ref<Text>> teamName;
  Sides<Ref<ReboonIconList>> reboonLists;
  Sprite MatchingTimeBackground;
  Sprite GameTimeBackground;
  Ref<Image> TimerBackground;
  Ref<SceneObject> PenaltyNoticeBlue;
  Ref<SceneObject> PenaltyNoticeRed;
  Sides<Ref<Text>> castleTotalDamageTexts;
  Sides<Ref<Text>> castleHpChangeTexts;
  Ref<StatusIconList> team1StatusIconList;
  Ref<StatusIconList> team2StatusIconList;
  Ref<Image> backImage;
  Ref<Image> antennaeImage;

  // The castle damage that each group has dealt.
  int team1TotalCastleDamage = 0;
  int team2TotalCastleDamage = 0;
  int totalCastleDamage = 0;

  void SetTeamInfo(const Records<NetworkData::InitGroup>& groups);
  void InitTeamInfoTutorial();

  void SetMatchingTimer();
  void SetGameTimer();
  // Writes the time alone.
  void SetTimer(int seconds);
  void TimerStart(int seconds);
  // Shows the time, and stands still there.
  void TimerSet(int seconds);
  void TimerSync(int seconds);
  void TimerStop();
  void TimerHide();
  void ShowAntannae();
  void HideAntannae();

  void SetReboonList(const Records<NetworkData::SyncPlayer>& players);
  void SetReboonListTutorial(const Records<NetworkData::SyncPlayer>& players);
  // Empty for any group but 1 and 2.
  Ref<ReboonIconList> GetRebornIconListByGroupId(int groupId) const;
  // A line of someone who is dead; group 0 is public. A failure is logged and passed on.
  void SetChatMessage(const std::string& message, int playerId, int groupId);

  // Replays the phase's castle damage and penalties, and ends at the server's values.
  Sequence UpdateAction(Records<NetworkData::ActionGroup> groups, bool isMovePhase);
  // `groupId` owns the castle that was hit. A recovery is a negative damage.
  void TakeDamageGate(int damage, int finalDamage, int groupId);
  void SetDamageHeaderInfo(int groupId, int damage);

 private:
  // The change text of one side.
  struct Rise {
    std::optional<Vec2> rest;
    RunningSequence running;
  };

  void OnWake() override;
  void OnStart() override;

  void ShowDamageShare();
  void ShowChat(const std::string& message, int playerId, int groupId);
  Sequence ReplayDamage(int side, Shared<NetworkData::ActionGroup> group);
  Sequence ReplayPenalty(int side, Shared<NetworkData::ActionGroup> group);
  void ShowPenalty(int side, const GateController& gate, int hp);
  void Strike(int side, GateController& gate, int damage, bool isPenalty);
  void ShowServerValues(const NetworkData::ActionGroup& group);
  void ShowChange(int side, int damage);
  static Sequence RaiseText(Ref<SceneObject> text, Vec2 rest);

  std::map<int, int> groupMaxHp;
  Sides<int> totalPenalty{};
  Sides<Rise> rises_;
};
