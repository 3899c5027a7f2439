/*
 * Reads a chapter line by line into rows. Blank lines and '#' comments drop out, '*' labels the
 * row that comes next, '@' starts a command, and the rest is a page.
 */
#include "kits/novel/chapter.h"

#include "engine/text/strings.h"

namespace Novik {
namespace {

using engine::Trim;

Row ReadCommand(std::string_view line) {
  auto words = engine::Split(line, " ");
  // Doubled spaces would otherwise count as empty arguments.
  std::erase(words, "");
  if (words.empty()) return {};
  return {words.front(), {words.begin() + 1, words.end()}};
}

Row ReadPage(std::string_view line) {
  std::string_view speaker;
  // "[Ann] Hi" gives "Ann" and "Hi"; without the closing bracket the whole line is text.
  if (const auto end = line.find(']'); line.starts_with('[') && end != line.npos) {
    speaker = line.substr(1, end - 1);
    line = Trim(line.substr(end + 1));
  }
  return {std::string(Chapter::kPage), {std::string(speaker), engine::Replace(line, "\\n", "\n")}};
}

}  // namespace

Chapter Chapter::Parse(std::string_view text) {
  Chapter chapter;
  for (const std::string& written : engine::Split(text, "\n")) {
    const std::string_view line = Trim(written);
    if (line.empty() || line.starts_with('#')) continue;
    if (line.starts_with('*')) {
      // The first of two equal labels wins.
      chapter.labels.emplace(line.substr(1), chapter.rows.size());
    } else {
      chapter.rows.push_back(line.starts_with('@') ? ReadCommand(line.substr(1)) : ReadPage(line));
    }
  }
  return chapter;
}

}  // namespace Novik
