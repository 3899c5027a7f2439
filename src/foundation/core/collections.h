#pragma once

#include <algorithm>
#include <ranges>
#include <vector>

#include "engine/base/error.h"

namespace EnumerableExtension {

// The first element with the smallest key. Throws for an empty sequence.
template <class Range, class KeyOf>
std::ranges::range_value_t<Range> WhichMin(const Range& sequence, KeyOf keyOf) {
  const auto least = std::ranges::min_element(sequence, {}, keyOf);
  if (least == std::ranges::end(sequence)) throw engine::Failure("An empty sequence has no smallest element");
  return *least;
}

}  // namespace EnumerableExtension

namespace GameUtility {

// The elements in order, in groups of `groupSize`; the last group may be shorter.
template <class Range>
auto SplitList(const Range& list, int groupSize) {
  if (groupSize < 1) throw engine::Failure("A group holds at least one element");
  std::vector<std::vector<std::ranges::range_value_t<Range>>> groups;
  for (const auto& element : list) {
    if (groups.empty() || std::ssize(groups.back()) == groupSize) groups.emplace_back();
    groups.back().push_back(element);
  }
  return groups;
}

}  // namespace GameUtility
