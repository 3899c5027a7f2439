#include "engine/scene/component.h"

#include "engine/base/error.h"
#include "engine/scene/scene_tree.h"
#include "engine/sequence/routine.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!object_) return;
  object_->RequestLayout();
  Settle();
}

void Component::DestroyComponent() { SceneTree::Current().Condemn(*this); }

RunningSequence Component::Run(Sequence sequence) { return Run(std::move(sequence), nullptr); }

RunningSequence Component::Run(Sequence sequence, std::shared_ptr<void> kept) {
  if (retired_ || !object_->IsActiveInScene()) return {};
  std::erase_if(sequences_, [](const RunningSequence& running) { return !running.IsRunning(); });
  const auto routine = Routine::Create(std::move(sequence), std::move(kept));
  // Listed before its first step, in which it may already be stopped.
  sequences_.emplace_back(routine);
  routine->Step();
  return RunningSequence(routine);
}

void Component::StopAllSequences() {
  for (const auto& running : sequences_) running.Stop();
  sequences_.clear();
}

// Any hook may show, hide or destroy the object, and so come back in here: each flag is set before its hook is called.
void Component::Settle() {
  if (!awake_ && !retired_ && object_->IsActiveInScene()) {
    awake_ = true;
    Contained([this] { OnWake(); });
  }
  const bool live = awake_ && enabled_ && !retired_ && object_->IsActiveInScene();
  if (live == live_) return;
  live_ = live;
  if (live && !started_) SceneTree::Current().QueueStart(*this);
  Contained([this, live] { live ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
  if (std::exchange(retired_, true)) return;
  StopAllSequences();
  Settle();
  if (awake_) Contained([this] { OnDestroy(); });
}

}  // namespace engine
