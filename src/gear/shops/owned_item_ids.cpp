/*
 * Prints owned ids as the JSON text of a list object, filling the element array with nulls up to
 * the list's capacity while _size gives the true count.
 */
#include "gear/shops/owned_item_ids.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/text/utf16.h"

namespace gear {
namespace {

// A list that is filled one by one starts with room for four and doubles whenever it is full.
std::size_t CapacityFor(std::size_t count) {
  // An empty list has no room and prints as []. Five ids go from 4 to 8, so three nulls follow
  // them.
  std::size_t capacity = count == 0 ? 0 : 4;
  while (capacity < count) capacity *= 2;
  return capacity;
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char16_t unit : engine::ToUtf16(text)) {
    switch (unit) {
      case u'\b': out += "\\b"; break;
      case u'\t': out += "\\t"; break;
      case u'\n': out += "\\n"; break;
      case u'\f': out += "\\f"; break;
      case u'\r': out += "\\r"; break;
      case u'"': out += "\\\""; break;
      case u'\\': out += "\\\\"; break;
      default:
        if (unit >= 0x20 && unit < 0x7f) {
          out += static_cast<char>(unit);
        } else {
          out += fmt::format("\\u{:04x}", static_cast<std::uint16_t>(unit));
        }
    }
  }
  return out + "\"";
}

}  // namespace

std::string WriteOwnedItemIds(const std::vector<std::string>& ids) {
  std::string items;
  for (std::size_t i = 0; i < CapacityFor(ids.size()); ++i) {
    if (i > 0) items += ",";
    items += i < ids.size() ? Quoted(ids[i]) : "null";
  }
  return fmt::format("\n{{\"_items\":[{}]\n, \"_size\":{}, \"_version\":{}, \"_syncRoot\":null}}", items, ids.size(),
                     ids.size());
}

}  // namespace gear
