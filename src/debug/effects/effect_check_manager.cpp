/*
 * Runs the effect check screen by watching its state frame by frame. When the downloads reach 1,
 * TakeEffectList fills the list and enables the controls; the enabled play button is in turn the
 * signal for BuildEffectGrid. After that, each switch or list updates its own part of the scene,
 * and playing an effect hides the controls until the cut-in root is empty.
 */
#include "debug/effects/effect_check_manager.h"

#include "battle/presentation/effect_factory.h"
#include "battle/rules/job_lib.h"
#include "engine/stream/stream.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "foundation/assets/asset_bundle_interface.h"
#include "foundation/assets/asset_bundle_master.h"

using Response::AssetBundleMaster;

namespace {

// Each watcher that runs once unsubscribes when it has.
void Once(const Ref<const Tracked>& owner, std::function<bool()> isTime, std::function<void()> action) {
  // The callback must cancel a subscription that is assigned only after the callback is made.
  // Sharing it by pointer lets the copy inside the lambda see the later value.
  auto subscription = std::make_shared<Subscription>();
  *subscription = EveryFrame(owner, [=] {
    if (!isTime()) return;
    subscription->Cancel();
    action();
  });
}

}  // namespace

void EffectCheckManager::OnWake() {
  Once(this, [this] { return assetBundleInterface->downloadProgress == 1; }, [this] { TakeEffectList(); });
  Watch(this, [this] { return stageToggle->IsOn(); }, [this](bool) { ShowStage(); });
  Watch(this, [this] { return stageDropDown->Value(); }, [this](int) { ShowStage(); });
  Watch(
      this, [this] { return effectToggle->IsOn(); },
      [this](bool on) { superiorJobSpecialEffectsRootParent->SetActive(on); });
  Watch(this, [this] { return buffToggle->IsOn(); }, [this](bool deadly) { ShowBuff(deadly); });
  Once(this, [this] { return playEffectButton->IsInteractable(); }, [this] { BuildEffectGrid(); });
}

void EffectCheckManager::TakeEffectList() {
  for (const auto& entry : AssetBundleMaster::master().OrEmpty()) {
    // An id of 49999 is skipped and 50000 is listed. Ids and names are pushed in pairs, so the
    // index chosen in the list also finds the id.
    if (!entry || entry->asset_id < kFirstEffectAssetId) continue;
    masterList.push_back(std::to_string(entry->asset_id));
    masterNameList.push_back(AssetBundleMaster::GetAssetBundleById(entry->asset_id)->asset);
  }
  effectDropDown->SetOptions(masterNameList);
  playEffectButton->onClick.Add(this, &EffectCheckManager::OnPlayEffect);
  for (const Ref<Selectable>& control : std::initializer_list<Ref<Selectable>>{
           buffToggle, effectToggle, stageToggle, stageDropDown, effectDropDown, playEffectButton}) {
    control->SetInteractable(true);
  }
}

void EffectCheckManager::ShowStage() {
  // All stages go off first, so at most one is shown; with the switch off or an index out of
  // range, none is.
  for (const auto& stage : stageList) stage->SetActive(false);
  const int chosen = stageDropDown->Value();
  if (stageToggle->IsOn() && chosen >= 0 && chosen < std::ssize(stageList)) stageList[chosen]->SetActive(true);
}

void EffectCheckManager::ShowBuff(bool deadly) {
  for (const auto& effect : superiorJobSpecialEffects) {
    if (!effect) continue;
    if (const auto variant = effect->FindChild("addDeadlyEffect")) variant->SetActive(deadly);
    if (const auto variant = effect->FindChild("AuraEffect")) variant->SetActive(!deadly);
  }
}

void EffectCheckManager::BuildEffectGrid() {
  const Vec3 origin = superiorJobSpecialEffectsRootParent->Position();
  float x = kFirstColumn;
  float z = 0;
  for (int jobId = 0; jobId <= kLastJobId; ++jobId) {
    const auto name = JobLib::GetSuperiorJobSpecialEffectName(jobId);
    // Jobs without an effect name, and effects that could not be made, take up no place in the
    // grid.
    if (!name) continue;
    const auto effect = EffectFactory::Instance()->PlaySmallEffectOnPlayer(
        superiorJobSpecialEffectsRootParent, {origin.x + x, 0, origin.z - z},
        JobLib::SuperiorJobSpecialEffectBundleName, *name, true);
    if (!effect) continue;
    superiorJobSpecialEffects.push_back(effect);
    // The columns stand at 2, 5 and 8. After 8 the next would be 11, beyond 10, so x returns to 2
    // and the row moves on by 2.5.
    if (x + kColumnStep > kLastColumn) {
      x = kFirstColumn;
      z += kRowStep;
    } else {
      x += kColumnStep;
    }
  }
  // The templates hide both variants until told, so the grid takes the switch as it stands.
  ShowBuff(buffToggle->IsOn());
}

// An empty list has nothing to play, and the controls stay.
void EffectCheckManager::OnPlayEffect() {
  const int chosen = effectDropDown->Value();
  if (chosen < 0 || chosen >= std::ssize(masterList)) return;
  selectEffect = std::stoi(masterList[chosen]);
  // Started before the watcher below is set, because an empty cut-in root is what brings the
  // controls back.
  EffectFactory::Instance()->PlaySkillAnimationsDebug(selectEffect);
  canvas->SetActive(false);
  Once(this, [this] { return effectCamera->ChildCount() == 0; }, [this] { canvas->SetActive(true); });
}

void EffectFactoryTest::OnUpdate() {
  // Switches set before OnStart keep their values until the first update after it.
  if (!started_) return;
  create = false;
  fullcreate = false;
  fullcardcreate = false;
}
