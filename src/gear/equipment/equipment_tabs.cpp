/*
 * Fills the row of tabs from the server's categories and turns a tap into a category request. The
 * strip reports a position, the tab there clears the others through its controller, selects itself
 * and sends its type.
 */
#include "gear/equipment/equipment_tabs.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gear/common/parts_initializer.h"
#include "gear/equipment/equipment_controller.h"

// The position must match what the strip reports, or a tap finds no tab.
void Tab::SetData(int position, const Ref<EquipmentTabController>& controller) {
  tabPosition = position;
  tabController = controller;
}

void Tab::changeEquipCategory() {
  tabController->ChangeSelected(strPartsKind);
  // ChangeSelected only clears the other tabs, so this one has to select itself.
  Select();
  objEquipController->EquipCategoryChange(strPartsKind);
}

void EquipmentTabController::OnWake() {
  // A tap highlights through the strip; the rest is this tab's.
  strip->onTabChosen.Add(this, [this](int position) {
    for (const auto& tab : tabs) {
      if (tab->tabPosition == position) tab->changeEquipCategory();
    }
  });
}

void EquipmentTabController::setInitEquipCategory(const std::string& selectedCategory,
                                                  const Records<Equipment::Category>& categories) {
  categories_ = categories;
  const auto& sent = categories.OrEmpty();
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    const auto& tab = tabs[i];
    // With three categories for five tabs, the last two are hidden; a null entry hides its tab
    // too.
    const bool hasCategory = i < sent.size() && sent[i];
    tab->Object().SetActive(hasCategory);
    if (!hasCategory) {
      // Otherwise getSelectCategory could return a hidden tab.
      tab->UnSelect();
      continue;
    }
    const auto& category = *sent[i];
    tab->strPartsKind = category.category_type;
    tab->intPositionId = category.default_position_id;
    tab->isEquipRemove = category.is_remove;
    tab->isCard = category.is_card;
    // Without a name the label keeps its present text.
    if (!category.category_name.empty()) tab->tab->label->SetText(category.category_name);
    category.category_type == selectedCategory ? tab->Select() : tab->UnSelect();
  }
}

void EquipmentTabController::setPartsKind(const Records<Equipment::PartsKind>& kinds) {
  partsMan->createPartsKindBtn(kinds);
}

void EquipmentTabController::ChangeSelected(const std::string& categoryType) {
  for (const auto& tab : tabs) {
    if (tab->strPartsKind != categoryType) tab->UnSelect();
  }
}

// The first selected tab, or null when none is.
Ref<Tab> EquipmentTabController::getSelectCategory() const {
  for (const auto& tab : tabs) {
    if (tab->isSelect) return tab;
  }
  return nullptr;
}

Ref<PartButtonNode> EquipmentTabController::getSelectPartsKind() const { return partsMan->getSelectPartsKind(); }
