#pragma once

#include <functional>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"
#include "foundation/records/participants.h"

class CharacterInformationPopUp;
class JobIcon;

// The bubble of a slot. It keeps its last line or stamp.
class MatchingChatText : public Component {
 public:
  Ref<Text> textObject;
  Ref<Image> img;  // The stamp.
  Ref<Image> messageBg;
  Ref<Image> stampBg;
  Sprite yellowBg;
  Sprite blueBg;
  // The text's background takes the width of the text's longest row, between these, from the edge where it is pinned.
  float narrowest = 0;
  float widest = 0;

  // A line of the other team's own chat is dropped.
  void SetText(const std::string& text, int groupId, int myGroupId);
  // Yellow, and as it stands.
  void SetTextKurovaneTutorial(const std::string& text);
  void Fade(float alpha, float seconds);

 private:
  void Show(bool stamp);
  void FitToText();
};

// On a slot's button: opens the pop-up about whoever stands there. The scene binds the button to one of the two.
class ShowPopUpInformation : public Component {
 public:
  Ref<CharacterInformationPopUp> window;
  Shared<NetworkData::InitPlayer> information;

  void SetPlayerInformation(Shared<NetworkData::InitPlayer> participant) { information = std::move(participant); }
  void ShowInformationOnWindow();
  void ShowKurovaneOnWindow();
};

// One participant's place in the matching room. It hides itself until someone takes it.
class ParticipantInformationDisplay : public Component {
 public:
  Ref<SpriteRenderer> avatar;  // That of the child "AvatarPicture", unless it is set.
  Ref<JobIcon> jobIcon;
  Ref<Text> characterName;
  Ref<MatchingChatText> chatText;
  Ref<ShowPopUpInformation> userInfo;
  Ref<Image> isReady;
  Sprite notReadySprite;
  Sprite readySprite;
  Sprite kurovaneAvatar;
  bool isPlayerDataSet = false;
  bool isTutorialAvatarReady = false;  // The last ChangeAvatarByUrl has finished.

  void SetParticipantData(const Shared<NetworkData::InitPlayer>& participant);
  void SetPlayerReady();
  void ShowChat(const std::string& message, int groupId, int myGroupId);

  // --- For the tutorial

  void SetKurovaneData();
  void SetKurovaneReady() { SetPlayerReady(); }
  void ShowChatKurovaneTutorial(const std::string& message);
  void UpdateAvatarByTexture(Sprite sprite);
  Sequence ChangeAvatarByUrl(std::string url);

 private:
  void OnWake() override;
  void ShowSceneObjects();
  Sequence LoadImage(std::string url);
};
