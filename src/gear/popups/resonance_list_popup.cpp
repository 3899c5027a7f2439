/*
 * Fills the list of an item's partners: ShowPopup makes one entry per record, gives it the record
 * with setItem and then draws it with ShowItem, which reads what setItem stored.
 */
#include "gear/popups/resonance_list_popup.h"

#include "engine/net/url.h"
#include "engine/ui/scroll_view.h"
#include "foundation/core/extensions.h"
#include "foundation/core/shell_link.h"
#include "gear/common/url_sprite_cache.h"
#include "gear/common/widgets.h"

void ResonanceItem::setItem(const Equipment::ResonanceList& partner, bool isCard) {
  partner_ = partner;
  isCard_ = isCard;
  // Adds a listener at each call, so setItem is meant to be called once per entry.
  btnMarket->onClick.Add(this, [this] {
    ShellLink::ReturnToMain("/market/list-specific/?name=" + PercentEncodeReserved(partner_.item_name));
  });
}

void ResonanceItem::ShowItem() {
  // Negated because isCard_ tells of the list's owner: a card's partners are parts, and a part's
  // are cards.
  img->sprite = gear::FetchItemPicture(partner_.image, !isCard_);
  txtItemName->SetText(partner_.item_name);
  gear::SetShown(!partner_.is_stock, btnMarket, imgCover);
}

void ResonanceListPopup::ShowPopup(bool isCard, const Records<Equipment::ResonanceList>& objResonance) {
  // Entries of the last showing would otherwise stay above the new ones.
  SceneObjectExtensions::ClearChild(contents);
  for (const auto& partner : objResonance.OrEmpty()) {
    if (!partner) continue;
    const auto entry = objResonanceItem.Instantiate(contents);
    entry->setItem(*partner, isCard);
    entry->ShowItem();
  }
  Object().SetActive(true);
  // Back to the top, since y runs from 0 at the bottom to 1.
  scrollView->SetNormalizedPosition({0, 1});
}

void ResonanceListPopup::ClosePopup() {
  SceneObjectExtensions::ClearChild(contents);
  Object().SetActive(false);
}
