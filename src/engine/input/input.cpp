/*
 * Queues the platform's events and lets ReadInput release them frame by frame; the polling
 * functions read what the latest call delivered. Position and `held` carry over between frames,
 * while `pressed`, `released` and the delivered list start empty in each.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>

#include "engine/base/run_state.h"
#include "engine/frame.h"

namespace engine {
namespace {

using platform::InputEvent;
using Phase = platform::PointerInput::Phase;

struct InputState {
  std::deque<InputEvent> waiting;
  std::vector<InputEvent> delivered;
  Vec2 position{0};
  bool held = false;
  bool pressed = false;
  bool released = false;

  void Deliver(InputEvent event) {
    if (const auto* pointer = std::get_if<platform::PointerInput>(&event)) {
      position = pointer->position;
      pressed = pointer->phase == Phase::Down;
      released = pointer->phase == Phase::Up;
      // A press starts the hold and a release ends it; a pointer event of another phase leaves it
      // as it was.
      held = pressed || (held && !released);
    }
    delivered.push_back(std::move(event));
  }
};
RunState<InputState> input;

}  // namespace

bool Input::PointerPressed() { return input->pressed; }
bool Input::PointerReleased() { return input->released; }
bool Input::PointerHeld() { return input->held; }
Vec2 Input::PointerPosition() { return input->position; }
std::span<const InputEvent> Input::Events() { return input->delivered; }

bool Input::KeyPressed(Key key) {
  return std::ranges::any_of(input->delivered, [key](const InputEvent& event) {
    const auto* press = std::get_if<platform::KeyInput>(&event);
    return press && press->key == key;
  });
}

void frame::ReadInput(std::vector<InputEvent> events) {
  InputState& state = *input;
  std::ranges::move(events, std::back_inserter(state.waiting));
  state.delivered.clear();
  state.pressed = state.released = false;
  // Stops right after a press or release. If Down, Up and a key arrive together, the first frame
  // gets Down, the second Up and the third the key, so a quick tap is not lost.
  while (!state.waiting.empty() && !state.pressed && !state.released) {
    state.Deliver(std::move(state.waiting.front()));
    state.waiting.pop_front();
  }
}

}  // namespace engine
