#pragma once

#include <cstdint>
#include <forward_list>
#include <string>
#include <string_view>
#include <vector>

namespace records {

// One parsed value. Everything inside a list or an object lies right behind it; iterating gives the direct children.
struct Value {
  enum class Kind : std::uint8_t { Null, Flag, Integer, Decimal, Text, List, Object };

  struct Iterator {
    const Value* value;
    const Value& operator*() const { return *value; }
    void operator++() { value += value->extent; }
    bool operator==(const Iterator&) const = default;
  };
  Iterator begin() const { return {this + 1}; }
  Iterator end() const { return {this + extent}; }

  Kind kind = Kind::Null;
  std::size_t extent = 1;  // This value and all that it holds.
  std::string_view key;    // Of an object's member.
  std::string_view text;
  std::int64_t integer = 0;  // Also a flag, as 0 or 1.
  double decimal = 0;
};

// The first value of a text, parsed in one pass. It points into the text, which must outlive it.
class Document {
 public:
  static constexpr int kMaxDepth = 200;

  // Throws when the text ends where a token is due, has a bad \u escape or is nested deeper than kMaxDepth.
  explicit Document(std::string_view text);
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  // Null after a break of the grammar anywhere.
  const Value& Root() const { return values_.front(); }

 private:
  class Parser;
  std::vector<Value> values_;
  std::forward_list<std::string> unescaped_;
};

}  // namespace records
