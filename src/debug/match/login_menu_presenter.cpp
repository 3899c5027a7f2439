#include "debug/match/login_menu_presenter.h"

#include <nlohmann/json.hpp>

#include "battle/rules/player.h"
#include "debug/match/basic_authorization.h"
#include "engine/scene/scenes.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/input_field.h"
#include "foundation/config/settings.h"
#include "foundation/core/fade_manager.h"
#include "foundation/core/scene_names.h"
#include "foundation/net/auth.h"
#include "foundation/net/www_utility.h"

using Norvet::Common::FadeManager;

namespace {

struct Kind {
  std::string_view matchType;
  std::string_view joinType;
};

Kind KindOf(LoginMenuPresenter::MatchType type) {
  using enum LoginMenuPresenter::MatchType;
  switch (type) {
    case PersonalAnyoneMatch: return {"personal", "begin_anyone"};
    case PersonalFriendMatch: return {"personal", "begin_friend"};
    case InTeamPersonalMatch: return {"in_team_personal", "begin_in_team"};
    case TeamMatch: return {"team", "begin_team"};
  }
  return {"personal", "begin_anyone"};
}

}  // namespace

void LoginMenuPresenter::OnStart() {
  // Only shown: the battle is joined with this device's own id.
  deviceIdsDropdown->SetOptions({Auth::Instance()->GetDeviceId()});
  deviceIdsDropdown->SetInteractable(false);
  FadeManager::Instance()->FadeStart(FadeManager::FadeStat::FadeIn);
  using enum MatchType;
  personalAnyoneMatchBtn->onClick.Add(this, &LoginMenuPresenter::StartDebugMatch, PersonalAnyoneMatch);
  personalFriendMatchBtn->onClick.Add(this, &LoginMenuPresenter::StartDebugMatch, PersonalFriendMatch);
  inTeamPersonalMatchBtn->onClick.Add(this, &LoginMenuPresenter::StartDebugMatch, InTeamPersonalMatch);
  teamMatchBtn->onClick.Add(this, &LoginMenuPresenter::StartDebugMatch, TeamMatch);
  goToMainSceneBtn->onClick.Add(this, &LoginMenuPresenter::GoToMainScene);
  gameDurationInputField->onValueChanged.Add(this, &LoginMenuPresenter::ValidateGameDuration);
}

void LoginMenuPresenter::StartDebugMatch(MatchType type) { Run(RequestDebugMatchAPI(type)); }

void LoginMenuPresenter::ValidateGameDuration() {
  const std::string& text = gameDurationInputField->GetText();
  const std::optional<int> seconds = TryParseInt(text);
  if (!seconds) {
    Log::Error("The game duration \"{}\" is not a whole number of seconds", text);
    personalAnyoneMatchBtn->SetInteractable(false);
    return;
  }
  // Setting the text runs this again, with a number that stays as it is.
  gameDurationInputField->SetText(std::to_string(std::clamp(*seconds, 0, maxGameDuration)));
  personalAnyoneMatchBtn->SetInteractable(true);
}

platform::Fields LoginMenuPresenter::Form(MatchType type) const {
  const Kind kind = KindOf(type);
  platform::Fields form{{"match_type", std::string(kind.matchType)},
                        {"join_type", std::string(kind.joinType)},
                        {"device_id", Auth::Instance()->GetDeviceId()}};
  const std::string& duration = gameDurationInputField->GetText();
  if (TryParseInt(duration)) form.emplace_back("game_duration", duration);
  if (const auto mapId = TryParseInt(mapIdInputField->GetText())) form.emplace_back("map_id", std::to_string(*mapId));
  return form;
}

Sequence LoginMenuPresenter::RequestDebugMatchAPI(MatchType type) {
  UIBlocker->SetActive(true);
  requestMatchFailed->SetActive(false);
  const std::string url = Settings::Instance()->GetURL(kJoinPath);
  const Environment& account = Settings::Instance()->Product();
  platform::Fields headers{{"Authorization", BasicAuthorization(account.adminUser, account.adminPassword)}};
  co_await WWWUtility::GetWWW(url, Form(type), std::move(headers),
                              Guarded(this, [this](const WebReply& reply) { OnReply(reply); }), kTries);
}

void LoginMenuPresenter::OnReply(const WebReply& reply) {
  if (reply.body.empty()) return Fail(reply.error);
  const auto json = nlohmann::json::parse(reply.body, nullptr, false);
  const auto field = [&json](const char* key, bool (nlohmann::json::*isOfType)() const) {
    return json.is_object() && json.contains(key) && (json[key].*isOfType)();
  };
  const bool success = field("is_success", &nlohmann::json::is_boolean) && json["is_success"].get<bool>();
  // A success without a room would lead to no room at all.
  if (!success || !field("match_hash", &nlohmann::json::is_string)) {
    return Fail(field("error_code", &nlohmann::json::is_string) ? json["error_code"].get<std::string>() : "");
  }
  Player::RoomHashKey() = json["match_hash"].get<std::string>();
  Player::DeviceId() = Auth::Instance()->GetDeviceId();
  LoadLevel(std::string(scenes::kStage));
}

void LoginMenuPresenter::Fail(std::string_view reason) {
  requestMatchFailed->SetActive(true);
  Log::Error("Matchmaking failed. Error: {}", reason);
}

void LoginMenuPresenter::GoToMainScene() { LoadLevel(std::string(scenes::kMain)); }

void LoginMenuPresenter::LoadLevel(std::string scene) {
  FadeManager::Instance()->FadeStart(FadeManager::FadeStat::FadeOut);
  Run(LoadAfterTheFade(std::move(scene)));
}

Sequence LoginMenuPresenter::LoadAfterTheFade(std::string scene) {
  co_await Seconds(kLoadDelay);
  Scenes().Load(scene);
}
