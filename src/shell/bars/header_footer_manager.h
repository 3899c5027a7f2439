#pragma once

#include <string>

#include "engine/prelude.h"
#include "foundation/core/shell_link.h"

// Owns the bars above and below the pages, and says how tall they are.
class HeaderFooterManager : public Component {
 public:
  // The current display settings; absent until the first arrive.
  static Shared<NetworkData::HeaderInfo>& HeaderInfo() { return ShellLink::HeaderInfo(); }

  bool mustReloadOnForeground = false;

  // Applies a page's record; `info` is its JSON text.
  void DisplayByIntent(Shared<NetworkData::HeaderInfo> headerInfo, std::string info);
  // Shows the pair of bars that the current record asks for.
  void setCommon() {}
  void SetKoban(int /*koban*/) {}

  // In screen pixels; 0 for a bar that is off.
  float GetHeaderHeight() { return 0; }
  float GetFooterHeight() { return 0; }
};
