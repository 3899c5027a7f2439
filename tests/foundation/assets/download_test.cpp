/*
 * Runs the download scene against a scripted server. The fixture answers the bundle list and the
 * size query, and a test then holds an answer back, replaces one or blocks the cache folder. After
 * that it presses the dialog's buttons and checks the texts on screen, the requests sent and the
 * values stored. The client version is the main evidence: it becomes the server's 4 once both
 * bundles are in, and stays unset wherever a download is incomplete or failed.
 */
#include <set>

#include "engine/assets/resources.h"
#include "engine/scene/scenes.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/assets/asset_bundle_interface.h"
#include "foundation/assets/asset_bundle_pool.h"
#include "foundation/assets/tips_controller.h"
#include "platform/files.h"
#include "support/api_replies.h"
#include "support/game_test.h"

namespace {

using support::ApiSuccess;

constexpr const char* kSizeRoute = "/api/start/get-asset-file-info";

class Download : public GameTest {
 protected:
  Download() {
    phone.preferences.SetInt("serverBundleVersion", 4);
    ListBundles("bushi");
    // 1572864 bytes are 1.5 x 1024 x 1024, hence the "1.5MB" that the dialog must show.
    phone.http.Answer(kSizeRoute, ApiSuccess(R"("asset_file_info": {"file_size": 1572864})"));
  }

  void ListBundles(std::string_view second) {
    // Doubled braces come out of fmt as single ones, so only the lone pair takes the second
    // bundle's name.
    const auto list = fmt::format(
        R"("result": [{{"asset_id": 1, "asset": "ninja", "version": 2}}, {{"asset_id": 2, "asset": "{}", "version": 3}}])",
        second);
    phone.http.Answer("/api/start/master", ApiSuccess(list));
  }
  void Open() {
    Launch("Download");
    Scenes().Register("Main", [](SceneObject&) {});
  }
  void Press(std::string_view button) {
    // Dialogs appear only after answers have arrived, so frames run until the button can really be
    // tapped.
    StepUntil([button] { return CanTap(button); });
    Tap(button);
  }
  int ClientVersion() const { return phone.preferences.GetInt("clientBundleVersion", -1); }
};

TEST(DownloadSize, IsRoundedToTheEvenFigure) {
  // The unit is 1048576 bytes. 262144 is exactly 0.25, and the tie goes to the even 0.2; 52000 is
  // 0.0496 and gives 0.05. Zero bytes still show 0.01.
  const std::pair<float, const char*> cases[] = {{0, "0.01"},    {10000, "0.01"}, {52000, "0.05"},
                                                 {99999, "0.1"}, {262144, "0.2"}, {52428800, "50"}};
  for (const auto& [bytes, figure] : cases) EXPECT_EQ(AssetBundleInterface::SizeFigure(bytes), figure);
}

TEST_F(Download, AsksFetchesOneAtATimeAndRecordsTheVersionLast) {
  // With the second bundle held back, the download stands still at one of two, which makes the 50%
  // state observable.
  phone.http.Hold("/bundles/Android/bushi");
  Open();
  StepUntilSeen("1.5MBのダウンロードを行います。");
  EXPECT_EQ(phone.http.Last("/api/start/master").Field("serial_number"), "4");
  EXPECT_EQ(phone.http.Last(kSizeRoute).Field("asset_ids"), "1,2");
  Press("はい");
  StepUntilSeen("50.00%");
  EXPECT_TRUE(Sees("1/2項目をダウンロード中..."));
  // Recording the version before the last bundle is in would make the next start skip what is
  // still absent.
  EXPECT_EQ(ClientVersion(), -1);

  phone.http.ServeFiles("/bundles/*", support::ContentFolder() / "bundles");
  StepUntilScene("Main");
  EXPECT_EQ(ClientVersion(), 4);

  // Nothing is pressed this time: with the version up to date, the scene must pass to Main by
  // itself within 0.3 seconds.
  Open();
  StepUntilScene("Main", 0.3);
  EXPECT_TRUE(AssetBundlePool::Instance()->GetAssetBundleByName("bushi")->FindClip("bushi"));
  EXPECT_FALSE(AssetBundlePool::Instance()->GetAssetBundleByName("Bushi"));
}

TEST_F(Download, BytesThatAreNoBundleFailAndOnlyTheRestIsOfferedAgain) {
  log.ExpectError("bushi is not a valid asset bundle.");
  // The request itself succeeds, but its body is no bundle. Since ninja was saved before, the next
  // size query names only id 2.
  phone.http.Answer("/bundles/Android/bushi", "<html>Please sign in</html>");
  Open();
  Press("はい");
  Press("OK");
  StepUntilSeen("MBのダウンロード");
  EXPECT_EQ(phone.http.Last(kSizeRoute).Field("asset_ids"), "2");
  EXPECT_EQ(ClientVersion(), -1);
}

TEST_F(Download, ANameThatLeadsOutOfTheCacheIsNeverFetched) {
  log.ExpectError("Problem with url");
  ListBundles("../bushi");
  Open();
  Press("はい");
  StepUntilSeen("通信に失敗しました。");
  // The one request is ninja's. Joined to the cache folder, the other name would have landed one
  // level up, as bushi_3 in the data folder.
  EXPECT_EQ(phone.http.Count("/bundles/*"), 1);
  EXPECT_FALSE(std::filesystem::exists(phone.device.dataFolder / "bushi_3"));
}

TEST_F(Download, AMasterWithoutItsListIsNoCompleteDownload) {
  // A successful reply without "result" must not pass for an empty list with nothing left to
  // fetch.
  phone.http.Answer("/api/start/master", ApiSuccess());
  Open();
  StepUntil([] { return CanTap("OK"); });
  EXPECT_EQ(ClientVersion(), -1);
}

TEST_F(Download, AFailedSaveEmptiesTheCacheAndGoesOn) {
  Open();
  // A directory at the bundle's own path makes its save fail. Ninja comes first in the list, so
  // its absence afterwards shows that the whole cache was emptied.
  std::filesystem::create_directories(AssetBundleCache::makePath("bushi", 3));
  Press("はい");
  StepUntilScene("Main");
  EXPECT_FALSE(AssetBundleCache::IsAssetBundleCached(2, "ninja"));
  EXPECT_EQ(phone.preferences.GetInt("AssetBundleDownloadError"), -1);
  EXPECT_EQ(ClientVersion(), -1);
}

// The tips come in a drawn order, each of them once.
TEST_F(Download, EveryTipIsShownOnceBeforeAnyAgain) {
  phone.http.Hold("/bundles/*");
  Open();
  const auto tips = FindComponent<TipsController>();
  const auto names = [](const std::vector<Sprite>& sprites) {
    // A multiset keeps repeats, so a tip drawn twice in place of another fails the comparison.
    std::multiset<std::string> found;
    for (const auto& sprite : sprites) found.insert(sprite.name);
    return found;
  };
  const auto all = Resources::FindSprites("Download");
  ASSERT_GT(all.size(), 1u);
  EXPECT_EQ(names(tips->tipsImage), names(all));
}

TEST_F(Download, ATappedTipGivesWayToTheNextWhichStaysItsFullTime) {
  phone.http.Hold("/bundles/*");
  Open();
  Press("はい");
  const auto tips = FindComponent<TipsController>();
  StepSeconds(5);
  Tap("Tips/Tip");
  // This is 14.5 seconds after the press but only 9.5 after the tap, so the tap must have
  // restarted the clock for the second tip.
  StepSeconds(9.5);
  EXPECT_EQ(tips->displayedSprite, 1);
  StepSeconds(11);
  EXPECT_EQ(tips->displayedSprite, 0);
}

}  // namespace
