/*
 * Converts between UTF-8 and UTF-16, and measures, cuts and splits UTF-8 text by UTF-16 units.
 * UTF-8 is read through ReadCharacter, which decodes one character and moves the position past it.
 * Functions that copy a character's original bytes keep malformed input as it was, while the
 * conversions turn it into U+FFFD.
 */
#include "engine/text/utf16.h"

#include <iconv.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iterator>

#include "engine/base/error.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kFirstLead = 0xD800;
constexpr char32_t kFirstTrail = 0xDC00;
constexpr char32_t kLastTrail = 0xDFFF;
constexpr int kTrailBits = 10;
constexpr std::size_t kLongestSequence = 4;

bool IsLead(char32_t unit) { return unit >= kFirstLead && unit < kFirstTrail; }
bool IsTrail(char32_t unit) { return unit >= kFirstTrail && unit <= kLastTrail; }
int UnitsOf(char32_t character) { return character >= kFirstPaired ? 2 : 1; }

// Calls `visit` with each character and its bytes.
template <class Visit>
void ForEachCharacter(std::string_view text, Visit visit) {
  for (std::size_t position = 0; position < text.size();) {
    const std::size_t start = position;
    const char32_t character = ReadCharacter(text, position);
    visit(character, text.substr(start, position - start));
  }
}

// Owns one iconv converter. It can't be copied, because both copies would close the same
// descriptor.
class Cp932Encoder {
 public:
  Cp932Encoder() : converter_(iconv_open("CP932", "UTF-8")) {
    if (reinterpret_cast<std::intptr_t>(converter_) == -1) throw Failure("The system has no CP932 converter");
  }
  ~Cp932Encoder() { iconv_close(converter_); }
  Cp932Encoder(const Cp932Encoder&) = delete;
  Cp932Encoder& operator=(const Cp932Encoder&) = delete;

  // The encoded size of one character, 0 when the code page lacks it.
  int SizeOf(std::string character) {
    char encoded[kLongestSequence];
    char* from = character.data();
    char* to = encoded;
    std::size_t unread = character.size();
    std::size_t room = sizeof encoded;
    iconv(converter_, &from, &unread, &to, &room);
    // The size is how far iconv moved `to`; a character that it rejects writes nothing and so
    // gives 0.
    return static_cast<int>(to - encoded);
  }

 private:
  iconv_t converter_;
};

}  // namespace

char32_t ReadCharacter(std::string_view text, std::size_t& position) {
  const std::string_view window = text.substr(position, kLongestSequence);
  auto next = window.begin();
  // Only an error right at the start matters here; a later one, or a character cut off by the
  // window, is left to its own call. Skipping a single byte keeps loops moving and lets them pick
  // up the next valid character.
  if (utf8::find_invalid(next, window.end()) == next) {
    ++position;
    return kReplacement;
  }
  const char32_t character = utf8::unchecked::next(next);
  position += next - window.begin();
  return character;
}

void AppendUtf8(std::string& text, char32_t character) {
  const bool valid = character <= kLastCharacter && !IsLead(character) && !IsTrail(character);
  utf8::unchecked::append(valid ? character : kReplacement, std::back_inserter(text));
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  ForEachCharacter(text, [&](char32_t character, std::string_view) {
    if (character < kFirstPaired) return units.push_back(static_cast<char16_t>(character));
    const char32_t offset = character - kFirstPaired;
    // U+1F600 has the offset 0xF600: its upper bits, 0x3D, give 0xD83D and its lower ten, 0x200,
    // give 0xDE00.
    units.push_back(static_cast<char16_t>(kFirstLead + (offset >> kTrailBits)));
    units.push_back(static_cast<char16_t>(kFirstTrail + offset % (1 << kTrailBits)));
  });
  return units;
}

std::string ToUtf8(std::u16string_view units) {
  std::string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t character = units[i];
    if (IsLead(character) && i + 1 < units.size() && IsTrail(units[i + 1])) {
      character = kFirstPaired + ((character - kFirstLead) << kTrailBits) + (units[++i] - kFirstTrail);
    }
    // A half without its partner arrives here unchanged, and AppendUtf8 replaces it.
    AppendUtf8(text, character);
  }
  return text;
}

int Utf16Length(std::string_view text) {
  int length = 0;
  ForEachCharacter(text, [&](char32_t character, std::string_view) { length += UnitsOf(character); });
  return length;
}

std::string CutUtf16(std::string_view text, int units) {
  std::string kept;
  ForEachCharacter(text, [&](char32_t character, std::string_view bytes) {
    // `units` goes on falling after the cut, so a shorter character later can't slip in: "a", an
    // emoji and "b" cut to 2 units count down to 1, -1 and -2, which keeps just "a".
    units -= UnitsOf(character);
    if (units >= 0) kept += bytes;
  });
  return kept;
}

std::vector<std::string> SplitUtf16(std::string_view text, int units, PairBreak pairBreak) {
  std::vector<std::string> runs;
  int room = 0;
  ForEachCharacter(text, [&](char32_t character, std::string_view bytes) {
    // The room starts at 0, so the first character opens the first run and empty text gives none.
    // For "a", an emoji and "b" in runs of 2, Before gives three runs, while After lets the emoji
    // overrun the first run and gives two.
    if (room < (pairBreak == PairBreak::Before ? UnitsOf(character) : 1)) {
      runs.emplace_back();
      room = units;
    }
    runs.back() += bytes;
    room -= UnitsOf(character);
  });
  return runs;
}

std::string StripSurrogates(std::string_view text) {
  std::string kept;
  ForEachCharacter(text, [&](char32_t character, std::string_view bytes) {
    if (character < kFirstPaired) kept += bytes;
  });
  return kept;
}

std::size_t NextCharacter(std::string_view text, std::size_t position) {
  if (position >= text.size()) return text.size();
  ReadCharacter(text, position);
  return position;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t position) {
  position = std::min(position, text.size());
  for (std::size_t size = std::min(position, kLongestSequence); size > 1; --size) {
    // Tries the longest step first: the right start is one from which a single read ends exactly
    // at `position`. If none fits, the byte before is a character or a stray byte by itself.
    if (NextCharacter(text, position - size) == position) return position - size;
  }
  return position == 0 ? 0 : position - 1;
}

int ShiftJisByteCount(std::string_view text) {
  // Opened by the first call and then kept; if opening throws, the next call tries again.
  static Cp932Encoder encoder;
  int count = 0;
  ForEachCharacter(text, [&](char32_t character, std::string_view bytes) {
    const int size = encoder.SizeOf(std::string(bytes));
    count += size > 0 ? size : UnitsOf(character);
  });
  return count;
}

}  // namespace engine
