#pragma once

#include "engine/render/lens.h"
#include "engine/render/visual.h"

namespace engine {

// The renderer's brush: it turns what visuals paint into quads of a draw list, as one lens sees them.
class Projector final : public Brush {
 public:
  Projector(const Lens& lens, platform::DrawList& list);

  // `clip` is in screen pixels, and lies within the lens's area.
  void Paint(const Visual& visual, float alpha, const Rect& clip);

  void Draw(const std::array<Vec3, 4>& corners, const std::shared_ptr<const platform::Picture>& picture,
            const Rect& part, Color tint, Blend blend) override;
  Vec3 ViewRight() const override { return lens_.right; }
  Vec3 ViewUp() const override { return lens_.up; }

 private:
  const Lens& lens_;
  platform::DrawList& list_;
  Rect screen_;
  Mat4 localToView_{1};
  float alpha_ = 1;
  Rect clip_;
};

}  // namespace engine
