#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "engine/ui/ui.h"

namespace DebugPanel {

// How the panel is drawn. The game gives its own sprites and styles; the panel knows nothing of them.
struct Look {
  std::string_view panelSprite;  // Sliced, behind the entries.
  TextStyle title;
  ButtonStyle option;
  ButtonStyle close;
  Color shade;  // Over the rest of the screen while the panel is open.
  int sortOrder = kAboveWebView + 1000;
};

// An in-game debugger: a panel of option entries over everything else, opened and closed by the debug key while its
// trigger is on. One lives for the whole run.
class Debugger : public Component {
 public:
  static Ref<Debugger> Instance() { return instance; }

  Look look;
  Ref<SceneObject> panel;    // Shown while open.
  Ref<SceneObject> options;  // The entries go under it, in the order they were added.

  // An entry is a button with `label` that runs `action`. Adding one with a name that is already there replaces it.
  void AddOption(const std::string& name, std::string label, std::function<void()> action);

  bool IsPanelShown() const { return panel && panel->IsActiveSelf(); }
  void ShowPanel();
  void HidePanel();

  // Without its trigger the key does nothing, so that nothing but the game can open the panel.
  bool IsTriggerEnabled() const { return triggerEnabled_; }
  void SetTriggerEnabled(bool enabled) { triggerEnabled_ = enabled; }

 private:
  void OnWake() override;
  void OnDestroy() override;
  void OnUpdate() override;

  bool triggerEnabled_ = true;
  static inline Ref<Debugger> instance;
};

// The debugger under a canvas of its own, which survives scene loads. A second one destroys itself.
Ref<Debugger> BuildDebugger(SceneObject& parent, std::string name, const Look& look);

}  // namespace DebugPanel
