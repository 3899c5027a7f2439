/*
 * Turns a script's text into a list of events, splitting it into lines and each line into fields.
 * The first line that breaks a rule throws, so a caller gets the whole script or nothing. Empty
 * lines still count towards the line number, which keeps the number in the message equal to the
 * one in the text.
 */
#include "story/tutorial/tutorial_script.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>

#include "engine/base/error.h"
#include "engine/prelude.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace {

constexpr std::string_view kNewLineMarker = "{Environment.NewLine}";
constexpr std::size_t kRequiredFields = 4;
constexpr std::size_t kAnimationField = 4;

// The pieces are views into the text, which must outlive them. Neighbouring separators give an
// empty piece: "a  b" split at spaces gives "a", "" and "b".
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t begin = 0;
  for (std::size_t end; (end = text.find(separator, begin)) != std::string_view::npos; begin = end + 1) {
    pieces.push_back(text.substr(begin, end - begin));
  }
  pieces.push_back(text.substr(begin));
  return pieces;
}

// Names are matched exactly; a number is no name.
std::optional<TutorialEventType> EventTypeNamed(std::string_view name) {
  std::optional<TutorialEventType> found;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<TutorialEventType>>([&](auto member) {
    if (name == member.name) found = member.value;
  });
  return found;
}

[[noreturn]] void Reject(int lineNumber, std::string_view why) {
  throw engine::Failure(fmt::format("Tutorial script line {}: {}", lineNumber, why));
}

// "12 Message Hi{Environment.NewLine}you None" gives event 12 with a two-line message, no step and
// an empty animation name. A message cannot hold a space, as that would start the next field;
// fields after the fifth are ignored.
TutorialEvent ParseLine(std::string_view line, int lineNumber) {
  const auto fields = SplitAt(line, ' ');
  if (fields.size() < kRequiredFields) Reject(lineNumber, "fewer than four fields");
  const auto id = engine::TryParseInt(fields[0]);
  const auto type = EventTypeNamed(fields[1]);
  const auto waitFor = EventTypeNamed(fields[3]);
  if (!id) Reject(lineNumber, "the id is no number");
  if (!type || !waitFor) Reject(lineNumber, "no such event type");
  return {.id = *id,
          .type = *type,
          .message = engine::Replace(fields[2], kNewLineMarker, "\n"),
          .waitFor = *waitFor,
          .animationName = fields.size() == kRequiredFields ? "" : std::string(fields[kAnimationField])};
}

}  // namespace

bool TutorialEvents::Add(TutorialEvent event) {
  const std::string key = std::to_string(event.id);
  if (byId_.contains(key)) return false;
  // The size before the push is the new event's index, so this must come before push_back.
  byId_.emplace(key, events_.size());
  events_.push_back(std::move(event));
  return true;
}

// The pointer leads into the vector, so a later Add may leave it dangling.
const TutorialEvent* TutorialEvents::Find(std::string_view id) const {
  const auto found = byId_.find(id);
  return found == byId_.end() ? nullptr : &events_[found->second];
}

TutorialEvents ParseTutorialScript(std::string_view text) {
  TutorialEvents events;
  int lineNumber = 0;
  for (const std::string_view line : SplitAt(text, '\n')) {
    ++lineNumber;
    if (line.empty()) continue;
    if (!events.Add(ParseLine(line, lineNumber))) Reject(lineNumber, "the id is used twice");
  }
  return events;
}
