#pragma once

#include <string>
#include <string_view>

// What the readers need to know of a record, without its field table.
namespace records {

class RecordType;

// Names a record's field table. VEXA_RECORD defines the function; an undefined `TypeOf` at link time means that a
// record lacks that line.
template <class T>
struct Tag {
  friend const RecordType& TypeOf(Tag);
};

enum class Reading {
  Lenient,  // Converts between numbers, texts and flags, and forgives stray or missing commas.
  Strict,   // Takes standard JSON only, and a value only for a field of its own type.
};

// Fills `record` from the text; false when the text holds no object.
bool ReadRecord(std::string_view text, const RecordType& type, void* record, Reading reading);
std::string WriteRecord(const RecordType& type, const void* record, bool isReadable);

}  // namespace records
