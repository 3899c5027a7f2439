#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/core/managed_update.h"

class HeapInfo;

namespace Norvet::DebugInfo {

// The debug-info overlay: frames per second, the screen's size, the heap's use on a traffic-light plate and the last
// few debug messages. One lives for the whole run, once something has created it.
class Control : public ManagedUpdateBehavior {
 public:
  static constexpr std::string_view kTemplate = "Templates/Canvas_DebugInfo";
  static constexpr std::string_view kObjectName = "_DebugInfo";
  static constexpr int MessageLineMax = 5;
  static constexpr float kFpsInterval = 0.5f;
  static constexpr float kHeapInterval = 1;

  enum ToggleIndex { kBaseInfo, kMessages, kHeap };
  enum TextIndex { kFpsText, kHeapText, kScreenText };

  Ref<Button> btnCtrl;
  Ref<SceneObject> panelCtrl;
  std::array<Ref<Toggle>, 3> toggles;
  bool enableCtrlPanel = false;
  Ref<SceneObject> vexaObj;
  Ref<Image> memoryUsageBg;
  Ref<SceneObject> objMessage;
  Ref<Text> txtMessage;
  Ref<HeapInfo> heap;
  std::vector<std::string> messageList;
  std::array<Ref<Text>, 3> text;
  int frameCount = 0;
  double prevTime = 0;  // Real seconds.
  float fps = 0;

  static Ref<Control> Create();
  static Ref<Control> Instance() { return instance; }
  static void Release();

  float Fps() const { return fps; }
  void ToggleEvent(int toggle);
  void SetMessage(const std::string& message);
  void showMessageWindow(bool shown);
  void showBaseInfo(bool shown);
  void UpdateMe() override;
  // "used,free" in megabytes. Anything else leaves the read-out as it was.
  void ShowHeap(const std::string& reply);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;
  Sequence PollHeap();

  static inline Ref<Control> instance;
};

}  // namespace Norvet::DebugInfo
