/*
 * Converts parsed JSON values into the basic field types and prints those fields back. Each reader
 * first asks whether strict reading skips the value, which leaves the field as it was; otherwise
 * it converts and throws when no conversion exists. Numbers share two paths: whole numbers pass
 * through a 64-bit integer and a range check, real ones through a double and a clamp. The writers
 * hand finished words or raw text to the Writer, which does the quoting.
 */
#include "foundation/records/json/field_kinds.h"

#include <cmath>
#include <limits>

#include "engine/base/error.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace records {
namespace {

using Kind = Value::Kind;

// The value itself stays out of the message, which is logged: a reply can echo a credential.
[[noreturn]] void Refuse(std::string_view wanted) {
  throw engine::Failure(fmt::format("The value cannot be read as {}", wanted));
}

bool IsNumber(const Value& value) { return value.kind == Kind::Integer || value.kind == Kind::Decimal; }

// The strict reader passes over a value that is not of its field's type.
bool Skips(Reading reading, bool isOwnType) { return reading == Reading::Strict && !isOwnType; }

// Gives nothing for null, a list, an object or unparsable text, and leaves it to the caller to
// refuse. A flag counts as 0 or 1.
std::optional<std::int64_t> WholeNumberOf(const Value& value) {
  switch (value.kind) {
    case Kind::Flag:
    case Kind::Integer: return value.integer;
    case Kind::Text: return engine::TryParseInt64(value.text);
    case Kind::Decimal: {
      const double rounded = engine::RoundHalfEven(value.decimal);
      // The bounds are exact doubles. 2^63 itself is one past the largest 64-bit integer, so the
      // upper test is >= while -2^63 is let through. Without the test, the cast of a larger value
      // would be undefined.
      if (rounded < -0x1p63 || rounded >= 0x1p63) return std::nullopt;
      return static_cast<std::int64_t>(rounded);
    }
    default: return std::nullopt;
  }
}

std::optional<double> NumberOf(const Value& value) {
  switch (value.kind) {
    case Kind::Flag:
    case Kind::Integer: return static_cast<double>(value.integer);
    case Kind::Decimal: return value.decimal;
    case Kind::Text: return engine::TryParseDouble(value.text);
    default: return std::nullopt;
  }
}

template <class Integer>
void ReadInteger(const Value& value, Reading reading, Integer& field) {
  // Both number kinds pass in strict reading, so a decimal is still rounded into an integer field
  // there; a text or a flag is skipped.
  if (Skips(reading, IsNumber(value))) return;
  const auto number = WholeNumberOf(value);
  // The second test matters for narrower fields: 3000000000 fits the 64-bit result but is refused
  // for an int. The throw comes before the assignment, so the field keeps its old value. A lenient
  // null also ends here.
  if (!number || !std::in_range<Integer>(*number)) Refuse("an integer of the field's range");
  field = static_cast<Integer>(*number);
}

template <class Real>
void ReadReal(const Value& value, Reading reading, Real& field) {
  if (Skips(reading, IsNumber(value))) return;
  const auto number = NumberOf(value);
  if (!number) Refuse("a number");
  // Keeps the narrowing cast defined: 1e300 read into a float becomes the largest finite float
  // instead of being refused. For a double field only the infinities change.
  constexpr double kLargest = std::numeric_limits<Real>::max();
  field = static_cast<Real>(std::clamp(*number, -kLargest, kLargest));
}

}  // namespace

void Read(const Value& value, Reading reading, int& field) { ReadInteger(value, reading, field); }
void Read(const Value& value, Reading reading, std::int64_t& field) { ReadInteger(value, reading, field); }
void Read(const Value& value, Reading reading, float& field) { ReadReal(value, reading, field); }
void Read(const Value& value, Reading reading, double& field) { ReadReal(value, reading, field); }

void Read(const Value& value, Reading reading, bool& field) {
  if (Skips(reading, value.kind == Kind::Flag)) return;
  // A text must spell one of the two words. The text "1" is refused, although the number 1 is read
  // as true below.
  if (value.kind == Kind::Text) {
    const auto word = engine::Trim(value.text);
    field = engine::EqualsIgnoreCase(word, "true");
    if (!field && !engine::EqualsIgnoreCase(word, "false")) Refuse("a flag");
    return;
  }
  const auto number = NumberOf(value);
  if (!number) Refuse("a flag");
  field = *number != 0;
}

// In lenient reading null leaves the field untouched, while a list or an object throws. Strict
// reading gets past the first line with a text only.
void Read(const Value& value, Reading reading, std::string& field) {
  if (Skips(reading, value.kind == Kind::Text)) return;
  switch (value.kind) {
    case Kind::Null: break;
    case Kind::Flag: field = engine::BoolText(value.integer != 0); break;
    case Kind::Integer: field = std::to_string(value.integer); break;
    case Kind::Decimal: field = engine::DoubleText(value.decimal); break;
    case Kind::Text: field = value.text; break;
    default: Refuse("a text");
  }
}

void Read(const Value& value, Reading reading, OptionalText& field) {
  // Null has to return here. The text overload would accept it and leave `text` empty, and the
  // field would then hold an empty text instead of staying as it was.
  if (value.kind == Kind::Null || Skips(reading, value.kind == Kind::Text)) return;
  std::string text;
  Read(value, reading, text);
  field = std::move(text);
}

// Null is not a list either, so a lenient read of null into a list field throws. In strict reading
// the false result tells the caller to keep the field.
bool ExpectList(const Value& value, Reading reading) {
  if (value.kind != Kind::List && reading == Reading::Lenient) Refuse("an array");
  return value.kind == Kind::List;
}

void Write(Writer& writer, int field) { writer.Word(std::to_string(field)); }
void Write(Writer& writer, std::int64_t field) { writer.Word(std::to_string(field)); }
void Write(Writer& writer, float field) { writer.Word(engine::FloatText(field)); }
void Write(Writer& writer, double field) { writer.Word(engine::DoubleText(field)); }
void Write(Writer& writer, bool field) { writer.Word(field ? "true" : "false"); }
void Write(Writer& writer, const std::string& field) { writer.Text(field); }
void Write(Writer& writer, const OptionalText& field) { field ? writer.Text(*field) : writer.Word("null"); }

}  // namespace records
