#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "foundation/records/master.h"

class GateController;
class ObstaclePresenter;
class PlayerModel;

// One cell of the grid.
class Panel : public Component {
 public:
  // The template's path, and the layer on which taps find it.
  static constexpr const char* kName = "Panel";
  // Of a cell with nothing on it.
  static constexpr const char* kPlainCode = "square_normal";

  static Ref<Panel> Create(int x, int y, Shared<Master::Panels> panelInfo);

  int x = 0;
  int y = 0;
  Shared<Master::Panels> panelInfo;
  bool obstacle = false;  // It blocks movement.
  Ref<ObstaclePresenter> obstacleObj;
  Ref<Panel> oversizeParent;  // The panel whose larger object covers this cell.
  Ref<SpriteRenderer> tileRenderer;
  Ref<Animator> tileAnimation;

  void Init(int column, int row, Shared<Master::Panels> info);
  void CreateObstacle();
  // The castle that stands here, if one does.
  Ref<GateController> Gate() const;
  void Clear();
  void SetOversize(const Ref<Panel>& parent);
  // Centres the object on the front row of a block of that size.
  void SetOversizeParent(int xLength, int yLength);

  Ref<SceneObject> ShowEffect(const std::string& effectName);
  // What the ground does to someone who arrives after `delay` seconds.
  void ShowStepEffect(float delay, const Ref<PlayerModel>& playerModel);
  void ResetPanelAnimation();

 private:
  void OnWake() override;
};

// The cells of a range. An empty list stands for an absent one too: both draw and frame nothing.
using PanelList = std::vector<Ref<Panel>>;
