#pragma once

#include <string>
#include <vector>

#include "gear/common/equipment_records.h"
#include "gear/common/tab_strip.h"

class EquipmentController;
class EquipmentTabController;
class PartButtonNode;
class PartsInitializer;

// One category tab of the equipment screen.
class Tab : public GearTab {
 public:
  Ref<EquipmentTabController> tabController;
  Ref<EquipmentController> objEquipController;
  std::string strPartsKind;  // The category's type, which the server is asked for.
  int intPositionId = 0;
  bool isEquipRemove = false;
  bool isCard = false;

  void SetData(int position, const Ref<EquipmentTabController>& controller);
  void changeEquipCategory();
};

// Turns the server's categories into the row of tabs, and knows which one is selected.
class EquipmentTabController : public Component {
 public:
  Ref<TabStrip> strip;
  std::vector<Ref<Tab>> tabs;
  Ref<PartsInitializer> partsMan;

  // Tabs beyond the categories sent are hidden, as they would offer nothing.
  void setInitEquipCategory(const std::string& selectedCategory, const Records<Equipment::Category>& categories);
  void setPartsKind(const Records<Equipment::PartsKind>& kinds);
  void ChangeSelected(const std::string& categoryType);
  Ref<Tab> getSelectCategory() const;
  Ref<PartButtonNode> getSelectPartsKind() const;

 private:
  void OnWake() override;

  Records<Equipment::Category> categories_;
};
