#include "foundation/records/json/document.h"

#include <charconv>
#include <cmath>

#include "engine/base/error.h"
#include "engine/text/utf16.h"

namespace records {
namespace {

constexpr std::size_t kEscapeDigits = 4;
constexpr std::size_t kTypicalBytesPerValue = 12;

enum class JToken {
  None,
  ObjectOpen,
  ObjectClose,
  ArrayOpen,
  ArrayClose,
  Colon,
  Comma,
  String,
  Number,
  True,
  False,
  Null
};

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsWordBreak(char c) {
  return c == ',' || c == '}' || c == ']' || c == '{' || c == '[' || c == ':' || c == '"' || IsWhiteSpace(c);
}

// Succeeds only if the number fills the whole word. For "1.5" as an integer, from_chars stops at
// the point, so the caller can go on to try a decimal.
template <class Number, class... Base>
bool ParseWhole(std::string_view word, Number& number, Base... base) {
  const char* end = word.data() + word.size();
  // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): a range with its end needs no terminating zero.
  const auto result = std::from_chars(word.data(), end, number, base...);
  return result.ec == std::errc() && result.ptr == end;
}

// A word that is no number reads as 0.
Value NumberFrom(std::string_view word) {
  // Integers are tried first, because a double would round large ids. "1e3" fails here and becomes
  // the decimal 1000, and so does a whole number too large for 64 bits, which then loses
  // precision.
  if (std::int64_t integer = 0; ParseWhole(word, integer)) return {.kind = Value::Kind::Integer, .integer = integer};
  if (double decimal = 0; ParseWhole(word, decimal) && std::isfinite(decimal)) {
    return {.kind = Value::Kind::Decimal, .decimal = decimal};
  }
  // A number out of range for a double, such as 1e999, also ends here.
  return {.kind = Value::Kind::Integer};
}

// What a backslash and `letter` stand for; an unknown escape is dropped.
std::string_view Unescaped(char letter) {
  switch (letter) {
    case '"': return "\"";
    case '/': return "/";
    case '\\': return "\\";
    case 'b': return "\b";
    case 'f': return "\f";
    case 'n': return "\n";
    case 'r': return "\r";
    case 't': return "\t";
    default: return "";
  }
}

}  // namespace

// Recursive descent with one character of look-ahead. The Parse functions answer false on a break of the grammar.
class Document::Parser {
 public:
  Parser(std::string_view text, Document& document) : text_(text), document_(document), values_(document.values_) {}

  // Reads one value; text after it is not looked at.
  bool Parse() { return ParseByToken(NextToken(), {}, 0); }

 private:
  bool AtEnd() const { return position_ >= text_.size(); }

  JToken Consume(JToken token) {
    ++position_;
    return token;
  }

  // Commas, closing brackets and words are consumed here, while quotes, colons, opening brackets
  // and numbers stay for the caller to step over. The end of the text has two outcomes: "[1"
  // throws, as nothing is left after the 1, while "[1 " gives None after its space and so breaks
  // the grammar.
  JToken NextToken() {
    if (AtEnd()) throw engine::Failure("The JSON text ends too early");
    while (!AtEnd() && IsWhiteSpace(text_[position_])) ++position_;
    if (AtEnd()) return JToken::None;

    const char next = text_[position_];
    switch (next) {
      case '"': return JToken::String;
      case ':': return JToken::Colon;
      case '[': return JToken::ArrayOpen;
      case '{': return JToken::ObjectOpen;
      case ',': return Consume(JToken::Comma);
      case ']': return Consume(JToken::ArrayClose);
      case '}': return Consume(JToken::ObjectClose);
      default: break;
    }
    if (next == '-' || (next >= '0' && next <= '9')) return JToken::Number;

    const auto word = NextWord();
    if (word == "true") return JToken::True;
    if (word == "false") return JToken::False;
    return word == "null" ? JToken::Null : JToken::None;
  }

  std::string_view NextWord() {
    const auto start = position_;
    while (!AtEnd() && !IsWordBreak(text_[position_])) ++position_;
    return text_.substr(start, position_ - start);
  }

  bool ParseByToken(JToken token, std::string_view key, int depth) {
    Value value;
    switch (token) {
      case JToken::ObjectOpen: return ParseContainer(Value::Kind::Object, key, depth + 1);
      case JToken::ArrayOpen: return ParseContainer(Value::Kind::List, key, depth + 1);
      case JToken::String: value = {.kind = Value::Kind::Text, .text = ParseString()}; break;
      case JToken::Number: value = NumberFrom(NextWord()); break;
      case JToken::True:
      case JToken::False: value = {.kind = Value::Kind::Flag, .integer = token == JToken::True}; break;
      // A null, or a word that is not known, keeps the default value.
      default: break;
    }
    // Set last, because the cases above assign a whole new Value and would clear it.
    value.key = key;
    values_.push_back(value);
    return true;
  }

  // Adds the container before its contents and fills in `extent` afterwards, counting the
  // container itself. {"a":[1,2],"b":3} gives five values: the list at index 1 has extent 3, so
  // its next sibling is at 1 + 3 = 4. The index is kept instead of a reference, since adding
  // values can move the vector's storage.
  bool ParseContainer(Value::Kind kind, std::string_view key, int depth) {
    // The outermost container has depth 1. The limit keeps the recursion from using up the stack.
    if (depth > kMaxDepth) throw engine::Failure("The JSON text is nested too deeply");
    ++position_;
    const auto index = values_.size();
    values_.push_back({.kind = kind, .key = key});
    const bool sound = kind == Value::Kind::Object ? ParseObject(depth) : ParseArray(depth);
    values_[index].extent = values_.size() - index;
    return sound;
  }

  // Commas are skipped wherever they stand, so a trailing or doubled one is accepted. A repeated
  // key adds a second value and replaces nothing.
  bool ParseObject(int depth) {
    for (auto token = NextToken(); token != JToken::ObjectClose; token = NextToken()) {
      if (token == JToken::Comma) continue;
      if (token == JToken::None) return false;
      const auto key = ParseString();
      if (NextToken() != JToken::Colon) return false;
      ++position_;
      if (!ParseByToken(NextToken(), key, depth)) return false;
    }
    return true;
  }

  bool ParseArray(int depth) {
    for (auto token = NextToken(); token != JToken::ArrayClose; token = NextToken()) {
      if (token == JToken::Comma) continue;
      if (token == JToken::None || token == JToken::Colon || !ParseByToken(token, {}, depth)) return false;
    }
    return true;
  }

  // A string without escapes is not copied. One that is never closed ends with the text.
  std::string_view ParseString() {
    if (!AtEnd()) ++position_;
    std::string_view string = NextPlainRun();
    if (AtBackslash()) {
      // Strings added later at the front do not move this one, so views of it stay valid.
      std::string& built = document_.unescaped_.emplace_front(string);
      while (AtBackslash()) {
        AppendEscape(built);
        built += NextPlainRun();
      }
      // The view is taken only now, because appending can move the string's characters.
      string = built;
    }
    if (!AtEnd()) ++position_;
    return string;
  }

  bool AtBackslash() const { return !AtEnd() && text_[position_] == '\\'; }

  std::string_view NextPlainRun() {
    const auto start = position_;
    while (!AtEnd() && text_[position_] != '"' && text_[position_] != '\\') ++position_;
    return text_.substr(start, position_ - start);
  }

  void AppendEscape(std::string& built) {
    // Neighbouring units are converted together, so that the halves of a pair meet.
    std::u16string units;
    while (text_.substr(position_).starts_with("\\u")) units += NextEscapedUnit();
    if (!units.empty()) {
      built += engine::ToUtf8(units);
      return;
    }
    ++position_;
    if (AtEnd()) return;
    built += Unescaped(text_[position_]);
    engine::ReadCharacter(text_, position_);
  }

  char16_t NextEscapedUnit() {
    position_ += 2;
    const auto digits = text_.substr(position_, kEscapeDigits);
    std::uint16_t unit = 0;
    // The size is checked because substr returns fewer digits near the end of the text.
    if (digits.size() != kEscapeDigits || !ParseWhole(digits, unit, 16)) {
      throw engine::Failure("A \\u escape lacks its four hexadecimal digits");
    }
    position_ += kEscapeDigits;
    return unit;
  }

  std::string_view text_;
  std::size_t position_ = 0;
  Document& document_;
  std::vector<Value>& values_;
};

Document::Document(std::string_view text) {
  // Only an estimate: a text of 1200 bytes reserves 101 values, and the vector grows if there are
  // more.
  values_.reserve(text.size() / kTypicalBytesPerValue + 1);
  // Drops whatever was read before the break, so a caller does not see half a document.
  if (!Parser(text, *this).Parse()) values_.assign(1, Value());
}

}  // namespace records
