/*
 * Turns a passive's name into its enum value and searches lists by it. A name the enum lacks gives
 * nullopt, which equals no type, so such entries never match.
 */
#include "battle/rules/passive_names.h"

#include <algorithm>
#include <boost/describe/enum_from_string.hpp>

std::optional<NetworkData::PassiveType> PassiveNamed(std::string_view name) {
  NetworkData::PassiveType type{};
  if (!boost::describe::enum_from_string(std::string(name).c_str(), type)) return std::nullopt;
  return type;
}

bool HasPassive(const Records<NetworkData::Passive>& passives, NetworkData::PassiveType type) {
  return std::ranges::any_of(passives.OrEmpty(),
                             [type](const auto& passive) { return passive && PassiveNamed(passive->type) == type; });
}
