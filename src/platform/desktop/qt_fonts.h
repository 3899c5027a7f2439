#pragma once

#include "platform/fonts.h"

namespace platform::desktop {

// Sets text with Qt and paints it from its outlines, so that it has the same shape at every scale.
class QtFonts final : public Fonts {
 public:
  TextBlock Set(const Paragraph& paragraph) override;
};

}  // namespace platform::desktop
