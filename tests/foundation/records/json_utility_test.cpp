/*
 * Checks two readers that fill C++ records from JSON text, and the writer that turns records back
 * into text. Deserialize converts values to the type of their field and forgives stray commas,
 * while StrictJson skips a value of the wrong type and refuses text that is not standard. The
 * fields come from the lists given to the record macros. The last tests check rules of the game's
 * own records.
 */
#include "foundation/records/json_utility.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "foundation/records/battle_events.h"
#include "foundation/records/item_replies.h"
#include "foundation/records/record_table.h"

namespace json_test {

// Defaults such as -1 and unset show that nothing was written to a field, which the null and the
// strict cases rely on.
struct Sample {
  int number = -1;
  float real = -1;
  bool flag = false;
  std::string text = "unset";
  OptionalText maybe;
  Array<int> numbers;
  Shared<Sample> child;
  Records<Sample> children;
};

struct Catalogue : Sample {
  static inline int serial = 0;
};

}  // namespace json_test

VEXA_RECORD(json_test::Sample, number, real, flag, text, maybe, numbers, child, children)
VEXA_DERIVED_RECORD(json_test::Catalogue, json_test::Sample, serial)

namespace json_test {
namespace {

using engine::Failure;
using JsonUtility::Deserialize;
using testing::ElementsAre;
using testing::StartsWith;
using Cases = std::initializer_list<std::pair<std::string, std::string>>;

// The value goes in as raw JSON, so a text needs quotes of its own. Doubled braces are fmt's
// escape: number and 2.5 give {"number":2.5}.
Shared<Sample> With(std::string_view key, std::string_view value) {
  return Deserialize<Sample>(fmt::format(R"({{"{}":{}}})", key, value));
}

TEST(JsonUtility, ConvertsValuesToTheirFieldsType) {
  // A half goes to the even neighbour, 2.5 to 2 and 3.5 to 4. Bare text that is no number counts
  // as 0, and null leaves the default alone.
  for (const auto& [json, number] : std::map<std::string, int>{{"2.5", 2},
                                                               {"3.5", 4},
                                                               {"1.5e3", 1500},
                                                               {"1e5", 100000},
                                                               {"12abc", 0},
                                                               {"-", 0},
                                                               {"true", 1},
                                                               {R"(" +12 ")", 12},
                                                               {"null", -1}}) {
    EXPECT_EQ(With("number", json)->number, number) << json;
  }
  // A number is rewritten on its way into a text, so 100.0 loses its fraction. The unknown escape
  // \q vanishes, and the two surrogates join into one character.
  for (const auto& [json, text] : Cases{{"-3", "-3"},
                                        {"100.0", "100"},
                                        {"100000000000000000000", "1E+20"},
                                        {"true", "True"},
                                        {"null", "unset"},
                                        {R"("a\/\q\n\u5263\ud83d\ude00")", "a/\n剣😀"}}) {
    EXPECT_EQ(With("text", json)->text, text) << json;
  }
  EXPECT_EQ(With("real", R"("1,200.5")")->real, 1200.5f);
  EXPECT_TRUE(With("flag", R"(" TRUE")")->flag);
  EXPECT_TRUE(With("flag", "0.1")->flag);
}

TEST(JsonUtility, RefusesWhatCannotBeConverted) {
  // 2147483648 is one more than an int holds. Quotes make a difference: a bare 2.5 is rounded, yet
  // "1.0" is refused for the same field.
  for (const auto& [key, json] : Cases{{"number", "2147483648"},
                                       {"number", "1e30"},
                                       {"number", R"("1.0")"},
                                       {"real", R"("")"},
                                       {"flag", R"("1")"},
                                       {"text", "[]"},
                                       {"numbers", "{}"},
                                       {"numbers", "[null]"}}) {
    EXPECT_THROW(With(key, json), Failure) << key << json;
  }
}

TEST(JsonUtility, LogsAFailureAtEachLevelInnermostFirst) {
  std::vector<std::string> lines;
  const engine::Log::Listener listener([&](auto, std::string_view line) { lines.emplace_back(line); });
  EXPECT_THROW(Deserialize<NetworkData::RoomStatusEvent>(R"({"map":{"width":"wide"}})"), Failure);
  // The failure at width leaves through Map and then through the event that holds it; each level
  // logs three lines as it passes.
  EXPECT_THAT(lines, ElementsAre(StartsWith("Json ERROR : "), "ERROR CLASS : Master.Map", "LAST CHECK KEY : width",
                                 StartsWith("Json ERROR : "), "ERROR CLASS : NetworkData.RoomStatusEvent",
                                 "LAST CHECK KEY : map"));
}

TEST(JsonUtility, ForgivesCommasButNoOtherBreakOfTheGrammar) {
  // The last of equal keys wins, Number is another key than number, and text after the closing
  // brace is ignored.
  const auto sample = Deserialize<Sample>(R"({"number":"x" "number":1 "Number":2 "numbers":[,1,,2,]} trailing)");
  EXPECT_EQ(sample->number, 1);
  EXPECT_THAT(*sample->numbers, ElementsAre(1, 2));

  // These give an absent record and no exception. Mind the last one: a brace and a space end here,
  // a brace alone throws below.
  for (const char* text :
       {"[{}]", "<html>", R"({"number" 1})", R"({"a":[:]})", R"({"child":{oops},"number":1})", "{ "}) {
    EXPECT_FALSE(Deserialize<Sample>(text)) << text;
  }
  for (const std::string& text :
       std::vector<std::string>{"", "{", R"({"a")", R"({"a":1)", R"({"a":"\u12"})", std::string(100000, '[')}) {
    EXPECT_THROW(Deserialize<Sample>(text), Failure) << text.substr(0, 20);
  }
}

TEST(JsonUtility, AbsentDiffersFromEmptyAndThrowsWhenUsed) {
  const auto absent = Deserialize<Sample>(R"({"child":[],"maybe":null})");
  EXPECT_THROW(absent->child->number = 1, Failure);
  EXPECT_THROW(absent->numbers.begin(), Failure);
  EXPECT_THROW(*absent->maybe, Failure);
  EXPECT_TRUE(absent->numbers.OrEmpty().empty());

  // The 7 is no record, so it becomes an absent element that keeps its place, and {} stays at
  // index 1.
  const auto empty = Deserialize<Sample>(R"({"numbers":[],"maybe":"","children":[7,{}]})");
  EXPECT_TRUE(empty->numbers && empty->maybe && !empty->children[0] && empty->children[1]);
  EXPECT_THROW(empty->numbers[0], Failure);
  EXPECT_THROW(empty->children[-1], Failure);
}

TEST(JsonUtility, FillsInheritedStaticAndHidingFields) {
  EXPECT_EQ(Deserialize<Catalogue>(R"({"serial":9,"number":4})")->number, 4);
  EXPECT_EQ(Catalogue::serial, 9);

  const auto event = Deserialize<NetworkData::ActionEvent>(R"({"status":true,"actionPlayers":[{"id":3,"x":5}]})");
  const auto player = event->actionPlayers[0];
  EXPECT_TRUE(event->status);
  EXPECT_EQ(player->id, 3);
  EXPECT_EQ(player->x, 5);
  // The player's own id hides the one of SyncPlayer; only the hiding field is filled.
  EXPECT_EQ(player->SyncPlayer::id, 0);
}

TEST(JsonUtility, WritesCompactAndReadableText) {
  const Sample sample{.number = 1, .real = 0.5f, .text = "é\t/\"{", .numbers = {1, 2}};
  // An absent child and maybe are written as null, but the absent children are left out.
  EXPECT_EQ(JsonUtility::Serialize(sample),
            R"({"number":1,"real":0.5,"flag":false,"text":"\u00e9\t/\"{","maybe":null,"numbers":[1,2],"child":null})");
  EXPECT_EQ(JsonUtility::Serialize(Position{1, 2}, true), "\n{\"x\":1, \"y\":2}");
  EXPECT_EQ(JsonUtility::Serialize(std::vector<std::string>{"a", "b"}, true), "[\"a\",\"b\"]\n");
}

TEST(JsonUtility, ReadsIntoTheObjectModel) {
  EXPECT_EQ(Deserialize(R"({"b":[1 2.5,{"c":null}] "a":true})").dump(), R"({"b":[1,2.5,{"c":null}],"a":true})");
  EXPECT_TRUE(Deserialize("[]").is_null());
}

TEST(StrictJson, ConvertsNothingAndTakesOnlyStandardJson) {
  const auto sample = StrictJson::FromJson<Sample>(R"({"number":"12","text":7,"flag":1,"real":2,"numbers":{}})");
  EXPECT_EQ(sample->number, -1);
  EXPECT_EQ(sample->text, "unset");
  EXPECT_FALSE(sample->flag || sample->numbers);
  EXPECT_EQ(sample->real, 2);
  for (const char* text : {"[]", R"({"number":1,})", "<html>"})
    EXPECT_THROW(StrictJson::FromJson<Sample>(text), Failure);
}

TEST(Records, TheTutorialMapsPanelsCoverExactlyTheirCells) {
  const auto map = Master::Map::GetTutorialMap();
  ASSERT_EQ(map->panels.Length(), 30);
  Array<Array<int>> painted = std::vector<Array<int>>(11, std::vector<int>(11));
  for (const auto& panel : map->panels) {
    for (int cell = 0; cell < panel->width * panel->height; ++cell) {
      // Cells run row by row: in a panel 3 wide, cell 4 lies one column and one row in from x and
      // y. A cell that no panel covers stays 0.
      painted[panel->x + cell % panel->width][panel->y + cell / panel->width] = static_cast<int>(panel->id);
    }
  }
  EXPECT_EQ(painted, map->panelIds);
  EXPECT_EQ(Deserialize<Master::Map>(JsonUtility::Serialize(map))->panelIds, map->panelIds);
}

TEST(Records, TheDefaultCardIsTheDisplayedOne) {
  const auto player =
      Deserialize<NetworkData::InitPlayer>(R"({"skillCard":{"id":1},"skillCardId2":8,"skillCard2":{"id":3}})");
  EXPECT_FALSE(player->GetDefaultCard());
  // 8 matches skillCardId2, which selects skillCard2 although that card's own id is 3.
  player->displaySkillCardId = 8;
  EXPECT_EQ(player->GetDefaultCard()->id, 3);
  player->displaySkillCardId = 9;
  EXPECT_FALSE(player->GetDefaultCard());
}

TEST(Records, APassivesKindIgnoresLetterCase) {
  using NetworkData::Passive, NetworkData::PassiveType;
  EXPECT_EQ(Passive{.type = " ATTACKUP"}.Kind(), PassiveType::attackUp);
  // A kind may also be given as its number in text.
  EXPECT_EQ(Passive{.type = "48"}.Kind(), PassiveType::perfect_foresight);
  EXPECT_FALSE(Passive{.type = "catch"}.Kind());
}

}  // namespace
}  // namespace json_test
