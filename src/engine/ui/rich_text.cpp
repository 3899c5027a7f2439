/*
 * Turns marked-up text into runs of one manner each. ParseRichText cuts the text at every '<' and
 * hands what stands before it to RunWriter, then lets it try the tag. RunWriter keeps the colours
 * and sizes in force on stacks and the depth of bold and italic as counts, and starts a new run
 * only where the manner differs from the last. Whatever Apply refuses goes back into the text.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/base/math.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"

namespace engine {
namespace {

using platform::TextRun;

// Counts the closing bracket, so at most 31 characters fit between the brackets. It also keeps a
// stray '<' from causing a search through the whole text.
constexpr std::size_t kLongestTag = 32;
constexpr float kLargestSize = 500;

constexpr std::pair<std::string_view, unsigned> kNamedColors[] = {
    {"aqua", 0x00ffff},      {"black", 0x000000},   {"blue", 0x0000ff},    {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},
    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xffa500},  {"purple", 0x800080},  {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},      {"white", 0xffffff},   {"yellow", 0xffff00},
};

std::optional<Color> ParseHexColor(std::string_view digits) {
  std::string full;
  // Up to four digits are each doubled: "f80" becomes "ff8800", then gets "ff" for its alpha.
  // Lengths other than 3, 4, 6 and 8 do not end up with eight digits and are refused below.
  for (const char digit : digits) full.append(digits.size() <= 4 ? 2 : 1, digit);
  if (full.size() == 6) full += "ff";
  unsigned rgba = 0;
  const char* end = full.data() + full.size();
  // Parsing must reach the end, or a value with a letter beyond f would pass with only its first
  // digits read.
  if (full.size() != 8 || std::from_chars(full.data(), end, rgba, 16).ptr != end) return std::nullopt;
  // The lowest byte is the alpha: 80 in hex gives 128 / 255, about 0.5.
  return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

std::optional<Color> ParseColor(std::string_view value) {
  if (value.starts_with('#')) return ParseHexColor(value.substr(1));
  for (const auto& [name, rgb] : kNamedColors) {
    // The names match in any case, as the tag has been put in lower case before.
    if (name == value) return Color::Hex(rgb);
  }
  return std::nullopt;
}

std::string_view Unquoted(std::string_view value) {
  // Both ends must be the same quote mark, and a lone one is left as it is.
  const bool quoted = value.size() >= 2 && value.front() == value.back() && Contains("\"'", value.substr(0, 1));
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// Gathers runs while tags open and close.
class RunWriter {
 public:
  // The stacks start with the base's values, which Close does not pop, so back() is valid
  // throughout.
  explicit RunWriter(const TextRun& base) : base_(base), colors_{base.color}, sizes_{base.size} {}

  // Whether `tag`, in lower case and without its brackets, is one.
  bool Apply(std::string_view tag) {
    // Counted rather than switched, so that after two opening tags it takes two closing ones to
    // end the bold.
    if (tag == "b") return ++bold_ > 0;
    if (tag == "i") return ++italic_ > 0;
    if (tag == "/b") return Close(bold_);
    if (tag == "/i") return Close(italic_);
    if (tag == "/color") return Close(colors_);
    if (tag == "/size") return Close(sizes_);
    const auto equals = tag.find('=');
    if (equals == tag.npos) return false;
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = Unquoted(Trim(tag.substr(equals + 1)));
    // A value that cannot be read changes nothing, but its tag is still no text.
    if (name == "color") colors_.push_back(ParseColor(value).value_or(colors_.back()));
    // An unreadable value pushes the size in force once more, so that its closing tag removes this
    // entry and not an outer one.
    if (name == "size") sizes_.push_back(Clamp(TryParseFloat(value).value_or(sizes_.back()), 1.0f, kLargestSize));
    return name == "color" || name == "size";
  }

  void Write(std::string_view text) {
    if (text.empty()) return;
    // Tags can add to a bold or italic base but cannot take it away.
    TextRun run{{}, sizes_.back(), colors_.back(), base_.bold || bold_ > 0, base_.italic || italic_ > 0};
    // Compared while its text is still empty, as in lastManner_, so only the manner counts. Thus
    // "a<b></b>c" gives a single run, "ac".
    if (runs_.empty() || run != lastManner_) runs_.push_back(run);
    runs_.back().text += text;
    lastManner_ = std::move(run);
  }

  std::vector<TextRun> Take() { return std::move(runs_); }

 private:
  static bool Close(int& depth) {
    if (depth <= 0) return false;
    --depth;
    return true;
  }
  template <class Value>
  static bool Close(std::vector<Value>& stack) {
    // The last entry is the base's, so a closing tag too many is refused and shows as text.
    if (stack.size() == 1) return false;
    stack.pop_back();
    return true;
  }

  TextRun base_;
  TextRun lastManner_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int bold_ = 0;
  int italic_ = 0;
  std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, const TextRun& base) {
  RunWriter writer(base);
  for (auto open = text.find('<'); open != text.npos; open = text.find('<')) {
    // Written before the tag is applied, so that it keeps the manner it stands in.
    writer.Write(text.substr(0, open));
    text.remove_prefix(open + 1);
    const auto close = text.substr(0, kLongestTag).find('>');
    if (close != text.npos && writer.Apply(ToLower(text.substr(0, close)))) {
      text.remove_prefix(close + 1);
    } else {
      // Only the bracket is written, and the search goes on right behind it: in "<<b>" the first
      // is text and the second still opens a tag.
      writer.Write("<");
    }
  }
  writer.Write(text);
  return writer.Take();
}

}  // namespace engine
