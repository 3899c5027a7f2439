/*
 * Picks, by overload on the field's C++ type, how a value is read or written, and recurses through
 * lists and nested records. Basic types have plain functions; the templates cover held records,
 * shared records, vectors and arrays. Records pass through ReadFields and WriteFields, which take
 * the table from TypeOf and an untyped pointer. The element overloads get the same reading mode as
 * the field that holds them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/records/absent.h"
#include "foundation/records/json/document.h"
#include "foundation/records/json/record_type.h"
#include "foundation/records/json/writer.h"

// How each kind of field is read and written.
namespace records {

void Read(const Value& value, Reading reading, int& field);
void Read(const Value& value, Reading reading, std::int64_t& field);
void Read(const Value& value, Reading reading, float& field);
void Read(const Value& value, Reading reading, double& field);
void Read(const Value& value, Reading reading, bool& field);
void Read(const Value& value, Reading reading, std::string& field);
void Read(const Value& value, Reading reading, OptionalText& field);

void Write(Writer& writer, int field);
void Write(Writer& writer, std::int64_t field);
void Write(Writer& writer, float field);
void Write(Writer& writer, double field);
void Write(Writer& writer, bool field);
void Write(Writer& writer, const std::string& field);
void Write(Writer& writer, const OptionalText& field);

// Whether `value` is a list. For anything else the lenient reader throws.
bool ExpectList(const Value& value, Reading reading);
// `record` must point to an object of the very type that `type` describes, since the pointer
// carries no type to check.
void ReadFields(const Value& object, Reading reading, const RecordType& type, void* record);
void WriteFields(Writer& writer, const RecordType& type, const void* record);

// A record that is held by value, as a Position is, and so cannot be absent.
template <class T>
concept HeldRecord = std::is_aggregate_v<T>;

// Any other kind of value leaves the field as it was, without a throw even in lenient reading.
template <HeldRecord T>
void Read(const Value& value, Reading reading, T& field) {
  if (value.kind == Value::Kind::Object) ReadFields(value, reading, TypeOf(Tag<T>()), &field);
}

// Unlike a held record, this field is replaced: an object gives a new record that starts from its
// defaults, and anything else, null included, clears it in both modes.
template <class T>
void Read(const Value& value, Reading reading, Shared<T>& field) {
  field = value.kind == Value::Kind::Object ? Shared<T>::New() : nullptr;
  if (field) ReadFields(value, reading, TypeOf(Tag<T>()), &*field);
}

template <class T>
void Read(const Value& value, Reading reading, std::vector<T>& field) {
  if (!ExpectList(value, reading)) return;
  field.clear();
  for (const Value& item : value) {
    // Held records cannot be absent, so a null or stray item is dropped and later items move up.
    // Shared records keep their place as null entries.
    if (HeldRecord<T> && item.kind != Value::Kind::Object) continue;
    // A fresh element per item gives skipped values a default: strict reading of [1,"a",3] into
    // integers yields 1, 0, 3.
    T element{};
    Read(item, reading, element);
    field.push_back(std::move(element));
  }
}

template <class T>
void Read(const Value& value, Reading reading, Array<T>& field) {
  // Checked before the array is made, or a value skipped by strict reading would turn an absent
  // array into an empty one. An actual [] does give a present, empty array.
  if (!ExpectList(value, reading)) return;
  field = Array<T>::Empty();
  Read(value, reading, *field);
}

template <HeldRecord T>
void Write(Writer& writer, const T& field) {
  WriteFields(writer, TypeOf(Tag<T>()), &field);
}

template <class T>
void Write(Writer& writer, const Shared<T>& field) {
  field ? WriteFields(writer, TypeOf(Tag<T>()), &*field) : writer.Word("null");
}

template <class T>
void Write(Writer& writer, const std::vector<T>& field) {
  writer.BeginList();
  for (const T& element : field) {
    writer.NextItem();
    Write(writer, element);
  }
  writer.EndList();
}

template <class T>
void Write(Writer& writer, const Array<T>& field) {
  // Null keeps the place of an absent array inside another list: [1] followed by an absent one is
  // written as [[1],null].
  field ? Write(writer, *field) : writer.Word("null");
}

// An absent array is the one field that is not written at all.
template <class T>
bool IsLeftOut(const T&) {
  return false;
}
template <class T>
bool IsLeftOut(const Array<T>& field) {
  return !field;
}

}  // namespace records
