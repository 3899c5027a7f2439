/*
 * Sorts the generals of a reply into the scene's fixed buttons and tracks which one is picked.
 * Each GeneralButton shows its general's portrait and progress, and a tap stores the id in the
 * list and previews the general in the grant panel. The pick stays local until
 * GeneralList::ChangeGeneral sends it. Portraits are kept in the list's cache, which all its
 * buttons share.
 */
#include "shell/generals/general_list.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/assets/image_cache.h"
#include "shell/generals/stone_api_manager.h"
#include "shell/generals/stone_grant_button.h"
#include "sound/shell_sounds.h"

namespace General {

void GeneralList::SetData(const Response::StoneGrant& reply) {
  Log::Info("Enters List");
  generalListData = reply.general_list.OrEmpty();
  // Equal show numbers keep the reply's order, and a null entry sorts as 0.
  std::ranges::stable_sort(generalListData, {}, [](const Shared<Response::GeneralChara>& general) {
    return general ? general->show_number : 0;
  });
  // With 15 generals and 12 buttons the first 12 are shown; with 5, the other buttons are left
  // untouched.
  const std::size_t shown = std::min(generalListData.size(), list.size());
  for (std::size_t i = 0; i < shown; ++i) {
    if (generalListData[i]) list[i]->SetData(generalListData[i]);
  }
}

void GeneralList::PlaySE() { SoundSE::PlayButtonSound(); }

void GeneralList::ChangeGeneral() { clsApiManager->ChangeGeneral(currentlySelectedGeneral); }

void GeneralList::Show() { Object().SetActive(true); }

void GeneralList::Hide() { Object().SetActive(false); }

// Each button compares itself with the list every frame, so a new pick needs no message to the
// button that loses it. The picked one cannot be tapped again.
void GeneralButton::OnStart() {
  EveryFrame(this, [this] {
    if (!scriptSelectCheck || !generalButton) return;
    const bool isPicked = generalId == _clsGeneralList->currentlySelectedGeneral;
    scriptSelectCheck->SetActive(isPicked);
    generalButton->SetInteractable(!isPicked);
  });
}

void GeneralButton::SetData(const Shared<Response::GeneralChara>& general) {
  Log::Info("Enters Button");
  thisGenInfo = general;
  Object().SetActive(true);
  generalId = general->general_id;
  if (general->is_select) _clsGeneralList->currentlySelectedGeneral = general->general_id;

  // 3 of 10 is under way and 10 of 10 is full. 0 of 0 would pass for full by the first test alone,
  // so the second keeps it under way.
  const bool isUnderWay =
      general->stone_num < general->need_stone || (general->stone_num == 0 && general->need_stone == 0);
  scriptStoneGauge->Object().SetActive(isUnderWay);
  scriptNumber->Object().SetActive(isUnderWay);
  maxImage->SetActive(!isUnderWay);
  if (isUnderWay) {
    scriptNumber->SetText(general->series_number_name);
    const bool hasNumbers = general->stone_num != 0 && general->need_stone != 0;
    scriptStoneGauge->SetValue(hasNumbers ? general->stone_num / general->need_stone : 0);
  }
  ShowPortrait(general->general_img);
}

void GeneralButton::ShowPortrait(const std::string& url) {
  const Ref<Image> portrait = generalButton->image;
  if (url.empty()) {
    portrait->color = colors::kWhite.WithAlpha(0);
    return;
  }
  // Undoes the transparency that an empty url may have left from an earlier fill.
  portrait->color = colors::kWhite;
  if (_clsGeneralList->HasSprite(url)) {
    portrait->sprite = _clsGeneralList->GetSprite(url);
    return;
  }
  const Sprite sprite = ImageCache::Instance()->FetchAvatarImage(ImageCache::ImageType::generalProfile, url);
  _clsGeneralList->SetSprite(url, sprite);
  portrait->sprite = sprite;
}

void GeneralButton::Select() {
  _clsGeneralList->PlaySE();
  _clsGeneralList->SelectGeneralById(generalId);
  if (thisGenInfo) popup->SetData(*thisGenInfo);
}

}  // namespace General
