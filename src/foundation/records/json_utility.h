#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "foundation/records/absent.h"
#include "foundation/records/json/record_type.h"

// The game's own JSON reader and writer. The server sends numbers where records hold text and text where they hold
// numbers, so values are converted to their field's type. docs/records.md has the rules.
namespace JsonUtility {

// Absent when the text holds no object or breaks the grammar. Throws when the text is cut off, or (after logging
// where) when a value cannot be converted.
template <class T>
Shared<T> Deserialize(std::string_view text) {
  auto record = Shared<T>::New();
  return records::ReadRecord(text, TypeOf(records::Tag<T>()), &*record, records::Reading::Lenient) ? record : nullptr;
}

// The top-level object, or null.
engine::Json Deserialize(std::string_view text);

// The compact text of a value of the object model.
std::string Print(const engine::Json& value);

// Reads a record from an object that has been parsed already.
template <class T>
Shared<T> ParseNodeJS(const engine::Json& object) {
  return Deserialize<T>(Print(object));
}

template <class T>
std::string Serialize(const T& record, bool isReadable = false) {
  return records::WriteRecord(TypeOf(records::Tag<T>()), &record, isReadable);
}

template <class T>
std::string Serialize(const Shared<T>& record, bool isReadable = false) {
  return record ? Serialize(*record, isReadable) : "null";
}

std::string Serialize(const std::vector<std::string>& list, bool isReadable = false);

}  // namespace JsonUtility

// The reader that converts nothing, for most equipment replies and the set phrases.
namespace StrictJson {

// Throws unless the text is a standard JSON object. A value of the wrong type leaves its field at the default.
template <class T>
Shared<T> FromJson(std::string_view text) {
  auto record = Shared<T>::New();
  records::ReadRecord(text, TypeOf(records::Tag<T>()), &*record, records::Reading::Strict);
  return record;
}

}  // namespace StrictJson
