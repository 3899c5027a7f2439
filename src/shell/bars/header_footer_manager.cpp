/*
 * Switches between an older and a renewed pair of header and footer as records arrive, and reports
 * the heights they take up. DisplayByIntent stores the record and its text, then setCommon hides
 * what must go and queues the chosen pair. The next OnUpdate shows that pair according to the
 * record's flags and refreshes it. Heights come from the stored flags and the rectangles' anchors.
 */
#include "shell/bars/header_footer_manager.h"

#include "engine/runtime.h"
#include "foundation/config/settings.h"
#include "foundation/records/web_api_result.h"
#include "platform/preferences.h"
#include "shell/bars/footer.h"
#include "shell/bars/level_milestones.h"
#include "shell/bars/new_header.h"
#include "shell/bars/renewal_footer.h"
#include "shell/bars/renewal_header.h"

namespace {

constexpr std::string_view kIsNewUI = "IsNewUI";

float VerticalSpan(const SceneObject& rect) {
  const AnchoredRect& anchors = rect.Anchoring();
  return anchors.anchorMax.y - anchors.anchorMin.y;
}

}  // namespace

void HeaderFooterManager::OnWake() {
  HideAll();
  SetIsNewUI();
}

// headerInfo must not be null, as its fields are read at once. The record and the text are stored
// before setCommon, which reads the record now, while ShowChosen needs both at the next update.
void HeaderFooterManager::DisplayByIntent(Shared<NetworkData::HeaderInfo> headerInfo, std::string info) {
  HeaderInfo() = headerInfo;
  updatedInfo = std::move(info);
  Settings::CheckGoToTop(headerInfo->asset_version, headerInfo->must_update_version);
  mustReloadOnForeground = headerInfo->reload_display;
  isHeaderOn = headerInfo->header_display;
  isFooterOn = headerInfo->footer_display;
  bars::ReportLevelMilestones(headerInfo->level);
  setCommon();
}

void HeaderFooterManager::setCommon() {
  if (!HeaderInfo()) return;
  const Pair chosen = HeaderInfo()->is_ui_change ? Pair::Renewal : Pair::Older;
  // When the renewed pair is chosen it is not hidden first, so it stays as it is until the update.
  if (chosen == Pair::Older) HideAllNew();
  // Hiding the older header ends its recoveries; the refresh starts them again from the new values.
  HideAllOld();
  pendingSwitches_.push_back(chosen);
}

void HeaderFooterManager::OnUpdate() {
  // The exchange empties the queue before the loop, so a switch requested while a pair is being
  // shown waits for the next update and does not disturb the iteration.
  for (const Pair pair : std::exchange(pendingSwitches_, {})) ShowChosen(pair);
}

// The flags are read now, so a record that came in since the switch is the one shown.
void HeaderFooterManager::ShowChosen(Pair pair) {
  if (!HeaderInfo()) return;
  const NetworkData::HeaderInfo& record = *HeaderInfo();
  if (pair == Pair::Renewal) {
    ChangeObject(_newHeader->Object(), record.header_display);
    ChangeObject(_newFooter->Object(), record.footer_display);
  } else {
    ChangeObject(_oldHeader->Object(), record.header_display);
    ChangeObject(_oldFooter->Object(), record.footer_display);
  }
  // The renewed bars are refreshed whichever pair was chosen; the older header gets its text only
  // with its own pair, after it has been made active or inactive.
  _newHeader->SetHeader();
  _newFooter->SetFooter();
  if (pair == Pair::Older) _oldHeader->SetDisplaySettingInfo(updatedInfo);
}

// Both headers get the value, so it is in place whichever of them is shown.
void HeaderFooterManager::SetKoban(int koban) {
  _newHeader->SetKoban(koban);
  _oldHeader->SetKoban(koban);
}

float HeaderFooterManager::GetHeaderHeight() { return HeightOf(isHeaderOn, newHeaderRect, oldHeaderRect); }

float HeaderFooterManager::GetFooterHeight() { return HeightOf(isFooterOn, newFooterRect, oldFooterRect); }

// A bar that is off takes no room. Otherwise anchors from 0.92 to 1 on a screen of 2000 give 160.
// The stored preference is read again on each call and picks the rectangle, whereas setCommon
// chooses by the record.
float HeaderFooterManager::HeightOf(bool isOn, const Ref<SceneObject>& newRect, const Ref<SceneObject>& oldRect) {
  SetIsNewUI();
  if (!isOn) return 0;
  return VerticalSpan(isNewUI ? *newRect : *oldRect) * ScreenSize().y;
}

void HeaderFooterManager::SetIsNewUI() {
  // Without a stored value isNewUI keeps what it had; any value but "on" turns it off.
  if (Prefs().HasKey(kIsNewUI)) isNewUI = Prefs().GetString(kIsNewUI) == "on";
}

void HeaderFooterManager::ChangeObject(SceneObject& object, bool isShow) {
  // Skips the call when the object is already in the wanted state.
  if (object.IsActiveSelf() != isShow) object.SetActive(isShow);
}

void HeaderFooterManager::HideAll() {
  HideAllOld();
  HideAllNew();
}
// Shows both pairs, whatever the record's flags say.
void HeaderFooterManager::ShowAll() {
  ShowAllOld();
  ShowAllNew();
}
void HeaderFooterManager::HideAllOld() {
  HideOldHeader();
  HideOldFooter();
}
void HeaderFooterManager::ShowAllOld() {
  ShowOldHeader();
  ShowOldFooter();
}
void HeaderFooterManager::HideAllNew() {
  HideNewHeader();
  HideNewFooter();
}
void HeaderFooterManager::ShowAllNew() {
  ShowNewHeader();
  ShowNewFooter();
}
// These switches leave isHeaderOn and isFooterOn alone, so hiding a bar here does not change the
// height reported for it.
void HeaderFooterManager::HideOldHeader() { ChangeObject(_oldHeader->Object(), false); }
void HeaderFooterManager::ShowOldHeader() { ChangeObject(_oldHeader->Object(), true); }
void HeaderFooterManager::HideOldFooter() { ChangeObject(_oldFooter->Object(), false); }
void HeaderFooterManager::ShowOldFooter() { ChangeObject(_oldFooter->Object(), true); }
void HeaderFooterManager::HideNewHeader() { ChangeObject(_newHeader->Object(), false); }
void HeaderFooterManager::ShowNewHeader() { ChangeObject(_newHeader->Object(), true); }
void HeaderFooterManager::HideNewFooter() { ChangeObject(_newFooter->Object(), false); }
void HeaderFooterManager::ShowNewFooter() { ChangeObject(_newFooter->Object(), true); }
