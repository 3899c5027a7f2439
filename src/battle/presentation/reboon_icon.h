#pragma once

#include <map>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"
#include "foundation/records/turn_results.h"

// A fallen participant in the header: its face, the turns until it returns, and what it says meanwhile.
class ReboonIcon : public Component {
 public:
  static constexpr const char* kTemplate = "Templates/ReboonIcon";

  static Ref<ReboonIcon> Create(const Ref<SceneObject>& parent, int turn, int user_id);
  static Ref<ReboonIcon> CreateTutorial(const Ref<SceneObject>& parent, int turn, int user_id);
  // A long line is broken into thirds.
  static std::string Wrap(const std::string& text);

  int playerId = 0;
  Ref<Text> turn_text;
  Ref<Text> user_id_text;
  Ref<Image> profileImage;
  Sprite kurovaneFace;
  Ref<Image> publicChatImage;
  Ref<Text> publicText;
  Ref<Image> privateChatImage;
  Ref<Text> privateText;
  Ref<SceneObject> stampParent;
  Ref<Image> stamp;

  void SetData(int turn, int user_id);
  void SetDataTutorial(int turn, int user_id);
  void SetRebornTurnNumber(int turnNumber);

  // A line, or the stamp of that name. `isRight` mirrors the bubble for the right side's row.
  void ShowPublic(const std::string& text, bool isRight);
  void ShowPrivate(const std::string& text, bool isRight);
  // Two seconds from now.
  void Hide();

 private:
  void SetTexts(int turn, int user_id);
  void Say(const std::string& text, Image& bubble, Text& label);
  void HideBubbles();
  Sequence DissapearChat();
};

// One group's row of those who wait to be reborn.
class ReboonIconList : public Component {
 public:
  int groupId = 0;
  bool reverse = false;                        // The shortest wait first.
  std::map<int, Ref<ReboonIcon>> reboonIcons;  // By participant.

  void SetTeamInfo(const Records<NetworkData::SyncPlayer>& players) { Rebuild(players, &ReboonIcon::Create); }
  void SetTeamInfoTutorial(const Records<NetworkData::SyncPlayer>& players) {
    Rebuild(players, &ReboonIcon::CreateTutorial);
  }

 private:
  void Rebuild(const Records<NetworkData::SyncPlayer>& players, decltype(&ReboonIcon::Create) create);
};
