#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/fonts.h"

namespace platform::desktop {

// Sets text with Qt and paints it from its outlines, so that it has the same shape at every scale.
class QtFonts final : public Fonts {
 public:
  TextBlock Set(const Paragraph& paragraph) override;

 private:
  // Paragraphs set lately, whose blocks are still in use: labels that read the same, as the read-outs of one blow on
  // several participants, then share one picture and its pixels.
  std::vector<std::pair<Paragraph, std::weak_ptr<const Picture>>> recent_;
};

}  // namespace platform::desktop
