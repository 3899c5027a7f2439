#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/prelude.h"
#include "foundation/records/absent.h"

// One item of the battle's item list.
class ItemButton : public Component {
 public:
  static constexpr const char* kTemplate = "Templates/ItemButton";

  // An item that the user holds.
  struct Item {
    Item(int id, int count, std::string itemName, std::string itemDescription, std::string_view imagePath);

    int itemId;
    int num;
    std::string name;
    std::string description;
    std::string ImageName;  // Without folder and extension.
  };

  static Ref<ItemButton> Create(const Ref<SceneObject>& parent, std::string_view resourcePath);

  Shared<Item> setData;
  Ref<Button> button;
  Ref<Image> image;
  std::function<void(const Item&)> callback;

  void SetItemData(const Shared<Item>& item);
  void OnClickAction();
};

// The items that the user may choose as a turn's action. It is empty until someone fills it.
class ItemListPresenter : public Component {
 public:
  Ref<SceneObject> ListParent;
  Ref<Text> text;

  // Buttons of items that are not named stay as they are.
  void SetItemData(const Records<ItemButton::Item>& items);
  void CallBackItemButton(const ItemButton::Item& item);

 private:
  std::map<int, Ref<ItemButton>> itemButtons;
};
