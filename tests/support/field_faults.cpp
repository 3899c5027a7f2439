#include "support/field_faults.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>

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
  return Json::object();
}

void CollectFields(const Json& value, const std::string& pointer, std::size_t message,
                   std::vector<FieldFault>& faults) {
  const auto add = [&](const std::string& field) {
    for (const Kind kind : {Kind::Dropped, Kind::Null, Kind::WrongType}) faults.push_back({message, field, kind});
  };
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) {
      const std::string field = (Json::json_pointer(pointer) / key).to_string();
      add(field);
      CollectFields(member, field, message, faults);
    }
  } else if (value.is_array() && !value.empty()) {
    const std::string field = pointer + "/0";
    add(field);
    CollectFields(value.front(), field, message, faults);
  }
}

}  // namespace

std::string FieldFault::Describe() const {
  constexpr const char* kNames[] = {"dropped", "null", "of another type"};
  return fmt::format("message {} {} {}", message, field, kNames[static_cast<int>(kind)]);
}

std::vector<FieldFault> AllFieldFaults(const std::vector<Json>& messages) {
  std::vector<FieldFault> faults;
  for (std::size_t i = 0; i < messages.size(); ++i) CollectFields(messages[i], "", i, faults);
  return faults;
}

Json Broken(const Json& message, const FieldFault& fault) {
  Json broken = message;
  const Json::json_pointer at(fault.field);
  switch (fault.kind) {
    case Kind::Dropped: {
      Json& parent = broken[at.parent_pointer()];
      if (parent.is_array()) {
        parent.erase(parent.begin());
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

}  // namespace support
