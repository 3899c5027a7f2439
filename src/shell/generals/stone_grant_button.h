#pragma once

#include "engine/ui/button.h"
#include "foundation/core/managed_update.h"
#include "foundation/records/general_replies.h"

namespace General {

class StoneApiManager;

// A button that also says when it is pressed and released, for holding.
class HoldButton : public Button {
 public:
  Event<> onDown;
  Event<> onUp;

  void OnPointer(PointerAction action, const PointerData& pointer) override;
};

// The grant panel: while its button is held, stones move one per frame from the stock into the selected general's
// chapter, and the count goes to the server on release, when the stock runs out, or when the chapter is full.
class StoneGrantButton : public ManagedUpdateBehavior {
 public:
  Ref<Slider> stoneGauge;  // The chapter's fill, 0 to 1.
  Ref<SceneObject> maxGauge;
  Ref<SceneObject> maxImage;
  Ref<Text> stonesInPosession;
  Ref<Text> stonesStatus;
  Ref<Text> scenarioTitle;
  Ref<Text> generalName;
  Ref<StoneApiManager> clsApiManager;
  Ref<AudioSource> stoneGrantSE;
  Ref<HoldButton> stoneGrantButton;
  Ref<Button> showGeneralList;
  Ref<SceneObject> kiraAnimationFlow;
  Ref<SceneObject> kiraAnimationChara;
  Ref<SceneObject> uiBlocker;  // Covers the panel while a grant is under way.

  Shared<Response::StoneGrant> serverResult;
  float playerStoneCount = 0;
  float scenarioStoneMax = 0;
  float scenarioCurrentStone = 0;
  float gaugeMeasure = 0;  // One stone's share of the gauge.
  bool isEnteringApi = false;
  int stonesToSend = 0;
  bool _pressed = false;
  bool isMax = true;  // Nothing can be granted.
  bool isStoneAnimationStart = false;
  bool isGeneralChange = false;  // A general picked in the list is previewed.

  void SetData(const Shared<Response::StoneGrant>& reply);
  // Previews a general of the list.
  void SetData(const Response::GeneralChara& general);
  void SendStones();
  void ActivateButton();
  void DeactivateButton();
  void ReturnedFromAPI();
  void ReleaseUIBlock();
  // Shows the last reply again and forgets the stones not sent.
  void ResetData();
  void StartCharacterAnimation();
  void SetChangeGeneralOn() { isGeneralChange = true; }
  void SetChangeGeneralOff() { isGeneralChange = false; }

  void OnPointerDown();
  void OnPointerUp();
  void UpdateMe() override;

 private:
  void OnStart() override;
  void OnApplicationPause(bool paused) override;

  // Holding would spend stones on the server's selected general while another one is shown.
  bool IsPreviewingAnother() const;
  bool IsFull() const;
  void MoveOneStone();
  void HideSparkles();
  void ShowCounts();
  void ShowChapter(bool isFull, const std::string& name, const std::string& title);

  int previewedGeneral_ = 0;
};

}  // namespace General
