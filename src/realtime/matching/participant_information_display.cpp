/*
 * Fills and hides one participant's slot in a matching room, and draws the chat bubble in it.
 * SetParticipantData takes a real participant, SetKurovaneData the tutorial's guide. Both set
 * isPlayerDataSet, which ShowSceneObjects turns into visibility for the slot and its parts.
 * Avatars given by URL arrive later through a sequence, while names and job icons are set at once.
 * Chat passes through the slot to its MatchingChatText, which shows either a stamp or a text.
 */
#include "realtime/matching/participant_information_display.h"

#include <algorithm>

#include "battle/presentation/chat_text.h"
#include "battle/presentation/job_icon.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/utf16.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/assets/image_cache.h"
#include "foundation/config/vexa_settings.h"
#include "realtime/matching/character_information_pop_up.h"

// Drops a line unless it is world chat or from the reader's own group: with myGroupId 1, a line
// for group 2 leaves the bubble as it was. A text that names a stamp shows that picture and
// returns before any text layout.
void MatchingChatText::SetText(const std::string& text, int groupId, int myGroupId) {
  if (groupId != kWorldChat && groupId != myGroupId) return;
  Sprite stamp;
  const bool isStamp = VexaSettings::Instance()->GetStampSprite(text, stamp);
  Show(isStamp);
  if (isStamp) {
    img->sprite = stamp;
    return;
  }
  messageBg->sprite = groupId == myGroupId ? blueBg : yellowBg;
  textObject->SetText(Utf16Length(text) > kChatRowLength ? BreakIntoChatRows(text) : text);
  FitToText();
}

void MatchingChatText::SetTextKurovaneTutorial(const std::string& text) {
  messageBg->sprite = yellowBg;
  textObject->SetText(text);
  FitToText();
  Show(false);
}

void MatchingChatText::Show(bool stamp) {
  stampBg->Object().SetActive(stamp);
  img->Object().SetActive(stamp);
  messageBg->Object().SetActive(!stamp);
  textObject->Object().SetActive(!stamp);
}

// The inset is what the background has beyond the text. With a background of 200 and a text area
// of 180 it is 20, so a text that wants 100 gets a background of 120, if the limits allow.
void MatchingChatText::FitToText() {
  SceneObject& background = messageBg->Object();
  const Rect& area = background.LocalRect();
  const float inset = area.width - textObject->Object().LocalRect().width;
  // std::clamp needs its lower limit to be no greater than its upper one. The inner max ensures
  // that, and narrowest wins when widest is smaller.
  const float width = std::clamp(textObject->PreferredSize(0).x + inset, narrowest, std::max(narrowest, widest));
  background.SetSize({width, area.height});
}

// Starts from the alpha the stamp has now, so the fade does not begin with a jump.
void MatchingChatText::Fade(float alpha, float seconds) {
  Tween::Value(this, img->color.a, alpha, [this](float value) { img->SetAlpha(value); }, {.time = seconds});
}

// Dereferences information, so SetParticipantData must have filled the slot first. SetKurovaneData
// does not set it.
void ShowPopUpInformation::ShowInformationOnWindow() { window->ShowInformation(*information); }

void ShowPopUpInformation::ShowKurovaneOnWindow() { window->ShowInformationKurovane(); }

// Visibility follows the flag, so a slot filled before it wakes is not hidden again here.
void ParticipantInformationDisplay::OnWake() {
  if (!avatar) avatar = Object().FindChild("AvatarPicture")->Get<SpriteRenderer>();
  ShowSceneObjects();
}

void ParticipantInformationDisplay::ShowSceneObjects() {
  for (SceneObject* part :
       {&avatar->Object(), &jobIcon->Object(), &characterName->Object(), &chatText->Object(), &Object()}) {
    part->SetActive(isPlayerDataSet);
  }
}

void ParticipantInformationDisplay::SetParticipantData(const Shared<NetworkData::InitPlayer>& participant) {
  characterName->SetText(StripSurrogates(participant->name));
  userInfo->SetPlayerInformation(participant);
  jobIcon->SetJobIcon(participant->jobId);
  // Must come before ShowSceneObjects, which reads this flag.
  isPlayerDataSet = true;
  ShowSceneObjects();
  Run(LoadImage(participant->avatarUrl));
  isReady->sprite = participant->isReady ? readySprite : notReadySprite;
}

// A picture that never comes leaves the avatar as it is.
Sequence ParticipantInformationDisplay::LoadImage(std::string url) {
  // The flag is shared by the callback and this sequence, so it outlives whichever of them ends
  // first.
  const auto loaded = std::make_shared<bool>(false);
  const Sprite picture =
      ImageCache::Instance()->FetchAvatarImage(ImageCache::ImageType::avatar, url, [loaded] { *loaded = true; });
  co_await Until([loaded] { return *loaded; });
  avatar->sprite = picture;
}

void ParticipantInformationDisplay::SetPlayerReady() { isReady->sprite = readySprite; }

void ParticipantInformationDisplay::ShowChat(const std::string& message, int groupId, int myGroupId) {
  chatText->SetText(message, groupId, myGroupId);
}

void ParticipantInformationDisplay::SetKurovaneData() {
  isPlayerDataSet = true;
  ShowSceneObjects();
  characterName->SetText(kGuideName);
  avatar->sprite = kurovaneAvatar;
  jobIcon->SetJobIcon(kGuideJob);
}

void ParticipantInformationDisplay::ShowChatKurovaneTutorial(const std::string& message) {
  chatText->SetTextKurovaneTutorial(message);
}

void ParticipantInformationDisplay::UpdateAvatarByTexture(Sprite sprite) { avatar->sprite = std::move(sprite); }

Sequence ParticipantInformationDisplay::ChangeAvatarByUrl(std::string url) {
  // Cleared before the wait and set after it, so whoever polls the flag sees true only once the
  // new picture is in place.
  isTutorialAvatarReady = false;
  co_await LoadImage(url);
  isTutorialAvatarReady = true;
}
