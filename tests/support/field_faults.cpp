/*
 * Lists the ways in which single fields of recorded JSON messages can be broken, picks some of
 * them, and applies one to a copy of its message. AllFieldFaults walks the messages and yields the
 * full list in a fixed order; ChosenFaults narrows it by a run's setting, with a stride or through
 * SampleOf. Broken then turns one fault into a damaged message. A fault holds just an index, a
 * pointer and a kind, so it has a meaning only beside the messages it was collected from.
 */
#include "support/field_faults.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>

#include "engine/text/numbers.h"

namespace support {
namespace {

using engine::Json;
using Kind = FieldFault::Kind;

// A value of another type than `value`: a number for text, text for numbers and truths, a list for an object.
Json OfAnotherType(const Json& value) {
  if (value.is_string()) return 7;
  if (value.is_number() || value.is_boolean()) return "7";
  if (value.is_object()) return Json::array({1});
  if (value.is_array()) return Json::object({{"0", 1}});
  // A null ends up here, so a field that is null already still changes.
  return Json::object();
}

// The fields of `value`, at `pointer` in the message, each once for each `shape`: the pointer with every array index
// read as "*".
void CollectFields(const Json& value, const std::string& pointer, const std::string& shape, std::size_t message,
                   std::set<std::string>& shapes, std::vector<FieldFault>& faults) {
  const auto add = [&](const std::string& field, const std::string& fieldShape) {
    // The walk goes on below a shape that is known already. In {"cells":[{"a":1},{"a":2,"b":3}]}
    // the fields /cells, /cells/0, /cells/0/a and /cells/1/b are kept, while /cells/1 and
    // /cells/1/a repeat a shape.
    if (!shapes.insert(fieldShape).second) return;
    for (const Kind kind : {Kind::Dropped, Kind::Null, Kind::WrongType}) faults.push_back({message, field, kind});
  };
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) {
      // Appending through json_pointer escapes the key: "a/b" becomes "a~1b" and stays one step of
      // the path.
      const std::string field = (Json::json_pointer(pointer) / key).to_string();
      const std::string fieldShape = (Json::json_pointer(shape) / key).to_string();
      add(field, fieldShape);
      CollectFields(member, field, fieldShape, message, shapes, faults);
    }
  } else if (value.is_array()) {
    const std::string elementShape = shape + "/*";
    for (std::size_t i = 0; i < value.size(); ++i) {
      const std::string element = pointer + "/" + std::to_string(i);
      add(element, elementShape);
      CollectFields(value[i], element, elementShape, message, shapes, faults);
    }
  }
}

// "K/N" as the K-th share of N, K from 1.
std::optional<std::pair<std::size_t, std::size_t>> ShareOf(std::string_view setting) {
  const auto slash = setting.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const auto share = engine::TryParseInt(setting.substr(0, slash));
  const auto shares = engine::TryParseInt(setting.substr(slash + 1));
  // A share of at least 1 and at most N means that N is at least 1 too, so the stride in
  // ChosenFaults cannot be zero. "2/4" passes; "0/4" and "5/4" do not.
  if (!share || !shares || *share < 1 || *share > *shares) return std::nullopt;
  return std::pair{static_cast<std::size_t>(*share), static_cast<std::size_t>(*shares)};
}

}  // namespace

std::string FieldFault::Describe() const {
  // In the order of Kind, whose value is the index.
  constexpr const char* kNames[] = {"dropped", "null", "of another type"};
  return fmt::format("message {} {} {}", message, field, kNames[static_cast<int>(kind)]);
}

std::vector<FieldFault> AllFieldFaults(const std::vector<Json>& messages) {
  std::vector<FieldFault> faults;
  for (std::size_t i = 0; i < messages.size(); ++i) {
    std::set<std::string> shapes;
    CollectFields(messages[i], "", "", i, shapes, faults);
  }
  return faults;
}

Json Broken(const Json& message, const FieldFault& fault) {
  Json broken = message;
  const Json::json_pointer at(fault.field);
  switch (fault.kind) {
    case Kind::Dropped: {
      Json& parent = broken[at.parent_pointer()];
      if (parent.is_array()) {
        // The elements after it move down by one, so the next takes the place of the dropped one.
        parent.erase(std::stoul(at.back()));
      } else {
        parent.erase(at.back());
      }
      break;
    }
    case Kind::Null: broken[at] = nullptr; break;
    case Kind::WrongType: broken[at] = OfAnotherType(broken[at]); break;
  }
  return broken;
}

std::vector<FieldFault> SampleOf(std::vector<FieldFault> faults, std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  std::shuffle(faults.begin(), faults.end(), random);
  if (faults.size() > count) faults.resize(count);
  return faults;
}

std::vector<FieldFault> ChosenFaults(std::vector<FieldFault> faults, std::string_view setting, std::size_t sampleCount,
                                     unsigned seed) {
  if (setting.empty()) return SampleOf(std::move(faults), sampleCount, seed);
  if (setting == "all") return faults;
  const auto share = ShareOf(setting);
  if (!share) throw std::invalid_argument(fmt::format("\"{}\" names no faults: \"all\" or \"K/N\"", setting));
  std::vector<FieldFault> chosen;
  // "2/3" of eight faults starts at index 1 and takes 1, 4 and 7.
  for (std::size_t i = share->first - 1; i < faults.size(); i += share->second) chosen.push_back(faults[i]);
  return chosen;
}

}  // namespace support
