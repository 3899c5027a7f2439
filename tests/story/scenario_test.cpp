/*
 * Plays story chapters in the Scenario scene from prepared server replies, and checks what the
 * reader sees and hears and what is reported at the end. Play installs the start reply and the
 * chapter's text before it launches the scene, so a test that needs another reply changes the JSON
 * in start first. A finished chapter shows itself by a request to the scenario's end address,
 * whose count and fields the tests read. That count runs on over several launches within a test.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "foundation/core/fade_manager.h"
#include "foundation/core/shell_link.h"
#include "story/scenario/scenario_manager.h"
#include "support/api_replies.h"
#include "support/game_test.h"

namespace {

// Each answer names a label to go on from and a flag. The second and third share the label Two, so
// the report has to go by the flag and not by the branch. One stops at its @End, while Two runs
// out at the end of the text.
constexpr std::string_view kAsking = R"(
*Start
[主人公の名前] <param=player_name>、参る。
@Answer 一 One flag_sel_1
@Answer 二 Two flag_sel_2
@Answer 三 Two flag_sel_3
@Ask
*One
@End
*Two
おわり
)";

class ScenarioTest : public GameTest {
 protected:
  void Play(std::string_view chapter) {
    phone.http.Answer("/api/scenario", start.dump());
    phone.http.Answer("/chapter.txt", std::string(chapter));
    Launch("Scenario");
    Step(5);
  }
  // Gives up after 20 taps, so a chapter that hangs fails instead of looping. The ASSERT leaves
  // only this helper; the calling test goes on after it.
  void TapUntil(const std::function<bool()>& isSo) {
    for (int taps = 0; taps < 20 && !isSo(); ++taps) Tap({375, 500});
    ASSERT_TRUE(isSo());
  }
  void ReadToTheEnd() {
    TapUntil([this] { return phone.http.Count("/api/scenario/end") > 0; });
  }
  std::string Reported() { return phone.http.Last("/api/scenario/end").Field("question_id"); }

  // The questions match the flags in order: flag_sel_1 gives 11 and flag_sel_2 gives 12. There is
  // no third question, so flag_sel_3 is reported as "0".
  engine::Json start = engine::Json::parse(R"({
    "common": {"success": true, "unread_scenario_id": 4, "player": {"player_name": "虎丸"}},
    "scenario": {"title": "初陣", "label_name": "Start", "scenario_data": "http://story/chapter.txt"},
    "scenario_question": [{"question_id": 11}, {"question_id": 12}],
    "scenario_resource_dir": "http://story/pictures"})");
};

TEST_F(ScenarioTest, TheAnswerIsReportedOnceAsItsQuestionOrAsNone) {
  const std::pair<const char*, const char*> cases[] = {{"一", "11"}, {"二", "12"}, {"三", "0"}};
  phone.preferences.SetInt("scenario_id", 4);
  int ends = 0;
  for (const auto& [answer, questionId] : cases) {
    Play(kAsking);
    StepUntilSeen("虎丸、参る。");
    EXPECT_FALSE(Sees("主人公の名前"));
    TapUntil([&] { return CanTap(answer); });
    Tap(answer);
    // More taps than the chapter needs after the answer, to show that its end is reported only
    // once.
    for (int i = 0; i < 5; ++i) Tap({375, 500});
    EXPECT_EQ(phone.http.Count("/api/scenario/end"), ++ends);
    EXPECT_EQ(Reported(), questionId);
    EXPECT_EQ(phone.http.Last("/api/scenario/end").Field("scenario_id"), "4");
  }
}

TEST_F(ScenarioTest, SkippingPassesUnreadPagesAndQuestionsAndTheReplyNamesThePage) {
  Play(kAsking);
  Tap("メニュー");
  Tap("オート");
  StepUntilSeen("オート再生中");
  Tap("メニュー");
  Tap("スキップ");
  StepUntilSeen("初陣\nをスキップしますか？");
  // Opening the question about skipping takes the sign of automatic play away.
  EXPECT_FALSE(Sees("オート再生中"));
  Tap("OK");
  Step(5);
  // The skip passes the question unanswered, which is reported like an answer without a question.
  EXPECT_EQ(Reported(), "0");

  // An empty Main is registered before the reply arrives, because the reply is what sets off the
  // change of scene.
  Scenes().Register("Main", [](SceneObject&) {});
  phone.http.Waiting("/api/scenario/end").Reply(R"({"common": {"success": true}, "page_move_name": "/general"})");
  StepUntilScene("Main");
  EXPECT_EQ(ShellLink::LoadPage(), "/general");
}

TEST_F(ScenarioTest, AChapterThatCannotBeHadIsSaidSoAndLeadsToMain) {
  const auto expectWayOut = [this] {
    Scenes().Register("Main", [](SceneObject&) {});
    StepUntilSeen("物語を読み込めませんでした。");
    Tap("閉じる");
    StepUntilScene("Main");
  };
  phone.http.Fail("/missing.txt", 404);
  // The chapter that Play installs is not reached now, since the reply points to the missing file.
  start["scenario"]["scenario_data"] = "http://story/missing.txt";
  Play(kAsking);
  expectWayOut();

  // Here the reply itself is at fault: it succeeds but has no scenario in it.
  start.erase("scenario");
  Play(kAsking);
  expectWayOut();
}

// A reply that names an unread chapter opens it at once, even while the title is still black.
TEST_F(ScenarioTest, AChapterOpenedBehindTheBlackCurtainLiftsItWhetherItCanBeReadOrNot) {
  const auto openInTheDark = [this] {
    Launch();
    Norvet::Common::FadeManager::Instance()->CutToBlack();
    LoadScene("Scenario");
    StepSeconds(2);
  };
  phone.http.Answer("/api/scenario", start.dump());
  phone.http.Answer("/chapter.txt", std::string(kAsking));
  openInTheDark();
  StepUntilSeen("虎丸、参る。");
  // Being drawn is not enough: a curtain left in place could still catch the taps.
  EXPECT_TRUE(CanTap("TapArea"));

  phone.http.Answer("/api/scenario", support::ApiRefusal("404", "その物語は見つかりません。"));
  openInTheDark();
  StepUntilSeen("その物語は見つかりません。");
  EXPECT_TRUE(CanTap("閉じる"));
}

TEST_F(ScenarioTest, AFaultyChapterStillPlays) {
  phone.http.Fail("/pictures/gone.png", 404);
  start["scenario"]["label_name"] = "";
  // A missing picture, commands without arguments, unknown ones, a jump to no label, a wait
  // without a number and a question without answers are all passed over. The unclosed bracket is
  // shown as plain text.
  Play("@Background gone\n@Figure\n@Dance\n@\n@Jump Nowhere\n@Wait x\n@Ask\n[閉じない\n*Start\n");
  StepUntilSeen("[閉じない");
  ReadToTheEnd();

  Play("*Start\n@Jump Start");
  // The one report is that of the chapter before. A label that jumps to itself neither hangs the
  // frames that Play steps through nor counts as an end.
  EXPECT_EQ(phone.http.Count("/api/scenario/end"), 1);
}

TEST_F(ScenarioTest, ParticleCommandsShowAndHideTheirEffects) {
  Play("@Particle circle\n@Particle black_moya\n@Particle other\n@ParticleOff circle\nA\n@ParticleOff\nB");
  EXPECT_TRUE(FindObject("BlackHaze"));
  // ParticleOff with a name removes that effect alone; the bare command after the first page
  // removes what is left.
  EXPECT_FALSE(FindObject("Circle") || FindObject("PurpleHaze"));
  Tap({375, 500});
  StepUntilSeen("B");
  EXPECT_FALSE(FindObject("BlackHaze"));
}

TEST_F(ScenarioTest, MuteSilencesMusicAndButtonsButNotEffects) {
  for (const bool muted : {true, false}) {
    phone.preferences.SetInt("MUTE", muted);
    phone.audio.played.clear();
    Play("@Music calm\n@Effect drum\nA");
    Tap("メニュー");
    // Unmuted, the music, the drum and the menu button make three; muted, only the drum is left.
    // The list is cleared in each pass because it outlives the launch.
    EXPECT_EQ(phone.audio.played.size(), muted ? 1u : 3u);
    StepUntil([] { return !FindObject("drum"); });
  }
}

TEST_F(ScenarioTest, AChapterFromTheTitleViewReturnsThereAndReportsNothing) {
  Play("A");
  // The title view is switched on by hand, since the chapter was opened directly and did not pass
  // through it.
  FindObject("ScenarioScreen")->FindChild("TitleView")->SetActive(true);
  Step();
  Tap("物語の読み方");
  StepUntilSeen("画面をタップすると");
  TapUntil([] { return Sees("物語の読み方"); });
  EXPECT_EQ(phone.http.Count("/api/scenario/end"), 0);
}

TEST_F(ScenarioTest, TheBuiltInStarterNeedsAResourceFolder) {
  Play("A");
  const auto starter = SceneObject::Create("Starter").Add<Novik::AdvEngineStarterApp>();
  starter->excelPath = "Scenario/Sample";
  starter->isAutomaticPlay = true;
  starter->rootResourceDir = "";
  log.ExpectError("Not set ResourceData");
  starter->LoadEngine();
  starter->rootResourceDir = "Figures";
  // The refused call leaves the starter usable: once the folder is set, the same object loads and
  // plays.
  starter->LoadEngine();
  StepUntilSeen("画面をタップすると");
}

}  // namespace
