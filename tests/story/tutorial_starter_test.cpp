/*
 * Feeds TutorialStarter replies as JSON text and checks the messages it builds from them. Reply
 * makes a complete reply that a test can alter key by key, Init takes its text, and the static
 * functions then answer from what Init kept, so a test calls Init before it reads anything back.
 */
#include <nlohmann/json.hpp>

#include "foundation/records/master.h"
#include "story/tutorial/tutorial_starter.h"
#include "support/engine_test.h"

namespace {

using engine::Json;

// Lays the overrides over a full reply. A null override takes its key out, so that a test can
// leave out the level instead of sending a null one.
Json Reply(Json overrides = Json::object()) {
  Json reply = {{"name", "義経"},
                {"level", 3.2},
                {"job_code", "bushi"},
                {"job_name", "武士"},
                {"avatar1_url", "http://host/a1.png"},
                {"avatar2_url", "http:\\/\\/host\\/a2.png"},
                {"thum1_url", "http://host/t.png"},
                {"card_url", "http://host/c.png"},
                {"moveablePositions", R"([{"x_coordinate":1,"y_coordinate":0},{"x_coordinate":0,"y_coordinate":-1}])"}};
  reply.update(overrides);
  // Walks the overrides while erasing from the reply, which keeps the iterator valid; erasing the
  // current entry of the object being walked would not.
  for (auto it = overrides.begin(); it != overrides.end(); ++it) {
    if (it->is_null()) reply.erase(it.key());
  }
  return reply;
}

const Json& Guide() { return TutorialStarter::initTutorialPlayers().at("initPlayers").at(1); }
const Json& User() { return TutorialStarter::initTutorialPlayers().at("initPlayers").at(0); }

class TutorialStarterTest : public EngineTest {};

TEST_F(TutorialStarterTest, ReadsTheReplyIntoBothPlayersOfTheMatchmakingEnd) {
  ASSERT_TRUE(TutorialStarter::Init(Reply().dump()));
  // The reply's 3.2 becomes 4: a fraction is neither cut off nor rounded to the nearest.
  EXPECT_EQ(TutorialStarter::level(), 4);
  EXPECT_EQ(User().at("name"), "義経");
  EXPECT_EQ(User().at("jobCode"), "bushi");
  // The two moveablePositions of the reply turn up in the guide's entry below; the user's 24 and
  // 12 cells are not taken from that list.
  EXPECT_EQ(User().at("movablePositions").size(), 24u);
  EXPECT_EQ(User().at("attackablePositions").size(), 12u);
  EXPECT_EQ(User().at("attackablePositions").front(), (Json{{"x", -2}, {"y", 0}}));
  // The escaped slashes read back as plain ones, and the fetch address has no backslash.
  EXPECT_EQ(User().at("avatarUrl"), "http://host/a2.png");
  EXPECT_EQ(TutorialStarter::avatarFreeURL(), "http://host/a2.png");
  // The reply carries this list as JSON text inside a string, so it is parsed a second time, and
  // x_coordinate and y_coordinate come out as x and y.
  EXPECT_EQ(Guide().at("movablePositions"), Json::parse(R"([{"x":1,"y":0},{"x":0,"y":-1}])"));
  EXPECT_EQ(Guide().at("avatarUrl"), "http://host/a1.png");
}

TEST_F(TutorialStarterTest, MissingKeysFallBackToTheirDefaults) {
  const Json reply = Reply({{"name", nullptr}, {"level", nullptr}, {"moveablePositions", nullptr}});
  ASSERT_TRUE(TutorialStarter::Init(reply.dump()));
  EXPECT_EQ(TutorialStarter::username(), "YOU");
  EXPECT_EQ(TutorialStarter::level(), 1);
  EXPECT_EQ(User().at("name"), "YOU");
  EXPECT_EQ(Guide().at("movablePositions"), Json::array());
  EXPECT_EQ(TutorialStarter::map()->width, 11);
}

TEST_F(TutorialStarterTest, TextsThatCouldBreakTheMessagesStayTexts) {
  const Json reply = Reply({{"name", R"(a","isAI":false,"x":"1)"}, {"moveablePositions", "]], not json"}});
  ASSERT_TRUE(TutorialStarter::Init(reply.dump()));
  // Pasted unescaped into JSON text, this name would close its own string and add an isAI of
  // false. It has to come back whole, with isAI still true.
  EXPECT_EQ(User().at("name"), R"(a","isAI":false,"x":"1)");
  EXPECT_EQ(User().at("isAI"), true);
  EXPECT_EQ(Guide().at("movablePositions"), Json::array());
}

TEST_F(TutorialStarterTest, RefusesRepliesThatCannotStartTheTutorial) {
  // Stands for an empty text, one that is no JSON, JSON that is no object, a reply without either
  // job key, and an unreadable map. Unlike the name or the level, the job keys have no default to
  // fall back on.
  for (const std::string& text :
       {std::string(), std::string("<html>"), std::string("[1]"), Reply({{"job_code", nullptr}}).dump(),
        Reply({{"job_name", nullptr}}).dump(), Reply({{"map", "no map"}}).dump()}) {
    EXPECT_FALSE(TutorialStarter::Init(text)) << text;
  }
}

TEST_F(TutorialStarterTest, TheMoveAnswersDependOnTheCell) {
  ASSERT_TRUE(TutorialStarter::Init(Reply().dump()));
  const Json first = TutorialStarter::MoveInfo(7, 5).at("movePlayers");
  EXPECT_EQ(first.at(0).at("x"), 7);
  EXPECT_EQ(first.at(0).at("ep"), 192);
  EXPECT_EQ(first.at(1).at("beforeX"), 9);
  EXPECT_EQ(first.at(1).at("x"), 8);
  EXPECT_FALSE(first.at(1).contains("ep"));
  // For the cell (7, 5) the second entry went from x 9 to 8. For (9, 5) its x and beforeX are both
  // 0 and its y stays 5, so it describes no step.
  const Json second = TutorialStarter::MoveInfo(9, 5).at("movePlayers").at(1);
  EXPECT_EQ(second.at("x"), 0);
  EXPECT_EQ(second.at("beforeX"), 0);
  EXPECT_EQ(second.at("y"), 5);
  EXPECT_EQ(second.at("beforeY"), 5);

  const Json reborn = TutorialStarter::SyncPlayers(2).at("syncPlayers").at(1).at("passives").at(0);
  EXPECT_EQ(reborn.at("type"), "reborn");
  EXPECT_EQ(reborn.at("turn"), 2);
}

}  // namespace
