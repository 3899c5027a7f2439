#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/visual.h"

namespace engine {

// Sends out short-lived sprites in its object's space, in game time. It starts afresh whenever it becomes live, and has
// dice of its own. `color` tints all its particles, `startColor` only those yet to be born.
class ParticleSystem : public Visual {
 public:
  // Each particle draws its own value from between the two.
  struct Range {
    Range(float value = 0) : min(value), max(value) {}
    Range(float low, float high) : min(low), max(high) {}
    float min;
    float max;
  };
  struct Burst {
    float time = 0;
    int count = 0;
  };
  // Discs and rings stand in the x-y plane; the ground ones lie in x-z.
  enum class Shape { Point, Disc, Ring, GroundDisc, GroundRing, Sphere, Box };
  // To the viewer; the same with the picture's top pointing the way it flies; or flat in the x-z plane.
  enum class Facing { Viewer, Motion, Ground };

  static constexpr std::size_t kMostParticles = 500;

  // When they are born. A round of `duration` begins after `delay`.
  float delay = 0;
  float duration = 1;
  bool looping = false;
  bool prewarm = false;  // Begins as if it had been running for a lifetime.
  float rate = 0;        // To the second.
  std::vector<Burst> bursts;

  // Where, and how they fly.
  Shape shape = Shape::Point;
  float radius = 0;
  Vec3 box{0};
  Vec3 direction{0};  // None: away from the middle.
  float spread = 0;   // Degrees to either side of the direction.
  Range speed;
  Range lifetime = 1;
  Vec3 gravity{0};
  float drag = 0;   // How quickly speed is lost, to the second.
  float orbit = 0;  // Degrees to the second about the middle: about z for a standing disc or ring, else about y.

  // How they look. The lists are values spread evenly over a particle's life, which multiply those it was born with.
  Sprite sprite;  // None: plain squares.
  Blend blend = Blend::Normal;
  Facing facing = Facing::Viewer;
  Range size = 1;     // The width; the height follows the sprite's shape.
  float stretch = 1;  // Of the height.
  Range rotation;
  Range spin;  // Degrees to the second.
  Color startColor;
  std::vector<float> sizeOverLife;
  std::vector<float> alphaOverLife;
  std::vector<Color> colorOverLife;

  // From the start, without the particles it has.
  void Play();
  // No more are born; the rest live on.
  void Stop() { emitting_ = false; }
  // Whether it has particles, or will have.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void Paint(Brush& brush) const override;

 protected:
  void OnEnable() override { Play(); }
  void OnDisable() override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size;
    float rotation;
    float spin;
    float lifetime;
    float age = 0;
  };

  void OnAnimate() override;
  void Step(float seconds);
  void Move(float seconds);
  void Emit(float seconds);
  void Spawn(float count);
  bool IsUpright() const { return shape == Shape::Disc || shape == Shape::Ring; }
  Vec3 RollOutward(Range bearing);
  Vec3 RollPlace(Vec3 outward);
  Vec3 RollHeading(Vec3 outward);
  float Roll(Range range);

  std::vector<Particle> particles_;
  std::uint32_t dice_ = 1;
  float bearing_ = 0;
  float time_ = 0;  // Into the round; below zero during the delay.
  float owed_ = 0;  // The part of a particle that the rate has left over.
  bool emitting_ = false;
};

}  // namespace engine
