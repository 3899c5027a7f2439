/*
 * Keeps a shared count of enabled components, raised and lowered in pairs, which IsShown compares
 * with zero.
 */
#include "engine/render/decorative_motion.h"

#include "engine/base/run_state.h"

namespace engine {
namespace {

RunState<int> live;

}  // namespace

bool DecorativeMotion::IsShown() { return *live > 0; }

void DecorativeMotion::OnEnable() { ++*live; }

void DecorativeMotion::OnDisable() { --*live; }

}  // namespace engine
