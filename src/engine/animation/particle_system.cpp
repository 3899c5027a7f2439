/*
 * Moves, ages and gives birth to particles once a frame, and draws each as a flat quad. Play
 * resets clock, dice and bearing; after that each step moves the living before it adds the new, so
 * a newborn is first painted where it was born. Emit decides how many are due, Spawn throws the
 * dice for their values, and Paint changes nothing: it derives size and tint from a particle's
 * age.
 */
#include "engine/animation/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/base/run_state.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kFullTurn = 360;
// Each particle leaves about this far round from the last, so that even a small burst has no bare side.
constexpr float kGoldenAngle = 137.5f;
constexpr float kBearingJitter = 12;
constexpr float kLongestPrewarm = 10;
constexpr float kPrewarmStep = 0.1f;
constexpr std::uint32_t kSeedStride = 2654435761;

RunState<std::uint32_t> playCount;

// With three values and a life of 0.25, `place` is 0.5, so the result lies halfway between the
// first and the second. At the end of life `index` is already the last, and the min keeps its
// neighbour inside the list.
template <class Value>
Value OverLife(const std::vector<Value>& values, float life, Value otherwise) {
  if (values.empty()) return otherwise;
  const float place = Clamp01(life) * static_cast<float>(values.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

}  // namespace

void ParticleSystem::Play() {
  particles_.clear();
  // Counting the plays varies the throws from one play to the next. The lowest bit is set because
  // Xorshift never leaves a state of zero.
  dice_ = ++*playCount * kSeedStride | 1;
  bearing_ = Roll({0, kFullTurn});
  time_ = -delay;
  owed_ = 0;
  emitting_ = true;
  if (!prewarm) return;
  // Enough steps to cover the longest lifetime: 1.25 seconds take 13, and no lifetime takes more
  // than 100. The delay runs down during these steps too.
  const auto steps = static_cast<int>(std::ceil(std::min(lifetime.max, kLongestPrewarm) / kPrewarmStep));
  for (int step = 0; step < steps; ++step) Step(kPrewarmStep);
}

void ParticleSystem::OnDisable() {
  Stop();
  particles_.clear();
}

void ParticleSystem::OnAnimate() { Step(Time::Delta()); }

void ParticleSystem::Step(float seconds) {
  Move(seconds);
  if (emitting_) Emit(seconds);
}

void ParticleSystem::Move(float seconds) {
  // Exponential, so that the loss does not depend on the frame rate: a drag of 1 leaves about 37%
  // of the speed after a second, in however many steps. A negative drag counts as none.
  const float slowing = std::exp(-std::max(drag, 0.0f) * seconds);
  const Quat turn = glm::angleAxis(glm::radians(orbit * seconds), IsUpright() ? Vec3(0, 0, 1) : Vec3(0, 1, 0));
  for (Particle& particle : particles_) {
    particle.age += seconds;
    // Velocity and position both turn, which swings the whole flight about the middle. Gravity is
    // added after the turn and so keeps its direction.
    particle.velocity = turn * (particle.velocity * slowing) + gravity * seconds;
    particle.position = turn * particle.position + particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  // Births come after this in a step, so even a particle with a lifetime of zero lasts until the
  // next step.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
  // Brings forth what is due between two moments of the round, the rate counting only from 0 to
  // `duration`. At a rate of 10, a step of 0.25 seconds owes 2.5: two are born and 0.5 is kept, so
  // the next such step brings three.
  const auto emitBetween = [this](float from, float to) {
    owed_ += std::max(rate, 0.0f) * std::max(std::min(to, duration) - std::max(from, 0.0f), 0.0f);
    Spawn(std::floor(owed_));
    owed_ -= std::floor(owed_);
    for (const Burst& burst : bursts) {
      // `from` is included and `to` is not, so a burst on the border between two steps goes off
      // once.
      if (burst.time >= from && burst.time < to) Spawn(static_cast<float>(burst.count));
    }
  };
  emitBetween(time_, time_ + seconds);
  time_ += seconds;
  // A step that ends right on `duration` does not close the round, so a burst at that very moment
  // still goes off in the next step.
  if (time_ <= duration) return;
  emitting_ = looping && duration > 0;
  if (!emitting_) return;
  // The time beyond the end goes into the new round, without another delay. If one step spans
  // several rounds, those in the middle emit nothing.
  time_ = std::fmod(time_, duration);
  emitBetween(0, time_);
}

void ParticleSystem::Spawn(float count) {
  // Births beyond the limit are dropped, not owed for later.
  for (; count > 0 && particles_.size() < kMostParticles; --count) {
    bearing_ = std::fmod(bearing_ + kGoldenAngle, kFullTurn);
    const Vec3 outward = RollOutward({bearing_ - kBearingJitter, bearing_ + kBearingJitter});
    const Vec3 place = RollPlace(outward);
    const Vec3 heading = RollHeading(outward);
    // Braces evaluate from left to right, which the arguments of a call need not, so the same dice
    // give the same particle everywhere.
    particles_.push_back(
        {place, heading * Roll(speed), startColor, Roll(size), Roll(rotation), Roll(spin), Roll(lifetime)});
  }
}

Vec3 ParticleSystem::RollOutward(Range bearing) {
  const float angle = glm::radians(Roll(bearing));
  const Vec2 around(std::cos(angle), std::sin(angle));
  if (IsUpright()) return {around, 0};
  if (shape == Shape::GroundDisc || shape == Shape::GroundRing) return {around.x, 0, around.y};
  // Equal bands of height cover equal areas of a sphere, so an even throw of the height does not
  // crowd the poles.
  const float height = Roll({-1, 1});
  return {around * std::sqrt(1 - height * height), height};
}

Vec3 ParticleSystem::RollPlace(Vec3 outward) {
  switch (shape) {
    case Shape::Point: break;
    case Shape::Ring:
    case Shape::GroundRing: return outward * radius;
    case Shape::Disc:
    // The root spreads particles evenly over the area: a throw of 0.25 lands at half the radius,
    // within which a quarter of the disc lies. The sphere needs the cube root for its volume in
    // the same way.
    case Shape::GroundDisc: return outward * radius * std::sqrt(Roll({0, 1}));
    case Shape::Sphere: return outward * radius * std::cbrt(Roll({0, 1}));
    case Shape::Box: return box * Vec3{Roll({-1, 1}), Roll({-1, 1}), Roll({-1, 1})} / 2.0f;
  }
  return Vec3(0);
}

// A standing shape keeps its particles in its plane; the others fan out in a cone.
Vec3 ParticleSystem::RollHeading(Vec3 outward) {
  const Vec3 heading = glm::length(direction) > 0 ? glm::normalize(direction) : outward;
  // For shapes that do not stand, the axis is square to the heading, on a side that the dice
  // choose.
  const Vec3 axis = IsUpright() ? Vec3(0, 0, 1) : glm::cross(heading, RollOutward({0, kFullTurn}));
  // The cross product vanishes when the thrown direction lies along the heading; normalizing it
  // would then divide by zero.
  if (glm::length(axis) == 0) return heading;
  return glm::angleAxis(glm::radians(Roll({-spread, spread})), glm::normalize(axis)) * heading;
}

// Xorshift, which gives the same throws with every standard library.
float ParticleSystem::Roll(Range range) {
  dice_ ^= dice_ << 13;
  dice_ ^= dice_ >> 17;
  dice_ ^= dice_ << 5;
  // Scales the 32 bits to between 0 and 1. Large states round up to 1 as a float, so `max` itself
  // can come up.
  return Lerp(range.min, range.max, std::ldexp(static_cast<float>(dice_), -32));
}

void ParticleSystem::Paint(Brush& brush) const {
  // While the texture of a sprite is not filled nothing is drawn, rather than plain squares.
  if (particles_.empty() || (sprite && !sprite.texture->IsFilled())) return;
  const auto picture = sprite ? sprite.texture->Picture() : nullptr;
  const float tallness = stretch * (sprite.Size().x > 0 ? sprite.Size().y / sprite.Size().x : 1);
  const auto [right, up] =
      facing == Facing::Ground ? std::array{Vec3(1, 0, 0), Vec3(0, 0, 1)} : brush.ViewAxesIn(Object());
  for (const Particle& particle : particles_) {
    const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    float angle = glm::radians(particle.rotation);
    if (facing == Facing::Motion && particle.velocity != Vec3(0)) {
      // The angle that turns `up` onto the flight: for a particle flying to the right it is -90
      // degrees, which makes `upward` point right. The particle's own rotation is added to it.
      angle += std::atan2(-glm::dot(particle.velocity, right), glm::dot(particle.velocity, up));
    }
    const float width = particle.size * OverLife(sizeOverLife, life, 1.0f);
    const Vec3 across = (right * std::cos(angle) + up * std::sin(angle)) * width;
    const Vec3 upward = (up * std::cos(angle) - right * std::sin(angle)) * (width * tallness);
    // The pivot is a share of width and height, and the quad is shifted so that this point falls
    // on the particle's position.
    const Vec3 corner = particle.position - across * sprite.pivot.x - upward * sprite.pivot.y;
    Color tint = color * particle.color * OverLife(colorOverLife, life, colors::kWhite);
    tint.a *= OverLife(alphaOverLife, life, 1.0f);
    brush.Draw({corner, corner + across, corner + across + upward, corner + upward}, picture, sprite.part, tint, blend);
  }
}

}  // namespace engine
