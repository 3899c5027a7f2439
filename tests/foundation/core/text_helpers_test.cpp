/*
 * Pins the edge cases of small text, enum and list helpers: stray underscores, letter case,
 * unknown names, a short last group and ties.
 */
#include <gmock/gmock.h>

#include "foundation/core/collections.h"
#include "foundation/core/enum_common.h"
#include "foundation/core/string_extensions.h"

namespace text_helpers_test {

BOOST_DEFINE_ENUM_CLASS(State, none, regen)

TEST(StringExtensions, ConvertsBetweenSnakeAndCamelCase) {
  using namespace StringExtensions;
  EXPECT_EQ(SnakeToUpperCamel("__a__b_"), "AB");
  EXPECT_EQ(SnakeToUpperCamel("XML_code"), "XMLCode");
  EXPECT_EQ(SnakeToLowerCamel("User_Name"), "userName");
  EXPECT_EQ(SnakeToLowerCamel("_"), "");
  EXPECT_EQ(LowerCamelToSnake("ReadXMLCode"), "read_x_m_l_code");
}

TEST(EnumCommon, FailsOnAnUnknownNameOrTheWrongCase) {
  State state = EnumCommon::Parse<State>("REGEN");
  EXPECT_EQ(EnumCommon::ToString(state), "regen");
  EXPECT_THROW(EnumCommon::Parse<State>("REGEN", false), engine::Failure);
  // A failed TryParse still writes its output: state held regen and comes back as none, the first
  // value of the enum.
  EXPECT_FALSE(EnumCommon::TryParse("", state));
  EXPECT_EQ(state, State::none);
}

TEST(Collections, SplitsIntoGroupsAndFindsTheFirstMinimum) {
  const std::vector<int> numbers = {13, 21, 11, 4, 5};
  EXPECT_EQ(GameUtility::SplitList(numbers, 2), (std::vector<std::vector<int>>{{13, 21}, {11, 4}, {5}}));
  EXPECT_THROW(GameUtility::SplitList(numbers, 0), engine::Failure);
  // 21 and 11 share the lowest last digit, and the earlier of the two is returned.
  EXPECT_EQ(EnumerableExtension::WhichMin(numbers, [](int number) { return number % 10; }), 21);
}

}  // namespace text_helpers_test
