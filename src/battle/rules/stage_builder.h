#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "battle/rules/panel.h"

class GridlineDrawer;
class StageUI;

// Panels by id, in the order in which they were entered.
class PanelRegistry {
 public:
  using Entry = std::pair<int, Ref<Panel>>;

  // Empty for an unknown id.
  Ref<Panel> Find(int id) const;
  // The first entry whose panel lies on that cell, or null.
  Entry* At(int x, int y);
  // An id that is taken keeps its panel.
  void Add(int id, const Ref<Panel>& panel);

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

// The grid of the battle: builds it from the map record, finds its cells, and says where they lie in the world.
// Columns run to the right and rows towards the camera.
class StageBuilder : public Component {
 public:
  static constexpr const char* SHINDEN_BREAK_OBJECT = "shidenobjectbreak";

  static Ref<StageBuilder> Instance() { return instance; }
  // 10 until a map is built.
  static int Width();
  static int Height();

  Vec2 panelSpacing{1};
  Ref<SceneObject> visibleRoot;  // Holds the cells and what stands on them; hidden until the stage is revealed.
  Ref<SceneObject> defaultBackground;
  Ref<SceneObject> secondBackdrop;  // Hidden until the stage is revealed.
  Ref<StageUI> stageUi;
  Ref<GridlineDrawer> gridlineDrawer;

  bool isInit = false;
  Shared<Master::Map> masterMap;
  PanelRegistry PanelsById;
  std::vector<Ref<GateController>> gatesTutorial;  // Every castle built, those that a larger one replaced too.

  // Both build the grid at once; a second map is ignored.
  void SetMapData(Shared<Master::Map> mapData);
  Sequence IESetMapData(Shared<Master::Map> mapData);
  void SetBackground(const std::string& assetName);
  // Shows the grid and the second backdrop.
  void Reveal();

  // Replaces the cell that the record names.
  void ChangeMapMass(const Shared<Master::Panels>& panel);
  void SetOversize();

  // Empty outside the grid.
  Ref<Panel> GetPanel(int x, int y, int offsetX = 0, int offsetY = 0) const;
  Ref<Panel> GetPanel(Position pos) const { return GetPanel(pos.x, pos.y); }
  PanelList GetPanels(Position source, const std::vector<Position>& range) const;
  // Registered cells only.
  Ref<Panel> GetPanelByCoordinates(int x, int y);

  Vec3 GetPositionFor(float x, float z, float y = 0) const;
  Vec3 GetPositionFor(int x, int z, int y = 0) const;
  Vec3 GetAdjustedPositionForFloatable(int x, int y, bool isFloatable, bool isEagle, int eagleJumpBuffer) const;
  // The first and the last cell; both are empty while there is no grid.
  std::array<Ref<SceneObject>, 2> MapBounds() const;

  Ref<GateController> GetBlueGate() const { return GateOf(1); }
  Ref<GateController> GetRedGate() const { return GateOf(2); }

 private:
  void OnWake() override;

  void BuildCells();
  Ref<Panel> PlacePanel(int x, int y, const Shared<Master::Panels>& info);
  Ref<Panel> ReplacePanel(const Shared<Master::Panels>& info);
  void ChangeCell(const Shared<Master::Panels>& info);
  void ClaimBlock(Panel& owner);
  Ref<GateController> GateOf(int groupId) const;

  static inline Ref<StageBuilder> instance;
  std::vector<PanelList> map;  // By [x][y].
  Shared<Master::Panels> panel_default;
  int breakOffset = 1000;  // The next id for a changed cell that had none.
  bool init = false;
};
