/*
 * Fills the battle's item list with one button per item id and turns a press into the turn's
 * action. A press runs from OnClickAction through the button's callback to CallBackItemButton,
 * which describes the item and reports its id to BattleLink.
 */
#include "battle/presentation/item_list.h"

#include <filesystem>

#include "battle/rules/battle_link.h"
#include "engine/assets/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Only the stem of the path is kept, so "a/b/potion.png" becomes "potion", which SetItemData
// appends to its own folder.
ItemButton::Item::Item(int id, int count, std::string itemName, std::string itemDescription, std::string_view imagePath)
    : itemId(id),
      num(count),
      name(std::move(itemName)),
      description(std::move(itemDescription)),
      ImageName(std::filesystem::path(imagePath).stem()) {}

Ref<ItemButton> ItemButton::Create(const Ref<SceneObject>& parent, std::string_view resourcePath) {
  return Resources::Instantiate<ItemButton>(resourcePath, parent);
}

void ItemButton::SetItemData(const Shared<Item>& item) {
  // Without a matching sprite the button keeps the picture it had.
  if (Sprite picture = Resources::FindSprite("ItemIcon/" + item->ImageName)) image->sprite = std::move(picture);
  setData = item;
  // An item that has run out stays listed but cannot be pressed.
  button->SetInteractable(item->num > 0);
}

void ItemButton::OnClickAction() {
  if (callback && setData) callback(*setData);
}

void ItemListPresenter::SetItemData(const Records<ItemButton::Item>& items) {
  text->SetText("アイテム未選択");
  Log::Info(text->GetText());
  for (const auto& item : items) {
    if (!item) continue;
    // A new id gets an empty entry here, which the next step fills; a known id reuses its button.
    Ref<ItemButton>& button = itemButtons[item->itemId];
    if (!button) {
      button = ItemButton::Create(ListParent, ItemButton::kTemplate);
      button->callback = Guarded(this, [this](const ItemButton::Item& chosen) { CallBackItemButton(chosen); });
    }
    button->SetItemData(item);
  }
}

void ItemListPresenter::CallBackItemButton(const ItemButton::Item& item) {
  text->SetText(fmt::format("{}\n所持数 : {}\n{}", item.name, item.num, item.description));
  BattleLink::Instance()->SetActionType("I", item.itemId);
}
