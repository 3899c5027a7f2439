#include "shell/pages/intent.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "battle/rules/player.h"
#include "engine/net/url.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/text/numbers.h"
#include "foundation/assets/cache_controller.h"
#include "foundation/config/settings.h"
#include "foundation/core/preference_keys.h"
#include "foundation/core/scene_names.h"
#include "foundation/net/auth.h"
#include "foundation/records/web_api_result.h"
#include "platform/analytics.h"
#include "platform/preferences.h"
#include "platform/web_view.h"
#include "shell/bars/header_footer_manager.h"
#include "shell/pages/page_address.h"
#include "shell/pages/touch_screen_keyboard.h"
#include "shell/pages/webview.h"
#include "shell/store/purchase.h"
#include "sound/shell_sounds.h"
#include "sound/vexa_sound.h"

namespace {

// One command as its handler sees it.
struct Call {
  Intent& intent;
  const PageArguments& arguments;
  std::string value;  // Of the required argument.

  std::optional<std::string> Optional(std::string_view key) const {
    const auto found = arguments.find(key);
    return found == arguments.end() ? std::nullopt : std::optional(found->second);
  }
};

void EnterRoom(const Call& call) {
  Prefs().SetString("roomHashKey", call.value);
  Player::RoomHashKey() = call.value;
  Player::DeviceId() = Auth::Instance()->GetDeviceId();
  Prefs().SetString("isComingFromWeb", "true");
  Scenes().Load("stage");
}

void StartScenario(const Call& call) {
  if (const auto text = call.Optional("scenario_id")) {
    const auto id = TryParseInt(*text);
    if (!id) return;
    Prefs().SetInt(prefs::kScenarioId, *id);
  }
  Scenes().Load(scenes::kScenario);
}

void ChangeScene(const Call& call) {
  if (const auto name = call.Optional("scenename")) Scenes().Load(*name);
  SoundSE::PlayButtonSound();
}

void ClearAllAndGoToTitle(const Call&) {
  CacheController::ClearStoredFiles();
  Scenes().Load(scenes::kTitle);
}

// The web view's is the only download cache that the platform keeps.
void ClearPlatformCache(const Call&) {
  Platform().webViews.ClearCache();
  Prefs().SetInt("CacheClear", 1);
}

void ChangeSettings(const Call& call) {
  if (const auto bgm = call.Optional("bgm")) {
    Sound::SetMute(*bgm == "off");
    VEXASound::Mute(*bgm == "off");
    call.intent._bgm->MuteAudioSource();
  }
  if (const auto newUi = call.Optional("changenewui"); newUi && ShellLink::HeaderInfo()) {
    ShellLink::HeaderInfo()->is_ui_change = *newUi != "off";
    call.intent.headMan->setCommon();
  }
}

void TellSoundState(const Call& call) {
  call.intent._webview->JavaScript(Sound::GetMute() ? R"(setSound("off");)" : R"(setSound("on");)");
}

Shared<NetworkData::HeaderInfo> ReadDisplaySettings(const std::string& text) {
  try {
    const Json object = JsonUtility::Deserialize(text);
    if (object.is_object()) return Intent::ParseNodeJS<NetworkData::HeaderInfo>(object);
  } catch (const std::exception& error) {
    Log::Warning("Display settings not applied: {}", error.what());
  }
  return nullptr;
}

void ApplyDisplaySettings(const Call& call) {
  if (const auto record = ReadDisplaySettings(call.value)) call.intent.headMan->DisplayByIntent(record, call.value);
}

void NoteWebviewReady(const Call& call) {
  Log::Info("Webview intent came. Finished Init");
  call.intent._webview->isWebviewReady = true;
}

void QuitIfConfirmed(const Call& call) {
  if (call.value == "OK") Quit();
}

void Buy(const Call& call) {
  const auto productId = call.Optional("i");
  if (!productId) return;
  call.intent._purchase->Check();
  if (call.value != "i" && call.value != "a") return Log::Info("Unknown OS: {}", call.value);
  call.intent._purchase->Execute(*productId);
}

void SendEvent(const Call& call, std::initializer_list<const char*> parameterKeys) {
  Log::Info("Creating event {}", call.value);
  platform::AnalyticsEvent event{.token = call.value};
  Log::Info("Created event {}", call.value);
  for (const char* key : parameterKeys) {
    const auto value = call.Optional(key);
    if (!value) continue;
    Log::Info("Adding callback parameter {}", key);
    event.callbackParameters.emplace_back(key, *value);
    Log::Info("Added callback parameter {}", key);
  }
  Platform().analytics.Send(std::move(event));
}

void Ignore(const Call&) {}

struct Handler {
  std::string_view name;
  std::string_view requiredArgument;
  void (*carryOut)(const Call&);
};

constexpr Handler kHandlers[] = {
    {"enterroom", "hash", EnterRoom},
    {"groupbattletutorial", "", [](const Call&) { Scenes().Load("tutorial"); }},
    {"scenariostart", "", StartScenario},
    {"scenechange", "", ChangeScene},
    {"alltop", "", ClearAllAndGoToTitle},
    {"clearCache", "", ClearPlatformCache},
    {"sound", "audioName", [](const Call& call) { SoundSE::Play(call.value); }},
    {"bgm", "audioName", [](const Call& call) { call.intent._bgm->Play(call.value); }},
    {"setting", "", ChangeSettings},
    {"soundcheck", "", TellSoundState},
    {"header", "displaySettingInfo", ApplyDisplaySettings},
    {"headerasset", "displaySettingInfo", ApplyDisplaySettings},
    {"url", "url", [](const Call& call) { call.intent._webview->LoadURL(call.value); }},
    {"externalurl", "url", [](const Call& call) { call.intent._webview->LoadExternalURLInGame(call.value); }},
    {"externalbrowser", "url", [](const Call& call) { Webview::LoadOnExternalBrowser(call.value); }},
    {"javascript", "javascript", [](const Call& call) { call.intent._webview->JavaScript(call.value); }},
    {"auth", "redirect_url", [](const Call& call) { call.intent._webview->Redirect(call.value); }},
    {"UserAgent", "value", [](const Call& call) { Auth::Instance()->SetUserAgent(call.value); }},
    {"webview", "", NoteWebviewReady},
    {"AlertDialog", "decision", QuitIfConfirmed},
    {"showkeyboard", "textvalue", [](const Call& call) { call.intent._keyboard->ReceivedIntent(call.value); }},
    {"purchase", "o", Buy},
    {"adjustevent", "event", [](const Call& call) { SendEvent(call, {}); }},
    {"velbinevent", "event", [](const Call& call) { SendEvent(call, {"cpn", "pid"}); }},
    {"console", "log", [](const Call& call) { Log::Info(PageAddress::Masked(call.value)); }},
    // Pages still send these.
    {"resetbadge", "number", Ignore},
    {"assetdownload", "", Ignore},
    {"loadEquipment", "", Ignore},
    {"showhubraplay", "", Ignore},
    {"cookie", "", Ignore},
};

}  // namespace

void Intent::OnStart() {
  Log::Info("Intent: Start");
  Log::Info("Intent: Ready");
}

void Intent::Command(const std::string& name, const std::string& argumentText) {
  Log::Info("COMMANDS {} {}", name, PageAddress::Masked(argumentText));
  const PageArguments arguments = ParseArgs(argumentText, name);
  Log::Info("COMMANDS {} {}", name, PageAddress::Masked(UrlDecode(argumentText)));

  const auto* handler = std::ranges::find(kHandlers, name, &Handler::name);
  if (handler == std::end(kHandlers)) return;
  Call call{*this, arguments};
  if (!handler->requiredArgument.empty()) {
    const auto required = call.Optional(handler->requiredArgument);
    if (!required) return;
    call.value = *required;
  }
  handler->carryOut(call);
}

void Intent::TestCommand() {
  Command("enterroom", "hash=" + PercentEncode(Settings::Instance()->Product().testRoomHash));
}
