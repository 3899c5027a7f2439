#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// A player of illustrated stories. docs/scenarios.md describes its chapter files.
namespace Novik {

// One line of a chapter that does something.
struct Row {
  std::string command;
  std::vector<std::string> arguments;

  // Empty when there are not that many.
  std::string Argument(std::size_t index) const { return index < arguments.size() ? arguments[index] : ""; }
  bool operator==(const Row&) const = default;
};

// A chapter file, read.
struct Chapter {
  // The command of a line of prose. Its arguments are the speaker and the text.
  static constexpr std::string_view kPage = "Page";

  // Any text is a chapter: what is no comment, label or command is prose.
  static Chapter Parse(std::string_view text);

  std::vector<Row> rows;
  std::map<std::string, std::size_t, std::less<>> labels;  // The row that follows each.
};

}  // namespace Novik
