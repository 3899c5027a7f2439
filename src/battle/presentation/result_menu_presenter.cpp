/*
 * Shows the banner, scenery and jingle of a win or a loss, judged by whether the winner's id
 * equals `WarTeamId`. In a battle a delayed step then leaves for the main scene or hands over to
 * the callback; in the tutorial the screen stays.
 */
#include "battle/presentation/result_menu_presenter.h"

#include "battle/presentation/effect_factory.h"
#include "battle/rules/player.h"
#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "foundation/core/fade_manager.h"
#include "foundation/core/game_utility.h"
#include "platform/preferences.h"
#include "sound/vexa_sound.h"

using Norvet::Common::FadeManager;

namespace {

constexpr float kLoseBannerScale = 0.8f;
constexpr const char* kRecordingPreference = "Hubra";

}  // namespace

void ResultMenuPresenter::openresult(int winner_id, bool isRecording, bool isSupported,
                                     std::function<void()> callback) {
  const bool won = winner_id == Player::WarTeamId();
  const auto banner = EffectFactory::Instance()->PlayFullScreenEffectFromResources(
      won ? "ScreenAnimations/WinAnimation" : "ScreenAnimations/LoseAnimation", won);
  if (banner && !won) banner->SetLocalScale(Vec3(kLoseBannerScale));
  Open(won);

  const auto& preferences = Platform().preferences;
  // Without a stored preference the field keeps the value it had.
  if (preferences.HasKey(kRecordingPreference))
    mayShowRecordButton = preferences.GetString(kRecordingPreference) == "on";
  // Captured by copy, since the step runs after this call has returned and its arguments are gone.
  const auto leave = [=, this] {
    // One missing condition is enough to leave for the main scene without the callback.
    if (!mayShowRecordButton || !isRecording || !isSupported) return Reload();
    callback();
    Object().Destroy();
  };
  Run(GameUtility::DelayActionSec(leave, kShownSeconds));
}

void ResultMenuPresenter::openresultTutorial(int winner_id) {
  const bool won = winner_id == Player::WarTeamId();
  EffectFactory::Instance()->PlayFullScreenEffect(won ? "win" : "lose");
  Open(won);
}

void ResultMenuPresenter::Open(bool won) {
  VEXASound::Play(won ? SENames::jingle_05_war_win : SENames::jingle_06_war_lose);
  winScenery->SetActive(won);
  loseScenery->SetActive(!won);
  Object().SetAsLastSibling();
  Object().SetActive(true);
}

void ResultMenuPresenter::Reload() {
  FadeManager::Instance()->FadeStart(FadeManager::FadeStat::FadeOut);
  Scenes().Load("Main");
}
