/*
 * Converts between JSON objects and C++ records through one table of fields for each record type.
 * ReadRecord parses the text and hands its root to RecordType::Read, which matches keys to
 * entries; WriteRecord walks the same entries in table order. Records travel as untyped pointers,
 * so a caller must pair each one with the table of its exact type.
 */
#include "foundation/records/record_table.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/text/strings.h"

namespace records {

RecordType::RecordType(std::string_view name, const std::vector<Field>& ownFields, const RecordType* base,
                       void* (*toBase)(void*))
    : name_(engine::Replace(name, "::", ".")), base_(base), toBase_(toBase) {
  const auto add = [this](const Entry& entry) {
    // The first entry under a name wins. Own fields are added before inherited ones, so
    // MovePlayer's hp takes the key and the hp of SyncPlayer is dropped, while gateId is kept with
    // basesUp 1.
    if (indexOf_.emplace(entry.field.name, entries_.size()).second) entries_.push_back(entry);
  };
  for (const Field& field : ownFields) add({field, 0});
  if (!base) return;
  for (const Entry& inherited : base->entries_) add({inherited.field, inherited.basesUp + 1});
}

void* RecordType::Locate(const Entry& entry, void* record) const {
  const RecordType* type = this;
  // Each step converts the pointer with the current level's own toBase_ before moving up, since a
  // base may lie at another address than the record.
  for (int step = 0; step < entry.basesUp; ++step, type = type->base_) record = type->toBase_(record);
  return entry.field.locate(record);
}

void RecordType::Read(const Value& object, Reading reading, void* record) const {
  // Values are matched to fields first, so that of two equal keys only the last is converted.
  std::vector<const Value*> values(entries_.size());
  // Keys without a field are ignored.
  for (const Value& member : object) {
    if (const auto found = indexOf_.find(member.key); found != indexOf_.end()) values[found->second] = &member;
  }
  for (std::size_t index = 0; index < entries_.size(); ++index) {
    const Value* value = values[index];
    // A missing or null member leaves the field as it was, so reading into a filled record merges.
    if (!value || value->kind == Value::Kind::Null) continue;
    try {
      entries_[index].field.kind->read(*value, reading, Locate(entries_[index], record));
    } catch (const std::exception& error) {
      // Logged here because the key is known only at this level. Fields earlier in the table are
      // already converted when the error leaves.
      engine::Log::Error("Json ERROR : {}", error.what());
      engine::Log::Error("ERROR CLASS : {}", name_);
      engine::Log::Error("LAST CHECK KEY : {}", value->key);
      throw;
    }
  }
}

void RecordType::Write(Writer& writer, const void* record) const {
  writer.BeginObject();
  for (const Entry& entry : entries_) {
    entry.field.kind->write(writer, entry.field.name, Locate(entry, const_cast<void*>(record)));
  }
  writer.EndObject();
}

void ReadFields(const Value& object, Reading reading, const RecordType& type, void* record) {
  type.Read(object, reading, record);
}

void WriteFields(Writer& writer, const RecordType& type, const void* record) { type.Write(writer, record); }

bool ReadRecord(std::string_view text, const RecordType& type, void* record, Reading reading) {
  const Document document(text);
  const bool isObject = document.Root().kind == Value::Kind::Object;
  // Checked before the record is touched: strict reading throws, while other reading returns false
  // for a root that is no object.
  if (reading == Reading::Strict && !(isObject && engine::Json::accept(text))) {
    throw engine::Failure("The text is no JSON object");
  }
  if (isObject) type.Read(document.Root(), reading, record);
  return isObject;
}

std::string WriteRecord(const RecordType& type, const void* record, bool isReadable) {
  Writer writer(isReadable);
  type.Write(writer, record);
  return writer.Take();
}

}  // namespace records
