/*
 * Fills the widgets that a part's and a card's pop-up have in common, from an item reply or from
 * an equipment detail record. StatsOf and ShowTuning are overloaded on the record, while
 * ShowPicture, ShowStars and WriteStats take plain values. Buttons lead on to the skill window,
 * the resonance list or the tuning page, and the last two go by intOwnedItemId, which has to be
 * set before a tap.
 */
#include "gear/popups/information_pop_ups.h"
#include "engine/text/numbers.h"
#include "engine/ui/controls.h"
#include "foundation/core/point_manager.h"
#include "foundation/core/shell_link.h"
#include "gear/common/status_displays.h"
#include "gear/common/url_sprite_cache.h"
#include "gear/common/widgets.h"
#include "gear/popups/info_pop_up_manager.h"
#include "gear/popups/skill_pop_up.h"

namespace {

constexpr int kFullGauge = 100;

std::string OutOf(int value, int best) { return fmt::format("{}/{}", value, best); }

}  // namespace

void InformationPopUp::OnWake() {
  if (btnResonance) btnResonance->onClick.Add(this, &InformationPopUp::OpenResonancePopup);
}

void InformationPopUp::OpenResonancePopup() { popUpManager->ResonanceList(intOwnedItemId); }

void InformationPopUp::ChangeSceneToTune() const {
  Log::Info("TuneURL{}", intOwnedItemId);
  ShellLink::ReturnToMain(fmt::format("/item-tune/select-parts/?owned_item_id={}", intOwnedItemId));
}

InformationPopUp::Stats InformationPopUp::StatsOf(const NetworkData::ItemPopupDataOwnedItemData& owned) {
  return {OutOf(owned.broken_attack, owned.nonbroken_attack), OutOf(owned.broken_defense, owned.nonbroken_defense),
          OutOf(owned.broken_speed, owned.nonbroken_speed), OutOf(owned.broken_emotion, owned.nonbroken_emotion)};
}

InformationPopUp::Stats InformationPopUp::StatsOf(const Equipment::ResponseDetail& detail) {
  return {OutOf(detail.attack, detail.max_attack), OutOf(detail.defense, detail.max_defense),
          OutOf(detail.speed, detail.max_speed), OutOf(detail.emotion, detail.max_emotion)};
}

void InformationPopUp::WriteStats(const Stats& stats) {
  // Stats carries no names, so this order has to match the one in which both StatsOf overloads
  // fill it.
  const std::array labels{attack, defense, speed, emotion};
  for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->SetText(stats[i]);
}

void InformationPopUp::ShowPicture(const std::string& url, bool isCard) {
  armedPartImage->sprite = gear::FetchItemPicture(url, isCard);
}

void InformationPopUp::ShowStars(bool isTuneStar, int tuneStar) {
  if (isTuneStar) stars->SetStars(std::to_string(tuneStar));
  gear::SetShown(isTuneStar, stars);
}

void InformationPopUp::ShowTuning(const NetworkData::ItemPopupDetail& detail) {
  const int level = detail.item_tune_level;
  const int topLevel = detail.item_tune_max_level;
  strengthLevel->SetText(OutOf(level, topLevel));
  itemTuneGauge->SetRange(0, kFullGauge);
  // At the top level the bar is full whatever the gauge says: 30 of 30 with a gauge of 0 draws
  // 100, while 12 of 30 with 45 draws 45.
  itemTuneGauge->SetValue(static_cast<float>(level == topLevel ? kFullGauge : detail.item_tune_exp_gauge));
  ShowStars(detail.is_tune_star, detail.tune_star);
  gear::SetShown(true, itemTuneBtn);
  // At the top level the button stays in view but takes taps only if the item has tune stars.
  if (itemTuneBtn) itemTuneBtn->SetInteractable(level < topLevel || detail.is_tune_star);
}

void InformationPopUp::ShowTuning(const Equipment::ResponseDetail& detail) {
  strengthLevel->SetText(OutOf(detail.level, detail.max_level));
  // The other overload leaves this same slider on a scale of 0 to 100, so each sets its range
  // before its value.
  itemTuneGauge->SetRange(0, 1);
  Norvet::Common::PointManager::SetGauge(itemTuneGauge, TruncateToInt(detail.tune_exp_gauge), kFullGauge);
  gear::SetShown(detail.is_btn_tune, itemTuneBtn);
}

void InformationPopUp::OfferSkill(const Ref<Button>& button, bool isOffered, std::function<void()> open) {
  if (!button) return;
  // Pop-ups are filled again and again; without this, one tap would also run the actions of
  // earlier fillings.
  button->onClick.Remove(this);
  button->onClick.Add(this, std::move(open));
  gear::SetShown(isOffered, button);
}

void InformationPopUp::OfferSkill(const Ref<Button>& button, bool isOffered, void (SkillPopUp::*view)()) {
  // The skill window is looked up at the tap, not here, so skillPopUp has to be set by then.
  OfferSkill(button, isOffered, [this, view] { ((*skillPopUp).*view)(); });
}
