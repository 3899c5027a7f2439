#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"
#include "foundation/records/battle_events.h"

class PlayerModel;
class StageBuilder;

// The participants of a battle, by id. It sets them up, keeps them in line with the server and replays each turn.
class Player : public Component {
 public:
  // The arrows of job 33. The numbers are sent.
  enum class SelectArrow { None = -1, Kantsu, Sogai, Shogeki, Hisho };

  static constexpr const char* KANTSU_NO_HIYA = "貫通の矢：奥義が「必殺奥義」扱いとなる";
  static constexpr const char* SOGAI_NO_HIYA = "阻害の矢：奥義に「回復不能」の特殊状態効果を追加する";
  static constexpr const char* SHOGEKI_NO_HIYA = "衝撃の矢：奥義に「朦朧」の特殊状態効果を追加する";
  static constexpr const char* HISHO_NO_HIYA = "飛翔の矢：奥義範囲を拡張する";

  // Empty outside the battle scenes.
  static Ref<Player> Instance() { return instance; }

  // Who the user is in the room. These outlast the scene, and are set through the reference.
  static std::string& RoomHashKey();
  static std::string& DeviceId();
  static int& PlayerId();
  static int& WarTeamId();
  static int& GateId();
  static int& SelectArrowNum();

  std::map<int, Ref<PlayerModel>> Players;
  Ref<PlayerModel> UserPlayer;
  bool IsInit = false;
  bool IsTutorial = false;
  bool IsHisho = false;
  bool IsOpenSelectArrow = false;
  int Group1ActionPoint = 0;
  int Group2ActionPoint = 0;

  Template<PlayerModel> playerTemplate;
  Sprite Kurovane;  // The tutorial's guide.
  Ref<SceneObject> connectionProblemIcon;
  Ref<Button> changeGaugeStatusButton;
  Ref<Button> selectArrowButton;
  Ref<Animator> selectArrowAnimator;
  Ref<Animator> actionExplainAnimator;
  Ref<Text> selectArrowExplainText;
  std::vector<Ref<Image>> selectArrowImageList;  // The mark of each arrow.
  Ref<SceneObject> buddyBlastObj;
  Ref<Button> buddyBlastButton;
  Ref<Image> buddyBlastImage;
  std::vector<Sprite> buddyBlastImageList;  // Not usable, usable, and the two frames of chosen.

  // The participant of a server's record. An unknown id is logged and gives none.
  Ref<PlayerModel> Find(int id) const;
  bool UserIsDead() const;
  // Both must be registered.
  bool IsSameGroup(int playerIdA, int playerIdB) const;

  // --- Set-up and syncs (player.cpp, player_sync.cpp)

  void SetTeamID(const Records<NetworkData::InitPlayer>& players);
  Sequence InitPlayers(Records<NetworkData::InitPlayer> players);
  Sequence InitPlayersTutorial(Records<NetworkData::InitPlayer> players);
  void CheckEnemyCrownSkillJobSkills(const Records<NetworkData::InitPlayer>& enemies);
  Sequence IEPhaseStart(Records<NetworkData::SyncPlayer> synch_players,
                        Records<NetworkData::AttackableGates> attackableGates);
  Sequence IESuperPower(Records<NetworkData::SyncPlayer> synch_players);
  Sequence MoveEnd(Records<NetworkData::MovePlayer> netPlayers, float delay);
  Sequence IESyncWithNetPlayers(Records<NetworkData::ActionPlayer> netPlayers);

  // --- Replays (player_replays.cpp)

  void ShowPreMove(const Shared<NetworkData::PreMoveEvent>& pre_move_data);
  // Everyone snaps back to where the server has them.
  void OnEndCountdown();
  void Move(const Shared<NetworkData::MoveEvent>& moveResult);
  void Action(const Shared<NetworkData::ActionEvent>& actionResult);

  // --- The buttons of particular jobs and of the buddy (player_buttons.cpp)

  void changeGaugeStatus(const Records<NetworkData::InitPlayer>& players);
  void OnSelectArrowButton();
  void ChangeSelectArrow(int selectNum);
  void OnBuddyBlastButton();

 private:
  void OnWake() override;
  void OnStart() override;

  void StartPhaseOf(const Shared<NetworkData::SyncPlayer>& record);
  void ShowPhaseChanges(const Ref<PlayerModel>& model, const NetworkData::SyncPlayer& record);

  Sequence IEMove(Shared<NetworkData::MoveEvent> moveResult);
  Sequence ShowMove(Shared<NetworkData::MovePlayer> record);
  Sequence ShowWarp(Ref<PlayerModel> model, Position cell, float delay);
  Sequence ShowMoveDamage(Ref<PlayerModel> model, Shared<NetworkData::MovePlayer> record, float delay);
  Sequence IEActionUpdateManager(Shared<NetworkData::ActionEvent> actionResult);
  Sequence IEShowActionResult(Shared<NetworkData::ActionPlayer> actionPlayer);
  void PrepareMoves(const Records<NetworkData::MovePlayer>& movePlayers);
  void PrepareReplay(const Shared<NetworkData::ActionPlayer>& record);
  // Whether the client is in step with the server; the warning icon shows while it is not.
  bool CheckInStep();

  void WatchButtons();
  Sequence ShowUsersButtons();
  void RefreshBuddyBlast();
  void BlinkBuddyBlast();

  static inline Ref<Player> instance;
  std::vector<Sprite> preparedPictures_;  // The turn's, held until the next one's, so that nothing unloads them.
  bool isHealthGauge = false;
  bool initTeamId = false;
};
