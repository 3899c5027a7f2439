/*
 * Turns parsed text into the general JSON object model, and prints such models or lists of
 * strings. Deserialize parses into a Document, then copies its tree recursively, so the result
 * does not depend on the text or the Document afterwards.
 */
#include "foundation/records/json_utility.h"

#include <nlohmann/json.hpp>

#include "foundation/records/record_table.h"

namespace JsonUtility {
namespace {

using engine::Json;
using Kind = records::Value::Kind;

Json ToModel(const records::Value& value) {
  switch (value.kind) {
    case Kind::Null: break;
    case Kind::Flag: return value.integer != 0;
    case Kind::Integer: return value.integer;
    case Kind::Decimal: return value.decimal;
    case Kind::Text: return value.text;
    case Kind::List: {
      Json list = Json::array();
      for (const auto& item : value) list.push_back(ToModel(item));
      return list;
    }
    case Kind::Object: {
      Json object = Json::object();
      // A repeated key overwrites the earlier one: {"a":1,"a":2} gives a = 2.
      for (const auto& member : value) object[std::string(member.key)] = ToModel(member);
      return object;
    }
  }
  return nullptr;
}

}  // namespace

Json Deserialize(std::string_view text) {
  const records::Document document(text);
  // A grammar error leaves a null root, so broken text and a top-level list both give null.
  return document.Root().kind == Kind::Object ? ToModel(document.Root()) : Json();
}

// An indent of -1 means one line. Invalid UTF-8 is replaced with U+FFFD; the default handler would
// throw.
std::string Print(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string Serialize(const std::vector<std::string>& list, bool isReadable) {
  records::Writer writer(isReadable);
  records::Write(writer, list);
  return writer.Take();
}

}  // namespace JsonUtility
