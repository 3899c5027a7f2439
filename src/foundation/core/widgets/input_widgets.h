#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

// An unseen area that takes the pointer.
using RaycastDetector = HitArea;

// Raises an event once for each press that is held long enough.
class LongTap : public PointerHandler {
 public:
  float waitTime = 0.5f;
  Event<> OnLongTap;

  bool Handles(PointerAction action) const override;
  void OnPointer(PointerAction action, const PointerData& pointer) override;

 private:
  Sequence AwaitHold();
};

// Keeps the text of the input field on its object across runs.
class EnduringInputField : public Component {
 public:
  std::string playerPrefKey;

 private:
  void OnWake() override;
};

// Shows one of several contents, chosen by its tab.
class GUITabController : public Component {
 public:
  struct Optionals {
    Ref<SceneObject> selectedTab;  // Takes the tab's place while it is the chosen one.
  };

  struct TabContentsPair {
    Ref<Button> tab;
    Ref<SceneObject> contentBody;
    Optionals optionals;

    void SetTabInteractable(bool on) const;
  };

  std::vector<TabContentsPair> tabContentsPairs;

 private:
  void OnStart() override;
  void Choose(const TabContentsPair& chosen);
};
