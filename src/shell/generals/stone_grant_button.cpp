/*
 * Runs the grant panel, where holding the button moves stones from the player's stock into the
 * chapter, one per frame. The stones are counted locally in stonesToSend and sent as one request
 * when the finger lifts, the chapter fills or the stock runs out. While isEnteringApi is set, no
 * more stones move. The last reply is kept in serverResult, so that a preview or an interrupted
 * hold can be undone by showing it again.
 */
#include "shell/generals/stone_grant_button.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/text/numbers.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "foundation/core/game_utility.h"
#include "shell/generals/stone_api_manager.h"

namespace General {
namespace {

constexpr float kReleaseDelay = 1;  // After a reply, so that its numbers are seen before holding works again.
constexpr float kCharacterSparkleDelay = 1;

std::string Number(float value) { return FloatText(value); }

std::string StockText(float stones) { return fmt::format("<color=#7add00ff>{}</color>", Number(stones)); }

std::string StatusText(float putIn, float needed) { return fmt::format("{}/{}", Number(putIn), Number(needed)); }

}  // namespace

// The hooks run before the base button handles the same event.
void HoldButton::OnPointer(PointerAction action, const PointerData& pointer) {
  if (action == PointerAction::Down) onDown.Invoke();
  if (action == PointerAction::Up) onUp.Invoke();
  Button::OnPointer(action, pointer);
}

void StoneGrantButton::OnStart() {
  // There is nothing to choose from until a reply arrives; SetData switches this on.
  showGeneralList->SetInteractable(false);
  HideSparkles();
  stoneGauge->SetValue(0);
  ShowCounts();
  // What one stone adds to the gauge: 0.05 for a chapter of 20. A chapter that needs none gets 0
  // instead of a division by zero.
  gaugeMeasure = scenarioStoneMax > 0 ? 1 / scenarioStoneMax : 0;
  stoneGauge->SetValue(Fraction(scenarioCurrentStone, scenarioStoneMax));
  stoneGrantButton->onDown.Add(this, &StoneGrantButton::OnPointerDown);
  stoneGrantButton->onUp.Add(this, &StoneGrantButton::OnPointerUp);
  JoinUpdateList();
}

void StoneGrantButton::SetData(const Shared<Response::StoneGrant>& reply) {
  showGeneralList->SetInteractable(true);
  uiBlocker->SetActive(false);
  // ResetData and OnApplicationPause pass serverResult itself as the reply, so this can be a
  // self-assignment. Resetting the member before this line would empty the reply as well.
  serverResult = reply;
  isGeneralChange = false;

  playerStoneCount = reply->stock_general_stone_num;
  scenarioCurrentStone = reply->scenario->stone_num;
  scenarioStoneMax = static_cast<float>(reply->scenario->need_stone);
  stoneGauge->SetValue(Fraction(scenarioCurrentStone, scenarioStoneMax));

  ShowCounts();
  generalName->SetText(fmt::format("武将:<color=yellow>{}</color>", reply->general->general_name));

  gaugeMeasure = scenarioStoneMax > 0 ? 1 / scenarioStoneMax : 0;
  HideSparkles();

  isMax = reply->scenario->is_last_max;
  ShowChapter(isMax, reply->general->general_name, reply->scenario->title);
  stoneGrantButton->SetInteractable(!isMax);
}

// Shows another general without touching the stock or the chapter's counts, which still belong to
// the last reply. IsPreviewingAnother uses the id kept here to hold back grants.
void StoneGrantButton::SetData(const Response::GeneralChara& general) {
  isGeneralChange = true;
  previewedGeneral_ = general.general_id;
  uiBlocker->SetActive(false);
  isMax = general.is_last_max;
  // A finished general needs neither text nor gauge, since ShowChapter hides both.
  if (!isMax) {
    stonesStatus->SetText(StatusText(general.stone_num, general.need_stone));
    stoneGauge->SetValue(Fraction(general.stone_num, general.need_stone));
  }
  ShowChapter(isMax, general.general_name, general.title);
  generalName->SetText(fmt::format("武将:<color=yellow>{}</color>", general.general_name));
  HideSparkles();
}

void StoneGrantButton::ShowChapter(bool isFull, const std::string& name, const std::string& title) {
  stonesStatus->Object().SetActive(!isFull);
  stoneGauge->Object().SetActive(!isFull);
  maxGauge->SetActive(isFull);
  maxImage->SetActive(isFull);
  scenarioTitle->SetText(isFull ? name + " 全シナリオ完了" : "次章:" + title);
}

// Only the end of the delay clears isEnteringApi. A finger still down has _pressed set, so its
// hold then goes on by itself into the next chapter.
void StoneGrantButton::ReturnedFromAPI() {
  Run(GameUtility::DelayActionSec([this] { ReleaseUIBlock(); }, kReleaseDelay));
}

void StoneGrantButton::ReleaseUIBlock() {
  uiBlocker->SetActive(false);
  HideSparkles();
  stoneGrantSE->Stop();
  isEnteringApi = false;
}

void StoneGrantButton::ResetData() {
  isGeneralChange = false;
  if (!serverResult) return;
  SetData(serverResult);
  // Stones moved but not sent are back in the stock shown by SetData, so they must not be counted
  // in the next request.
  stonesToSend = 0;
}

void StoneGrantButton::StartCharacterAnimation() {
  isStoneAnimationStart = true;
  Run(GameUtility::DelayActionSec([this] { kiraAnimationChara->SetActive(true); }, kCharacterSparkleDelay));
}

void StoneGrantButton::ActivateButton() { stoneGrantButton->SetInteractable(true); }

void StoneGrantButton::DeactivateButton() { stoneGrantButton->SetInteractable(false); }

// True only for a general other than the server's selected one. With 3 selected, a preview of 5
// stops the grant and a preview of 3 does not. Without a reply nothing counts as a preview.
bool StoneGrantButton::IsPreviewingAnother() const {
  if (!isGeneralChange || !serverResult) return false;
  const auto& generals = serverResult->general_list.OrEmpty();
  return std::ranges::none_of(generals, [this](const Shared<Response::GeneralChara>& general) {
    return general && general->is_select && general->general_id == previewedGeneral_;
  });
}

// The stone count backs up the gauge, whose sum of fractions can round to just under 1.
bool StoneGrantButton::IsFull() const { return stoneGauge->Value() >= 1 || scenarioCurrentStone >= scenarioStoneMax; }

void StoneGrantButton::OnPointerDown() {
  if (!isMax && !IsPreviewingAnother()) _pressed = true;
}

// Always lets go, so that a hold which filled the last chapter cannot go on spending after a change of general.
void StoneGrantButton::OnPointerUp() {
  if (!std::exchange(_pressed, false) || isMax) return;
  // UpdateMe may have sent this hold already, when the chapter filled or the stock ran out;
  // lifting the finger must not send again.
  if (isEnteringApi || !stoneGrantButton->IsInteractable()) return;
  kiraAnimationFlow->SetActive(false);
  uiBlocker->SetActive(true);
  SendStones();
}

void StoneGrantButton::UpdateMe() {
  if (!isEnteringApi) uiBlocker->SetActive(false);
  if (!_pressed || !stoneGrantButton->IsInteractable() || isEnteringApi || IsPreviewingAnother()) return;
  // Tested before a stone moves, so a full chapter takes no more. With 8 of 10 in and enough
  // stock, two frames move a stone each and the third sends 2.
  if (IsFull()) {
    HideSparkles();
    return SendStones();
  }
  if (playerStoneCount <= 0) return;
  MoveOneStone();
  // The last stone is sent in the frame that moves it, without waiting for the finger to lift.
  if (playerStoneCount > 0) return;
  HideSparkles();
  stoneGrantSE->Stop();
  SendStones();
}

void StoneGrantButton::MoveOneStone() {
  kiraAnimationFlow->SetActive(true);
  kiraAnimationChara->SetActive(true);
  playerStoneCount -= 1;
  stoneGauge->SetValue(stoneGauge->Value() + gaugeMeasure);
  scenarioCurrentStone += 1;
  if (!stoneGrantSE->IsPlaying()) stoneGrantSE->Play();
  stonesToSend += 1;
  ShowCounts();
}

void StoneGrantButton::SendStones() {
  isEnteringApi = true;
  stoneGrantSE->Stop();
  // The count is back at 0 before the request starts, so no stone can be sent twice.
  clsApiManager->SendStones(std::exchange(stonesToSend, 0));
}

// Going away ends the hold. Coming back drops any stones not yet sent and shows the last reply
// again: a stock of 50 that had fallen to 47 reads 50.
void StoneGrantButton::OnApplicationPause(bool paused) {
  HideSparkles();
  if (paused) {
    _pressed = false;
    return;
  }
  stoneGrantSE->Stop();
  isGeneralChange = false;
  isEnteringApi = false;
  if (serverResult) {
    SetData(serverResult);
    stonesToSend = 0;
  }
}

void StoneGrantButton::HideSparkles() {
  kiraAnimationFlow->SetActive(false);
  kiraAnimationChara->SetActive(false);
  isStoneAnimationStart = false;
}

void StoneGrantButton::ShowCounts() {
  stonesInPosession->SetText(StockText(playerStoneCount));
  stonesStatus->SetText(StatusText(scenarioCurrentStone, scenarioStoneMax));
}

}  // namespace General
