#include <nlohmann/json.hpp>

#include "support/journey/journey.h"

class ScenarioJourney : public journey::Journey {
 protected:
  void ReadUntil(std::string_view text) {
    constexpr int kMostTaps = 200;
    for (int taps = 0; taps < kMostTaps && !Sees(text); ++taps) {
      Tap({375, 420});
      Frames(4);
    }
    WaitFor(text);
  }
};

TEST_F(ScenarioJourney, ANewPlayerReadsTheFirstChapterAndGoesOnToTheDownload) {
  Launch();
  Tap("StartButton");
  WaitFor("世は戦国");
  ReadUntil("おーい、真田の若武者！");
  ReadUntil("正面から斬り込む");
  Shot("scenario-question");
  Tap("門を固めて守り抜く");
  ReadUntil("ダウンロードを開始しても");
  EXPECT_EQ(Server().Get("requests?path=/api/scenario/end").at(0).at("fields").at("question_id"), "12");
}

TEST_F(ScenarioJourney, AChapterFromThePageIsSkippedAndEndsOnTheServersPage) {
  LaunchToMain();
  Page("location.href = '/scenario'");
  Tap("#chapter2");
  WaitFor("古い社を訪ねた");
  ReadUntil("白雪と申します");
  Shot("scenario-shrine");
  Tap("メニュー");
  Tap("スキップ");
  WaitFor("第二話「月夜の社」\nをスキップしますか？");
  Shot("scenario-skip");
  Tap("OK");
  WaitFor("最後まで読み終えました。");
  Shot("scenario-finished");
}
