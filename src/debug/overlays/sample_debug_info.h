#pragma once

#include <cstdint>
#include <vector>

#include "engine/prelude.h"

namespace Norvet::DebugInfo {
class Control;
}

// A block of memory that lives with its object, to move the heap reading.
class tmpMem : public Component {
 public:
  static constexpr std::size_t kBytes = 20 * 1024 * 1024;

  std::vector<std::uint8_t> temp = std::vector<std::uint8_t>(kBytes, 1);
};

// Tries the debug-info overlay out: creates it, sends it numbered messages, and takes and gives back memory.
class sampleDebugInfo : public Component {
 public:
  Ref<Norvet::DebugInfo::Control> debugInfo;
  int messageCnt = 0;
  std::vector<Ref<SceneObject>> mems;

  void SetMessage();
  void Allocate();
  void Free();

 private:
  void OnStart() override;
  Sequence FreeBlocks();
};
