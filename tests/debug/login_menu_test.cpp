#include "battle/rules/player.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "foundation/config/product_settings.h"
#include "support/game_test.h"

namespace {

constexpr const char* kJoin = "/admin/group-battle/api-debug-battle-join";

class Landing : public GameTest {
 protected:
  void Open() {
    options.buildType = "debug";
    Launch("Landing");
    StepUntil([] { return CanTap("チーム戦"); });
  }
  static Ref<InputField> Field(std::string_view row) {
    return FindObject(fmt::format("LoginMenu/Column/{}/Field", row))->Get<InputField>();
  }
  static bool AnyoneMayPlay() {
    return FindObject("LoginMenu/Column/Matches/PersonalAnyone")->Get<Button>()->IsInteractable();
  }
};

TEST_F(Landing, TheDurationIsHeldWithinAnHourAndAnythingElseHoldsBackTheAnyoneMatch) {
  Open();
  const struct {
    const char* typed;
    const char* kept;
    bool mayPlay;
  } cases[] = {{"4000", "3600", true}, {"-5", "0", true}, {"abc", "abc", false}, {"", "", false}, {"90", "90", true}};
  for (const auto& given : cases) {
    if (!given.mayPlay) log.ExpectError("is not a whole number of seconds");
    Field("Duration")->SetText(given.typed);
    EXPECT_EQ(Field("Duration")->GetText(), given.kept) << given.typed;
    EXPECT_EQ(AnyoneMayPlay(), given.mayPlay) << given.typed;
  }
}

TEST_F(Landing, TheDurationAndTheMapOutlastTheScene) {
  Open();
  Field("Duration")->SetText("4000");
  Field("Map")->SetText("x7");
  Scenes().Load("Landing");
  StepUntil([] { return CanTap("チーム戦"); });
  EXPECT_EQ(Field("Duration")->GetText(), "3600");
  EXPECT_EQ(Field("Map")->GetText(), "x7");
}

TEST_F(Landing, ATeamMatchIsAskedOfTheStaffApiAndItsRoomJoinedAfterTheFade) {
  Open();
  ProductSettings::Current().debug.adminUser = "staffuser";
  ProductSettings::Current().debug.adminPassword = "Secret0123";
  Field("Duration")->SetText("300");
  Field("Map")->SetText("x7");
  Tap("チーム戦");
  Step();
  const auto& sent = phone.http.Last(kJoin);
  EXPECT_EQ(sent.request.form, (platform::Fields{{"match_type", "team"},
                                                 {"join_type", "begin_team"},
                                                 {"device_id", phone.device.UniqueId()},
                                                 {"game_duration", "300"}}));
  EXPECT_EQ(sent.Header("Authorization"), "Basic c3RhZmZ1c2VyOlNlY3JldDAxMjM=");
  EXPECT_TRUE(FindObject("UIBlocker"));

  Scenes().Register("stage", [](SceneObject&) {});
  phone.http.Last(kJoin).Reply(R"({"is_success": true, "match_hash": "room42"})");
  StepSeconds(0.4);
  EXPECT_EQ(Scenes().ActiveName(), "Landing");
  StepUntilScene("stage", 0.3);
  EXPECT_EQ(Player::RoomHashKey(), "room42");
  EXPECT_FALSE(log.Has("Secret0123") || log.Has("c3RhZmZ1c2VyOlNlY3JldDAxMjM=")) << "the staff account is never logged";
  EXPECT_EQ(Player::DeviceId(), phone.device.UniqueId());
}

TEST_F(Landing, ARefusalOrAnAnswerWithoutARoomShowsTheFailure) {
  Open();
  for (const char* reply : {R"({"is_success": false, "error_code": "no_room"})", R"({"is_success": true})", "<html>"}) {
    log.ExpectError("Matchmaking failed. Error: ");
    Tap("個人戦（フレンド）");
    Step();
    phone.http.Last(kJoin).Reply(reply);
    Step(2);
    EXPECT_TRUE(FindObject("RequestMatchFailed")) << reply;
    Tap("閉じる");
    Step();
    EXPECT_FALSE(FindObject("UIBlocker"));
  }
  EXPECT_EQ(Scenes().ActiveName(), "Landing");
}

}  // namespace
