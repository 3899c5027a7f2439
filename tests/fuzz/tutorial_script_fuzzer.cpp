// Any script text is read or refused with a Failure that names its line, and each event read can be found by its id.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/base/error.h"
#include "story/tutorial/tutorial_script.h"

namespace {

void Require(bool isSo) {
  if (!isSo) std::abort();
}

std::size_t FilledLines(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t begin = 0; begin <= text.size();) {
    const auto end = std::min(text.find('\n', begin), text.size());
    if (end > begin) ++count;
    begin = end + 1;
  }
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  const std::string_view text(data, size);
  TutorialEvents events;
  try {
    events = ParseTutorialScript(text);
  } catch (const engine::Failure& failure) {
    Require(std::string_view(failure.what()).starts_with("Tutorial script line "));
    return 0;
  }
  Require(events.InOrder().size() == FilledLines(text));
  for (const TutorialEvent& event : events.InOrder()) {
    Require(events.Find(std::to_string(event.id)) == &event);
    Require(event.message.find("{Environment.NewLine}") == std::string::npos);
  }
  return 0;
}
