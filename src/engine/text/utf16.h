#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Text is kept as UTF-8, but the game and its server count UTF-16 units. A byte that is not valid UTF-8 counts as one
// U+FFFD, and so does half a surrogate pair.
namespace engine {

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);
void AppendUtf8(std::string& text, char32_t character);

int Utf16Length(std::string_view text);

// The first `units` units; one fewer when the cut would fall inside a pair.
std::string CutUtf16(std::string_view text, int units);

// Where a break goes that would fall inside a pair.
enum class PairBreak { Before, After };

// The text in runs of `units` units, the last one possibly shorter.
std::vector<std::string> SplitUtf16(std::string_view text, int units, PairBreak pairBreak = PairBreak::Before);

// The text without the characters that need a pair (emoji, mostly), as player names are shown.
std::string StripSurrogates(std::string_view text);

// The character at byte `position`, which moves past it.
char32_t ReadCharacter(std::string_view text, std::size_t& position);

// The byte position of the neighbouring character; they stop at the ends of the text.
std::size_t NextCharacter(std::string_view text, std::size_t position);
std::size_t PreviousCharacter(std::string_view text, std::size_t position);

// The size in Shift_JIS (CP932): 1 for a half-width character, 2 for a full-width one, and 1 for each unit of a
// character that the code page lacks.
int ShiftJisByteCount(std::string_view text);

}  // namespace engine
