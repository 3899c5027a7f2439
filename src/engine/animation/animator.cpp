/*
 * Runs a small state machine over named animations. A flag that changes picks a transition, the
 * transition names a state, and every frame moves the one playback on. Play, flag changes and
 * becoming live all end in Enter, so a state begins from its start however it was reached.
 */
#include "engine/animation/animator.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Animator::AddState(Animation animation) { AddState(std::make_shared<const Animation>(std::move(animation))); }

void Animator::AddState(std::shared_ptr<const Animation> animation) {
  states_.Add(std::move(animation));
  // An animator that is already live found nothing to enter in OnEnable, so its first state has to
  // start here.
  if (IsLive() && !playback_.Current()) Enter(states_.First());
}

void Animator::AddTransition(std::string flag, bool value, std::string state) {
  transitions_.push_back({std::move(flag), value, std::move(state)});
}

void Animator::Play(std::string_view state) {
  if (auto found = states_.Find(state)) {
    Enter(std::move(found));
  } else {
    Log::Warning("The animator of \"{}\" has no state \"{}\"", Object().Path(), state);
  }
}

void Animator::SetBool(std::string_view flag, bool value) {
  // Only a change counts: raising a raised flag does not restart its state. It also ensures that
  // the search below finds an element, as erasing the end of a set is undefined.
  if (GetBool(flag) == value) return;
  if (value) {
    raisedFlags_.emplace(flag);
  } else {
    raisedFlags_.erase(raisedFlags_.find(flag));
  }
  Follow(flag, value);
}

bool Animator::GetBool(std::string_view flag) const { return raisedFlags_.contains(flag); }

std::string Animator::CurrentState() const { return playback_.Current() ? playback_.Current()->name : ""; }

float Animator::StateLength() const { return playback_.Current() ? playback_.Current()->length : 0; }

bool Animator::IsFinished() const { return !playback_.IsPlaying(); }

void Animator::OnEnable() {
  if (auto first = states_.First()) Enter(std::move(first));
  // Those raised while it was hidden.
  for (const auto& flag : std::set(raisedFlags_)) Follow(flag, true);
}

void Animator::OnAnimate() { playback_.Advance(Object(), Time::Delta() * speed); }

void Animator::Enter(std::shared_ptr<const Animation> state) {
  // Worked out first, because the next line moves `state` away.
  const int times = state->loops ? Playback::kForever : 1;
  playback_.Start(Object(), std::move(state), times);
}

void Animator::Follow(std::string_view flag, bool value) {
  for (const auto& transition : transitions_) {
    // The first match in the order of adding wins; a later transition for the same flag and value
    // is never reached.
    if (transition.flag == flag && transition.value == value) return Play(transition.state);
  }
}

}  // namespace engine
