#pragma once

#include "engine/prelude.h"

// A panel of debug read-outs that a control shows and hides. It starts hidden.
class DebugCanvas : public Component {
 public:
  bool isShown = false;
  Ref<Button> debugButton;

  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }
  void SetShown();

 private:
  void OnStart() override;
};

// Shows the server prefix that a tester has stored, outside release builds.
class BranchDisplay : public Component {
 public:
  static constexpr std::string_view kDomainPrefix = "domainPrefix";

  Ref<Text> branchName;

 private:
  void OnWake() override;
  void OnStart() override;
};

// A way back to "Main" from wherever a test has led, outside release builds.
class EmergencyButton : public Component {
 public:
  Ref<Button> button;

  void OnClickEmergency();

 private:
  void OnWake() override;
};
