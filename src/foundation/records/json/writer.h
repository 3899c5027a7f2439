#pragma once

#include <string>
#include <string_view>

namespace records {

// Builds JSON text. The readable form has a line feed before each object and after each list, and no indentation.
class Writer {
 public:
  explicit Writer(bool isReadable) : isReadable_(isReadable) {}

  // A number, a flag or null.
  void Word(std::string_view word);
  // Everything outside printable ASCII is escaped.
  void Text(std::string_view text);

  void BeginList();
  void NextItem();
  void EndList();

  void BeginObject();
  void NextMember(std::string_view key);
  void EndObject();

  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
  bool isReadable_;
};

}  // namespace records
