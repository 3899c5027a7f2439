/*
 * Checks the parser of tutorial scripts, first on short literal texts and then on the scripts
 * found among the resources. The literal cases settle how a line is read, with an id, a type, a
 * message, a type to wait for and an optional animation name, and what makes it unreadable.
 */
#include "story/tutorial/tutorial_script.h"
#include "engine/assets/resources.h"
#include "engine/base/error.h"
#include "support/engine_test.h"

namespace {

class TutorialScriptTest : public EngineTest {};

TEST_F(TutorialScriptTest, ReadsEventsInTheOrderOfTheFile) {
  const TutorialEvents events = ParseTutorialScript(
      "5 Message 上の{Environment.NewLine}下 None\n"
      "\n"
      "2 ShowBeforeDialog - ShowHPBox bounce\n"
      "9 MessageWithUsername {Username}さん WaitForSkill\n");
  // The blank second line yields no event, so four lines give three, in file order 5, 2, 9 and not
  // sorted by id.
  ASSERT_EQ(events.InOrder().size(), 3u);
  const TutorialEvent& first = events.InOrder()[0];
  EXPECT_EQ(first.id, 5);
  EXPECT_EQ(first.message, "上の\n下");
  EXPECT_EQ(first.animationName, "");
  EXPECT_EQ(events.InOrder()[1].animationName, "bounce");
  EXPECT_EQ(events.InOrder()[1].waitFor, TutorialEventType::ShowHPBox);
  EXPECT_EQ(events.Find("9")->type, TutorialEventType::MessageWithUsername);
}

TEST_F(TutorialScriptTest, RejectsLinesItCannotRead) {
  // In turn: a missing fourth field, an id that is no number, an unknown type, a number where a
  // type name belongs, a type in the wrong case, and an id used twice.
  for (const char* text : {"1 Message three", "x Message a None", "1 Messages a None", "1 Message a 3",
                           "1 message a None", "1 Message a None\n1 Message b None"}) {
    EXPECT_THROW(ParseTutorialScript(text), engine::Failure) << text;
  }
}

TEST_F(TutorialScriptTest, TheGamesOwnScriptsRead) {
  for (const char* name : {"Tutorial/MatchingScript", "Tutorial/BattleScript"}) {
    const auto text = engine::Resources::FindText(name);
    ASSERT_TRUE(text) << name;
    EXPECT_NO_THROW(ParseTutorialScript(*text)) << name;
  }
}

}  // namespace
