/*
 * Builds the battle grid from a map record, replaces single cells during play and answers lookups
 * by cell, id and group. A panel is held in the column grid, the id registry and the UI's panel
 * list, and a replacement has to update them together. The grid size is set before anything is
 * drawn or placed, because the loops run over it. Later changes enter through ChangeMapMass, which
 * checks the cell, swaps the panel and then looks for oversize blocks again.
 */
#include "battle/rules/stage_builder.h"

#include <algorithm>

#include "battle/presentation/field_pieces.h"
#include "battle/presentation/stage_ui.h"
#include "battle/presentation/vexa_main_cam.h"
#include "battle/rules/gate_controller.h"
#include "engine/assets/bundle.h"
#include "engine/base/random.h"
#include "engine/text/strings.h"
#include "foundation/assets/asset_bundle_master.h"
#include "foundation/assets/asset_bundle_pool.h"
#include "foundation/core/widgets/re_apply_shaders.h"

namespace {

constexpr const char* kPlainCode = Panel::kPlainCode;
constexpr Vec3 kFloatingOffset{0, 1, -1};  // On top of an obstacle, and in front of it.
constexpr float kSmallestBreak = 0.2f;
constexpr float kLargestBreak = 0.7f;

struct GridSize {
  int width = 10;
  int height = 10;
};
// Kept outside the class because Width and Height are static and can be asked without an instance.
RunState<GridSize> gridSize;

// Null for an id without a record, which makes BuildCells fall back on the default panel. If
// records share an id, the first one wins.
Shared<Master::Panels> RecordOf(const Master::Map& map, int id) {
  for (const auto& record : map.panels.OrEmpty()) {
    if (record && record->id == static_cast<float>(id)) return record;
  }
  return nullptr;
}

int HighestId(const Master::Map& map) {
  int highest = 0;
  for (const auto& record : map.panels.OrEmpty()) {
    if (record) highest = std::max(highest, static_cast<int>(record->id));
  }
  return highest;
}

// The new scale is uniform and comes from x alone: an x scale of 2 and a draw of 0.5 give 1 on all
// three axes.
void PlayBreakEffect(Panel& panel) {
  const auto effect = panel.ShowEffect(StageBuilder::SHINDEN_BREAK_OBJECT);
  if (!effect) return;
  effect->SetLocalPosition(Vec3(0));
  effect->SetLocalScale(Vec3(effect->LocalScale().x * Random::Range(kSmallestBreak, kLargestBreak)));
}

}  // namespace

Ref<Panel> PanelRegistry::Find(int id) const {
  const auto entry = std::ranges::find(entries_, id, &Entry::first);
  return entry == entries_.end() ? nullptr : entry->second;
}

// The pointer leads into the vector, so an Add may invalidate it. Use it before anything else is
// registered.
PanelRegistry::Entry* PanelRegistry::At(int x, int y) {
  const auto entry = std::ranges::find_if(
      entries_, [=](const Entry& each) { return each.second && each.second->x == x && each.second->y == y; });
  return entry == entries_.end() ? nullptr : &*entry;
}

void PanelRegistry::Add(int id, const Ref<Panel>& panel) {
  if (!Find(id)) entries_.emplace_back(id, panel);
}

int StageBuilder::Width() { return gridSize->width; }
int StageBuilder::Height() { return gridSize->height; }

void StageBuilder::OnWake() {
  instance = this;
  secondBackdrop->SetActive(false);
  panel_default = Master::Panels{
      .width = 1, .height = 1, .code = kPlainCode, .name = "通常マス", .typeName = kPlainCode, .typeCode = kPlainCode};
  if (!stageUi) stageUi = Object().Get<StageUI>();
}

void StageBuilder::SetMapData(Shared<Master::Map> mapData) { Run(IESetMapData(std::move(mapData))); }

Sequence StageBuilder::IESetMapData(Shared<Master::Map> mapData) {
  // The flag is set before any work, so a second call is turned away even while the first build is
  // not finished.
  if (std::exchange(init, true)) {
    Log::Warning("Attempted to reload map data. Ignored");
    co_return;
  }
  Contained([&] { SetBackground(mapData->backgroundUrl); });
  // BuildCells reads the records and ids through this member. The number of id columns becomes the
  // width, and the length of the first column becomes the height of all of them.
  masterMap = mapData;
  *gridSize = {mapData->panelIds.Length(), mapData->panelIds[0].Length()};
  gridlineDrawer->DrawGridlines(Width(), Height());
  BuildCells();
  VexaMainCam::Instance()->ReturnToDefault();
  // Runs after all cells are placed, since an oversize panel claims neighbours that must already
  // exist.
  SetOversize();
  isInit = true;
}

void StageBuilder::BuildCells() {
  int lastDefaultId = HighestId(*masterMap);
  map.assign(Width(), PanelList(Height()));
  for (int x = 0; x < Width(); ++x) {
    const std::vector<int>& ids = masterMap->panelIds[x].OrEmpty();
    for (int y = 0; y < Height(); ++y) {
      // A column shorter than the first one gets default panels for its missing rows.
      const auto record = y < std::ssize(ids) ? RecordOf(*masterMap, ids[y]) : nullptr;
      const auto panel = PlacePanel(x, y, record ? record : panel_default);
      if (const auto gate = panel->Gate()) gatesTutorial.push_back(gate);
      // Default cells are numbered on from the highest record id: with 40 as the highest, they get
      // 41, 42 and so on. Where two cells share a record id, only the first is registered.
      PanelsById.Add(record ? ids[y] : ++lastDefaultId, panel);
    }
  }
}

Ref<Panel> StageBuilder::PlacePanel(int x, int y, const Shared<Master::Panels>& info) {
  const auto panel = Panel::Create(x, y, info);
  map.at(x).at(y) = panel;
  stageUi->AllPanelList.push_back(panel);
  panel->Object().SetParent(visibleRoot, Keep::World);
  return panel;
}

void StageBuilder::SetBackground(const std::string& assetName) {
  // The bundle is looked up by the lower-case name, but the template inside it by the name as
  // given.
  const auto entry = Response::AssetBundleMaster::GetAssetBundleByName(ToLower(assetName));
  const auto bundle = entry ? AssetBundlePool::Instance()->GetAssetBundle(entry->asset_id) : nullptr;
  if (!bundle) return;
  const auto background = bundle->FindTemplate(assetName);
  if (background) {
    ReApplyShaders::ApplyOn(background.Instantiate());
  } else {
    Log::Error("StageBuilder Failed to load background graphic!");
    Log::Info("background name: {}", entry->asset);
  }
  defaultBackground->SetActive(!background);
}

void StageBuilder::Reveal() {
  visibleRoot->SetActive(true);
  secondBackdrop->SetActive(true);
}

void StageBuilder::ChangeMapMass(const Shared<Master::Panels>& panel) {
  // ReplacePanel uses the old panel without a check, so a cell outside the grid has to be stopped
  // here.
  if (!GetPanel(panel->x, panel->y)) {
    Log::Error("Cannot change the cell {}, {}: it lies outside the grid", panel->x, panel->y);
    return;
  }
  ChangeCell(panel);
  stageUi->PanelAnimaionAllReset();
  SetOversize();
}

void StageBuilder::ChangeCell(const Shared<Master::Panels>& info) {
  const bool turnsPlain = info->typeCode == kPlainCode;
  PanelRegistry::Entry* entry = PanelsById.At(info->x, info->y);
  // Null for a cell that was not registered, such as the second of two with the same id. Its new
  // panel is then entered under the next number, from 1000 up.
  if (!entry) {
    const auto panel = ReplacePanel(info);
    if (turnsPlain) PlayBreakEffect(*panel);
    PanelsById.Add(breakOffset++, panel);
    return;
  }
  const auto old = entry->second;
  old->Object().SetActive(false);
  // A gate's cell is hidden but not replaced: the old panel stays in the grid, the registry and
  // the UI list.
  if (old->Gate()) return;
  // Read before Clear and the replacement, while the old panel still tells whether an obstacle
  // stood there.
  const bool breaks = old->obstacleObj && turnsPlain;
  old->Clear();
  // Written through the entry, so the new panel takes over the old id.
  entry->second = ReplacePanel(info);
  if (breaks) PlayBreakEffect(*entry->second);
}

Ref<Panel> StageBuilder::ReplacePanel(const Shared<Master::Panels>& info) {
  const auto old = GetPanel(info->x, info->y);
  // Taken off the UI list before it is destroyed, so that the list keeps no dead panel. PlacePanel
  // then appends the new one at the end and overwrites the grid slot.
  std::erase(stageUi->AllPanelList, old);
  old->Object().Destroy();
  return PlacePanel(info->x, info->y, info);
}

void StageBuilder::SetOversize() {
  for (const auto& column : map) {
    for (const auto& panel : column) {
      const bool oversize = panel->panelInfo->width >= 2 || panel->panelInfo->height >= 2;
      if (oversize && !panel->oversizeParent) ClaimBlock(*panel);
    }
  }
}

// A 2 by 2 owner at (3, 4) covers (4, 4), (3, 5) and (4, 5) besides its own cell. Cells beyond the
// edge come back null and are skipped.
void StageBuilder::ClaimBlock(Panel& owner) {
  const int width = owner.panelInfo->width;
  const int height = owner.panelInfo->height;
  for (int dx = 0; dx < std::min(width, Width()); ++dx) {
    for (int dy = 0; dy < std::min(height, Height()); ++dy) {
      const auto covered = GetPanel(owner.x, owner.y, dx, dy);
      if (covered && covered.Get() != &owner) covered->SetOversize(owner);
    }
  }
  owner.SetOversizeParent(width, height);
}

Ref<Panel> StageBuilder::GetPanel(int x, int y, int offsetX, int offsetY) const {
  const int column = x + offsetX;
  const int row = y + offsetY;
  // The column is checked first because the row check indexes with it. Before a map is built the
  // grid has no columns, so each lookup gives null.
  if (column < 0 || column >= std::ssize(map) || row < 0 || row >= std::ssize(map[column])) return nullptr;
  return map[column][row];
}

// The range holds offsets from the source. Those outside the grid are dropped, so the result can
// be shorter than the range and its indexes need not match.
PanelList StageBuilder::GetPanels(Position source, const std::vector<Position>& range) const {
  PanelList panels;
  for (const Position offset : range) {
    if (const auto panel = GetPanel(source + offset)) panels.push_back(panel);
  }
  return panels;
}

Ref<Panel> StageBuilder::GetPanelByCoordinates(int x, int y) {
  const auto* entry = PanelsById.At(x, y);
  return entry ? entry->second : nullptr;
}

Vec3 StageBuilder::GetPositionFor(float x, float z, float y) const {
  return {panelSpacing.x * x, y, -panelSpacing.y * z};
}

Vec3 StageBuilder::GetPositionFor(int x, int z, int y) const {
  return GetPositionFor(static_cast<float>(x), static_cast<float>(z), static_cast<float>(y));
}

// The two lifts add up: with a spacing of 1, a floatable eagle with a buffer of 2 over an obstacle
// at (2, 3) goes from (2, 2, -3) to (2, 3, -4).
Vec3 StageBuilder::GetAdjustedPositionForFloatable(int x, int y, bool isFloatable, bool isEagle,
                                                   int eagleJumpBuffer) const {
  const Vec3 position = GetPositionFor(x, y, isEagle ? eagleJumpBuffer : 0);
  const auto panel = GetPanel(x, y);
  return isFloatable && panel && panel->panelInfo->isCollision ? position + kFloatingOffset : position;
}

std::array<Ref<SceneObject>, 2> StageBuilder::MapBounds() const {
  if (!GetPanel(0, 0)) return {};
  return {map.front().front()->Object(), map.back().back()->Object()};
}

// Inactive gates are passed over, because the list also keeps the ones that were replaced.
Ref<GateController> StageBuilder::GateOf(int groupId) const {
  const auto gate = std::ranges::find_if(gatesTutorial, [groupId](const Ref<GateController>& each) {
    return each && each->groupId == groupId && each->Object().IsActiveSelf();
  });
  return gate == gatesTutorial.end() ? nullptr : *gate;
}
