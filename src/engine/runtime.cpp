/*
 * Holds the one running engine and plays its frames. Platform, Prefs and ScreenSize reach the
 * device through currentServices, which is set only while a Runtime lives, so they throw outside a
 * run. Frame takes the game from clock and input through updates and clean-up to layout, and Draw
 * rebuilds the quad list from the result.
 */
#include "engine/runtime.h"

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/base/run_state.h"
#include "engine/frame.h"
#include "engine/input/input.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scenes.h"
#include "platform/device.h"

namespace engine {
namespace {

const platform::Services* currentServices = nullptr;
RunState<bool> quitting;

void DeliverAppEvents() {
  for (const auto& event : Input::Events()) {
    const auto* change = std::get_if<platform::AppInput>(&event);
    if (!change) continue;
    if (*change == platform::AppInput::CloseRequested) {
      Quit();
    } else {
      SceneTree::Current().NotifyPause(*change == platform::AppInput::Background);
    }
  }
}

// Sequences go first: their frames may still point into components.
void FreeWhatHasEnded() {
  frame::DropEndedSequences();
  SceneTree::Current().FreeDestroyed();
}

}  // namespace

Runtime::Runtime(const platform::Services& services, std::uint32_t randomSeed) : services_(services) {
  // Thrown before anything is set: a constructor that fails never runs its destructor, so the run
  // in progress keeps its services.
  if (currentServices) throw Failure("The engine is already running");
  currentServices = &services_;
  Random::Seed(randomSeed);
}

Runtime::~Runtime() {
  // Components hear of the end while all objects still exist. The services go last, as hooks
  // called on the way may still ask for them.
  SceneTree::Current().NotifyQuit();
  SceneTree::Current().ClearAll();
  FreeWhatHasEnded();
  RunStateBase::ResetAll();
  currentServices = nullptr;
}

void Runtime::Frame(float realSeconds) {
  SceneTree& tree = SceneTree::Current();
  frame::AdvanceClock(realSeconds);
  frame::ReadInput(services_.window.TakeInput());
  // What the last frame made starts before it can be tapped, and what a tap makes starts before the updates.
  tree.StartComponents();
  DeliverAppEvents();
  Contained(frame::DeliverInputToWidgets);
  tree.StartComponents();
  tree.Update();
  frame::ResumeSequences();
  frame::RunStreams();
  // So that nothing is seen before it has started.
  tree.StartComponents();
  frame::AdvanceTweens();
  tree.Animate();
  tree.LateUpdate();
  tree.DestroyCondemned();
  // Remembered until the ended objects have been freed, since only then is there memory to return.
  const bool sceneChanged = Scenes().LoadRequested();
  FreeWhatHasEnded();
  if (sceneChanged) services_.device.ReturnFreedMemory();
  // Layout comes after everything that may move, add or remove objects in this frame, so Draw sees
  // the final places.
  Contained(frame::LayOutCanvases);
}

const platform::DrawList& Runtime::Draw() {
  // The list is a member and is refilled, so a reference from an earlier call shows the new quads.
  drawList_.quads.clear();
  drawList_.quadsUnderWebView = 0;
  Contained([this] { frame::Draw(drawList_); });
  return drawList_;
}

bool Runtime::WantsToQuit() const { return *quitting; }

const platform::Services& Platform() {
  if (!currentServices) throw Failure("The engine is not running");
  return *currentServices;
}

platform::Preferences& Prefs() { return Platform().preferences; }

Vec2 ScreenSize() { return Platform().window.ScreenSize(); }

void Quit() { *quitting = true; }

}  // namespace engine
