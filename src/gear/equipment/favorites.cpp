/*
 * Fills the favourites pop-ups from the server's replies and passes what the player taps to the
 * equipment controller. The list makes one tab per slot, a tab asks for its details, and the
 * details lead on to overwriting, wearing, marking or renaming that loadout. Tapping changes no
 * mark or shown name by itself: both are updated in UpdateTabsList and UpdateFavoriteName, which
 * find the slot by its id among the tabs of the page on show.
 */
#include "gear/equipment/favorites.h"

#include "engine/ui/input_field.h"
#include "foundation/assets/image_cache.h"
#include "foundation/core/extensions.h"
#include "foundation/net/call_back_popup_controller.h"
#include "gear/common/out_game_icon_pool.h"
#include "gear/common/widgets.h"
#include "gear/equipment/equipment_controller.h"

using gear::SetShown;
using ImageType = ImageCache::ImageType;

// Number 3 without a name gives "お気に入り3".
std::string FavoriteTitle(const std::string& name, int favoriteId) {
  return name.empty() ? fmt::format("お気に入り{}", favoriteId) : name;
}

// --- A slot

void FavoriteDisplayTab::OnWake() {
  checkGroupBattleFavoriteButton->onClick.Add(this, &FavoriteDisplayTab::CheckGroupBattleFavorite);
  // The tick follows the flag, so code that marks a slot only has to set IsGroupBattleFavorite.
  Watch(
      this, [this] { return IsGroupBattleFavorite; },
      [this](bool marked) { SetShown(marked, checkGroupBattleFavoriteImage); });
  // A slot counts as filled once either job icon is on. setJobId turns one on at once, while the
  // avatar may still be loading, so the caption and the check mark don't wait for a picture.
  Watch(
      this, [this] { return userJob->Object().IsActiveSelf() || cardJob->Object().IsActiveSelf(); },
      [this](bool isRegistered) {
        checkGroupBattleFavoriteObj->SetActive(isRegistered);
        // A loadout whose picture has not come, or never will, is still no empty slot.
        if (emptyNote) emptyNote->SetActive(!isRegistered);
        registeredButtonText->SetText(std::string(isRegistered ? REGISTERED_FAVORITE : UNREGISTERED_FAVORITE));
      });
}

void FavoriteDisplayTab::setAvatar(const std::string& url) {
  // The picture may come after the call, and ShowFavoritePopup destroys all slots at each redraw,
  // hence the Guarded callback.
  avatarThumb->sprite = ImageCache::Instance()->FetchAvatarImage(ImageType::profile, url, Guarded(this, [this] {
                                                                   if (!avatarThumb)
                                                                     avatarThumb =
                                                                         box->FindChild("Avatar")->Get<Image>();
                                                                   SetShown(true, avatarThumb);
                                                                 }));
}

void FavoriteDisplayTab::setJobId(int jobId) {
  userJob->sprite = OutGameIconPool::Instance()->GetEquipmentJobIconSprite(jobId);
  SetShown(true, userJob);
}

void FavoriteDisplayTab::setCardJobId(int jobId) {
  cardJob->sprite = OutGameIconPool::Instance()->GetEquipmentJobIconSprite(jobId);
  SetShown(true, cardJob);
}

// An empty url means that the loadout has no card: the blank picture is shown and the job icon
// hidden. Call it after setCardJobId, which would otherwise turn the icon on again.
void FavoriteDisplayTab::setCard(const std::string& url) {
  if (url.empty()) {
    SetShown(false, cardJob);
    cardImage->sprite = fudanashi;
    return SetShown(true, cardImage);
  }
  cardImage->sprite = ImageCache::Instance()->FetchAvatarImage(ImageType::card, url,
                                                               Guarded(this, [this] { SetShown(true, cardImage); }));
}

void FavoriteDisplayTab::SetFavoriteName(const std::string& favoriteName, const std::string& favoriteId) {
  if (!favoriteNameText) return;
  favoriteNameText->SetText(favoriteName.empty() ? "お気に入り" + favoriteId : favoriteName);
}

// Gives the text on display, so a nameless favourite passes on its numbered title, such as
// "お気に入り3", and not an empty name.
std::string FavoriteDisplayTab::ShownName() const { return favoriteNameText ? favoriteNameText->GetText() : ""; }

void FavoriteDisplayTab::ShowFavoriteDetailPopup() {
  // The mark and the name go along because FavoriteDetailPopup::Show takes them as separate
  // arguments and doesn't read them from its reply.
  objEquipController->FavoriteDetail(intFavoriteId, IsGroupBattleFavorite, ShownName());
}

void FavoriteDisplayTab::CheckGroupBattleFavorite() {
  // Hands over the mark as it stands now, not the one wanted.
  objEquipController->FavoriteGroupBattle(intFavoriteId, IsGroupBattleFavorite);
}

// --- The list

void FavoriteDisplayPopUp::OnWake() { closeButton->onClick.Add(this, &FavoriteDisplayPopUp::Hide); }

void FavoriteDisplayPopUp::FavoriteList() { objEquipController->FavoriteList(showPage); }

void FavoriteDisplayPopUp::ShowPage(int page) {
  // Asking for the page on show sends nothing. The list button calls FavoriteList directly, so
  // reopening the list does ask again.
  if (page == showPage) return;
  showPage = page;
  FavoriteList();
}

void FavoriteDisplayPopUp::ShowFavoritePopup(const Records<Equipment::Favorite>& objFavorite) {
  // The references are dropped together with the objects they point to, so TabOf can't find a slot
  // of the previous page.
  tabs.clear();
  Extensions::DestroyChildren(tabsContentTransform, true);
  for (const auto& slot : objFavorite.OrEmpty()) {
    if (!slot) continue;
    const auto tab = objFavoriteDisplayTab.Instantiate(tabsContentTransform, [&](FavoriteDisplayTab& copy) {
      copy.intFavoriteId = slot->favorite_id;
      copy.SetFavoriteName(slot->favorite_name, std::to_string(slot->favorite_id));
      // An empty slot stops here with its id and its numbered name; its job icons stay hidden,
      // which is how OnWake's watch tells that it is empty.
      if (!slot->is_exists) return;
      copy.setAvatar(slot->avatar_url);
      copy.setJobId(slot->job_id);
      copy.setCardJobId(slot->card_job_id);
      copy.setCard(slot->card_url);
      copy.IsGroupBattleFavorite = slot->is_group_battle_favorite;
    });
    tabs.push_back(tab);
  }
  if (pageLabel) pageLabel->SetText(fmt::format("{}/{}", showPage, pageCount));
  Object().SetActive(true);
}

void FavoriteDisplayPopUp::Hide() { Object().SetActive(false); }

// Null when the favourite isn't on the page on show; both updates below then do nothing, not even
// show their message.
Ref<FavoriteDisplayTab> FavoriteDisplayPopUp::TabOf(int favoriteId) const {
  for (const auto& tab : tabs) {
    if (tab && tab->intFavoriteId == favoriteId) return tab;
  }
  return nullptr;
}

void FavoriteDisplayPopUp::UpdateTabsList(const Equipment::GroupBattleFavorite& groupBattleFavorite) {
  const auto tab = TabOf(groupBattleFavorite.favorite_id);
  if (!tab) return;
  // Any update_type other than "add" counts as a removal.
  tab->IsGroupBattleFavorite = groupBattleFavorite.update_type == FavoriteDisplayTab::ADD_GROUP_BATTLE_FAVORITE;
  callBackPopupController->Show(tab->IsGroupBattleFavorite ? "合戦用に登録しました" : "合戦用から解除しました");
  // Setting the flag is enough, as the detail pop-up watches it and changes its button's caption.
  if (objFavoriteDetailPopup) objFavoriteDetailPopup->IsGroupBattleFavorite = tab->IsGroupBattleFavorite;
}

void FavoriteDisplayPopUp::UpdateFavoriteName(int favoriteId, const std::string& favoriteName) {
  const auto tab = TabOf(favoriteId);
  if (!tab) return;
  tab->SetFavoriteName(favoriteName, std::to_string(favoriteId));
  if (objFavoriteDetailPopup) objFavoriteDetailPopup->TitleText->SetText(FavoriteTitle(favoriteName, favoriteId));
  callBackPopupController->Show("お気に入り登録名を変更しました");
}

// --- A saved loadout

void FavoriteDetailPopup::OnWake() {
  // The caption names what a tap will do, not the present state: a marked favourite offers
  // removal.
  Watch(
      this, [this] { return IsGroupBattleFavorite; },
      [this](bool marked) {
        if (!groupBattleFavoriteButtonText) return;
        groupBattleFavoriteButtonText->SetText(
            std::string(marked ? GROUP_BATTLE_FAVORITE_DELETE_BUTTON_TEXT : GROUP_BATTLE_FAVORITE_ADD_BUTTON_TEXT));
      });
}

void FavoriteDetailPopup::Show(const Equipment::ResponseFavoriteDetail& objFavoriteDetail, bool isGroupBattleFavorite,
                               const std::string& favoriteName) {
  // The id is kept because each button of this pop-up sends it, and FavoriteReName too.
  IsGroupBattleFavorite = isGroupBattleFavorite;
  intFavoriteId = objFavoriteDetail.favorite_id;
  TitleText->SetText(FavoriteTitle(favoriteName, intFavoriteId));

  const auto& status = gear::OrBlank(objFavoriteDetail.status);
  attack->SetText(std::to_string(status.attack));
  defense->SetText(std::to_string(status.defense));
  speed->SetText(std::to_string(status.speed));
  emotion->SetText(std::to_string(status.emotion));
  cost->SetText(fmt::format("{}/{}", status.cost, status.max_cost));
  costCard->SetText(fmt::format("{}/{}", status.cost_card, status.max_cost_card));

  auto& images = *ImageCache::Instance();
  avatar->sprite = images.FetchAvatarImage(ImageType::background, objFavoriteDetail.avatar_url);
  bg->sprite = images.FetchAvatarImage(ImageType::background, objFavoriteDetail.bg_url);
  // The same images serve every loadout, so one without a frame must clear the sprite, or the
  // frame of the loadout shown before would stay.
  frame->sprite = objFavoriteDetail.frame_url.empty()
                      ? Sprite()
                      : images.FetchAvatarImage(ImageType::background, objFavoriteDetail.frame_url);

  // The row still holds the cards of the loadout shown last.
  Extensions::DestroyChildren(CardDisplay, true);
  for (const auto& card : objFavoriteDetail.card.OrEmpty()) {
    if (!card) continue;
    // An owned item id of 0 or less is a card slot with nothing in it; it still gets a blank tile,
    // so the cards after it keep their places.
    if (card->owned_item_id <= 0) {
      NotCard.Instantiate(CardDisplay);
      continue;
    }
    // The card's image is relative to the reply's resource_url: "r/" and "a.png" give "r/a.png".
    const auto url = objFavoriteDetail.resource_url + card->image;
    const auto copy = Card.Instantiate(CardDisplay);
    copy->FindChild("Picture")->Get<Image>()->sprite = images.FetchAvatarImage(ImageType::card, url);
  }
  SetShown(true, CardDisplay, avatar, bg);
  Object().SetActive(true);
}

// Overwrites this slot by the same controller call that FavoriteRegistPopup uses for an empty one.
void FavoriteDetailPopup::btnFavoriteRegist() { objEquipmentCtl->FavoriteRegist(intFavoriteId); }

void FavoriteDetailPopup::btnFavoriteChange() { objEquipmentCtl->FavoriteChange(intFavoriteId); }

void FavoriteDetailPopup::btnFavoriteGroupBattle() {
  objEquipmentCtl->FavoriteGroupBattle(intFavoriteId, IsGroupBattleFavorite);
}

void FavoriteDetailPopup::btnFavoriteReName() {
  if (favoriteReNamePopup) favoriteReNamePopup->Show();
}

void FavoriteDetailPopup::FavoriteReName(const std::string& name) {
  objEquipmentCtl->FavoriteReName(intFavoriteId, name);
}

// --- Saving and naming

void FavoriteRegistPopup::ShowPopup(int favoriteId) {
  intFavoriteId = favoriteId;
  // The title is the plain number, as no name is passed in.
  txtTitle->SetText(fmt::format("お気に入り{}", favoriteId));
  Object().SetActive(true);
}

void FavoriteRegistPopup::clickBtnRegist() { objEquipController->FavoriteRegist(intFavoriteId); }

void FavoriteReNamePopup::Show() { Object().SetActive(true); }

void FavoriteReNamePopup::ReName() {
  // The name is sent as typed, even when empty, and the pop-up closes without waiting for the
  // answer. The text stays in the field, whereas Close clears it.
  if (inputField) favoriteDetailPopup->FavoriteReName(inputField->GetText());
  Object().SetActive(false);
}

void FavoriteReNamePopup::Close() {
  if (inputField) inputField->SetText("");
  Object().SetActive(false);
}
