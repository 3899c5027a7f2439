/*
 * Appends JSON tokens to one growing string. The caller announces each item or member before
 * writing its value, and the writer decides on the comma from the last character written, so it
 * keeps no nesting stack. Calls must therefore come in document order, with begin and end paired
 * by the caller.
 */
#include "foundation/records/json/writer.h"

#include <fmt/format.h>

#include "engine/text/utf16.h"

namespace records {

void Writer::Word(std::string_view word) { text_ += word; }

void Writer::Text(std::string_view text) {
  text_ += '"';
  for (const char16_t unit : engine::ToUtf16(text)) {
    switch (unit) {
      case '\b': text_ += "\\b"; break;
      case '\t': text_ += "\\t"; break;
      case '\n': text_ += "\\n"; break;
      case '\f': text_ += "\\f"; break;
      case '\r': text_ += "\\r"; break;
      case '"': text_ += "\\\""; break;
      case '\\': text_ += "\\\\"; break;
      default:
        if (unit >= ' ' && unit <= '~') {
          text_ += static_cast<char>(unit);
        } else {
          text_ += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
        }
    }
  }
  text_ += '"';
}

void Writer::BeginList() { text_ += '['; }

void Writer::NextItem() {
  // An open bracket at the end means a first item. A text item cannot confuse this, since it ends
  // with its closing quote.
  if (!text_.ends_with('[')) text_ += ',';
}

void Writer::EndList() { text_ += isReadable_ ? "]\n" : "]"; }

void Writer::BeginObject() { text_ += isReadable_ ? "\n{" : "{"; }

void Writer::NextMember(std::string_view key) {
  if (!text_.ends_with('{')) text_ += isReadable_ ? ", " : ",";
  Text(key);
  text_ += ':';
}

void Writer::EndObject() { text_ += '}'; }

}  // namespace records
