#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

class AssetBundleInterface;

// Drives scene "EffectCheckScene": plays any full-screen skill animation of the downloaded effect bundles, and lays
// every superior job's effect out side by side, on a choice of stage backgrounds, as its deadly or its aura variant.
class EffectCheckManager : public Component {
 public:
  // Every bundle from this id up is an effect, however high a server numbers it; other bundles lie below.
  static constexpr int kFirstEffectAssetId = 50000;
  static constexpr int kLastJobId = 999;
  // The grid of superior-job effects, in world units from its parent.
  static constexpr float kFirstColumn = 2;
  static constexpr float kColumnStep = 3;
  static constexpr float kLastColumn = 10;
  static constexpr float kRowStep = 2.5f;

  Ref<SceneObject> canvas;
  Ref<SceneObject> effectCamera;
  Ref<Button> playEffectButton;
  Ref<Toggle> effectToggle;
  Ref<Toggle> buffToggle;
  Ref<Toggle> stageToggle;
  Ref<Dropdown> effectDropDown;
  Ref<Dropdown> stageDropDown;
  Ref<AssetBundleInterface> assetBundleInterface;
  std::vector<Ref<SceneObject>> stageList;
  Ref<SceneObject> superiorJobSpecialEffectsRootParent;
  std::vector<Ref<SceneObject>> superiorJobSpecialEffects;
  std::vector<std::string> masterList;
  std::vector<std::string> masterNameList;
  int selectEffect = 0;

  void OnPlayEffect();

 private:
  void OnWake() override;
  void TakeEffectList();
  void ShowStage();
  void ShowBuff(bool deadly);
  void BuildEffectGrid();
};

// A test switchboard from the effect player's early days: its switches fall back off every frame.
class EffectFactoryTest : public Component {
 public:
  bool create = false;
  bool fullcreate = false;
  bool fullcardcreate = false;

 private:
  void OnStart() override { started_ = true; }
  void OnUpdate() override;

  bool started_ = false;
};
