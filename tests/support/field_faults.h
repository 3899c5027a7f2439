#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

// Breaks one field of a server's message at a time, for fault runs that feed real messages to the game.
namespace support {

struct FieldFault {
  enum class Kind { Dropped, Null, WrongType };

  std::size_t message = 0;  // Which message of the recording.
  std::string field;        // A JSON pointer into it.
  Kind kind = Kind::Dropped;

  // "message 3 /map/cells dropped", for a failure's report.
  std::string Describe() const;
};

// Every fault of every field of the messages: each member of an object and the first element of each array, in turn
// dropped, null, or of another type. The elements of an array share their fields: each field is broken once, in the
// first element that has it, so that a member that only some elements carry is broken too.
std::vector<FieldFault> AllFieldFaults(const std::vector<engine::Json>& messages);

// The fault applied to a copy of its message.
engine::Json Broken(const engine::Json& message, const FieldFault& fault);

// A seeded choice of `count` faults, the same on every run with that seed; all of them when `count` is larger.
std::vector<FieldFault> SampleOf(std::vector<FieldFault> faults, std::size_t count, unsigned seed);

// The faults that a run's setting asks for: "all", or "K/N", the K-th of N shares of them (every N-th fault from the
// K-th on, so that N processes play them all between them), or else, when it is empty, the seeded sample. Throws on
// any other setting.
std::vector<FieldFault> ChosenFaults(std::vector<FieldFault> faults, std::string_view setting, std::size_t sampleCount,
                                     unsigned seed);

}  // namespace support
