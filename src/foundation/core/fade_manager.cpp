/*
 * Runs the overlay as a small state machine: FadeStart sets Fading, and the sequence it runs moves
 * the panel's opacity and sets the final state once the tween is over. SetBlack and CutToBlack
 * reach black without a tween. The object is inactive while the scene is clear, so each way to
 * black activates it first.
 */
#include "foundation/core/fade_manager.h"

#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Norvet::Common {
namespace {

constexpr float kPanelOversize = 1.5f;

}  // namespace

Ref<FadeManager> FadeManager::Create() {
  // Waking the copy sets the instance, which is then returned.
  if (!instance) Template<>(BuildCanvasFade).Instantiate()->name = "_FadeManager";
  return instance;
}

void FadeManager::Release() {
  // The pointer is emptied first, so the next Create builds a new overlay.
  if (instance) std::exchange(instance, nullptr)->Object().Destroy();
}

void FadeManager::OnWake() {
  if (instance) {
    Object().Destroy();
  } else {
    instance = this;
    Object().KeepAcrossScenes();
  }
  fadePanel->Object().SetSize(ScreenSize() * kPanelOversize);
  fadePanel->color = colors::kBlack;
  Object().SetActive(false);
}

void FadeManager::OnLateUpdate() {
  // While the flag is set, from the start of a fade-out to the end of the fade-in, the indicator
  // is as opaque as the panel.
  if (indicatorAct_) indicatorImg->SetAlpha(fadePanel->opacity);
}

void FadeManager::FadeStart(FadeStat type) {
  Object().SetActive(true);
  if (type == FadeStat::Fading) return;
  // An earlier fade-in would take this fade's first, clear frame for its own end, and hide the overlay.
  StopAllSequences();
  crossFade_.Stop();
  stat = FadeStat::Fading;
  Run(type == FadeStat::FadeOut ? fadeProc(type, 0, 1) : fadeProc(type, 1, 0));
}

Sequence FadeManager::fadeProc(FadeStat target, float from, float to) {
  fadePanel->opacity = from;
  if (target == FadeStat::FadeOut) indicatorAct_ = true;
  crossFade_ = Tween::Value(this, from, to, [this](float alpha) { fadePanel->opacity = alpha; },
                            {.time = fadeTime, .ease = Ease::Linear});
  co_await crossFade_;

  stat = target;
  if (target == FadeStat::FadeIn) {
    indicatorAct_ = false;
    Object().SetActive(false);
  }
}

void FadeManager::SetBlack() {
  if (stat != FadeStat::FadeIn) return;
  Object().SetActive(true);
  fadePanel->opacity = 1;
  indicatorAct_ = true;
  stat = FadeStat::FadeOut;
}

void FadeManager::CutToBlack() {
  StopAllSequences();
  crossFade_.Stop();
  // SetBlack acts only from FadeIn, so a running fade or a black screen must be put in that state
  // first.
  stat = FadeStat::FadeIn;
  SetBlack();
  SetProgress("");
}

void FadeManager::Lift() {
  if (stat == FadeStat::FadeOut) FadeStart(FadeStat::FadeIn);
}

void FadeManager::ShowProgress(bool shown) { progressObj->SetActive(shown); }

void FadeManager::SetProgress(std::string text) { progressText->SetText(std::move(text)); }

}  // namespace Norvet::Common
