/*
 * Holds the text helpers to exact results: UTF-8 strings measured and cut by UTF-16 units, numbers
 * parsed and printed, strings split and trimmed. No engine is running here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/error.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/text/utf16.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Utf16, CountsUnitsAndNeverBreaksAPair) {
  const std::string text = "a城😀b";
  EXPECT_EQ(Utf16Length(text), 5);
  EXPECT_EQ(ToUtf16(text), u"a城😀b");
  EXPECT_EQ(ToUtf8(u"a城😀b"), text);
  // Unit 3 falls inside the emoji's pair, so the cut drops back before it.
  EXPECT_EQ(CutUtf16(text, 3), "a城");
  EXPECT_EQ(CutUtf16(text, 4), "a城😀");
  EXPECT_THAT(SplitUtf16(text, 3), ElementsAre("a城", "😀b"));
  EXPECT_THAT(SplitUtf16(text, 3, PairBreak::After), ElementsAre("a城😀", "b"));
  EXPECT_EQ(StripSurrogates(text), "a城b");
  // These positions are bytes of UTF-8: the emoji takes bytes 4 to 7.
  EXPECT_EQ(NextCharacter(text, 4), 8u);
  EXPECT_EQ(PreviousCharacter(text, 8), 4u);
  EXPECT_EQ(PreviousCharacter(text, 0), 0u);
}

TEST(Utf16, BrokenTextReadsAsReplacementCharacters) {
  // The unfinished sequence gives one replacement for each of its bytes.
  EXPECT_EQ(ToUtf16("a\xff\xe5\x9f"), u"a\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(ToUtf8(std::u16string{0xD83D, u'x'}), "\uFFFDx");
}

TEST(Utf16, CountsShiftJisBytes) {
  // One byte each for the letter and the half-width kana, two each for the others.
  EXPECT_EQ(ShiftJisByteCount("aｱ城\uFF5E"), 6);
  EXPECT_EQ(ShiftJisByteCount("한😀"), 3);
}

TEST(Numbers, ParseStrictly) {
  EXPECT_EQ(ParseInt(" +12\n"), 12);
  // The last one is one above the largest int.
  for (const char* text : {"", "1,200", "1.0", "12a", "+-1", "2147483648"}) EXPECT_FALSE(TryParseInt(text)) << text;
  EXPECT_EQ(ParseInt64("-9000000000"), -9'000'000'000);
  EXPECT_EQ(ParseFloat("1,200.5e1"), 12005);
  // Commas may group the whole part, but not lead or follow the point.
  for (const char* text : {"", ",1", "1.2,3", "nan", "inf", "1e99"}) EXPECT_FALSE(TryParseFloat(text)) << text;
  EXPECT_THROW(ParseInt("x"), Failure);
}

TEST(Numbers, PrintAndRound) {
  EXPECT_EQ(FloatText(0.1f), "0.1");
  EXPECT_EQ(FloatText(1e7f), "10000000");
  EXPECT_EQ(DoubleText(100.0), "100");
  EXPECT_EQ(DoubleText(1e20), "1E+20");
  EXPECT_EQ(WithThousands(-123456), "-123,456");
  EXPECT_EQ(WithThousands(1234567), "1,234,567");
  // Halves go to the even neighbour, and what is too large stops at the largest int.
  EXPECT_THAT((std::array{RoundToInt(2.5), RoundToInt(3.5), TruncateToInt(-1.9), TruncateToInt(1e30)}),
              ElementsAre(2, 4, -1, 2147483647));
}

TEST(Strings, KeepEmptyPieces) {
  EXPECT_THAT(Split(",a,", ","), ElementsAre("", "a", ""));
  EXPECT_EQ(Replace("a--b--", "--", "-"), "a-b-");
  EXPECT_EQ(Trim(" \t"), "");
}

}  // namespace
}  // namespace engine
