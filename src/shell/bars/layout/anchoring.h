#pragma once

#include "engine/ui/ui.h"

namespace bars {

// Spans the parent's width; its anchors span `share` of the parent's height at the top, or at the bottom.
inline void AnchorTop(const engine::Ui& bar, float share) {
  bar.Object().SetAnchors({0, 1 - share}, {1, 1});
  bar.Object().SetSizeDelta({0, 0});
}
inline void AnchorBottom(const engine::Ui& bar, float share) {
  bar.Object().SetAnchors({0, 0}, {1, share});
  bar.Object().SetSizeDelta({0, 0});
}

}  // namespace bars
