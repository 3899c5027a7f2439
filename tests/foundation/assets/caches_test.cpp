/*
 * Checks the files that two caches keep: asset bundles, named by bundle and version, and
 * downloaded pictures, named by a hash of their address. The picture tests move the fake device's
 * clock, restart the engine and answer or fail the waiting requests, then read the outcome that
 * the callbacks left behind.
 */
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/assets/image_cache.h"
#include "platform/files.h"
#include "support/engine_test.h"
#include "support/headless/fake_display.h"

namespace {

namespace fs = std::filesystem;
using enum ImageCache::ImageType;

using BundleCache = EngineTest;

TEST_F(BundleCache, ASaveReplacesOnlyLowerVersionsOfTheSameBundle) {
  for (const auto* file : {"title_0", "title_4", "title_7", "title_001_3", "title_004"}) {
    platform::WriteFileAtomically(AssetBundleCache::storageDir() / file, "old");
  }
  // False does not mean that nothing was written: title_5 is among the files below.
  EXPECT_FALSE(AssetBundleCache::SaveBundleOnCache("title", 5, "new"));
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(AssetBundleCache::storageDir()))
    files.push_back(entry.path().filename());
  // The version follows the last underscore, so title_001_3 belongs to another bundle. title_004
  // stays too, as 004 is not how version 4 is written.
  EXPECT_THAT(files, testing::UnorderedElementsAre("title_5", "title_7", "title_001_3", "title_004"));
}

class Pictures : public EngineTest {
 protected:
  static constexpr const char* kUrl = "http://game.test/icon.png";

  Sprite Fetch() {
    // Set before the call, because a picture already in the cache reports "loaded" during it.
    outcome = "waiting";
    return ImageCache::Instance()->FetchAvatarImage(
        protectionIcon, kUrl, [this] { outcome = "loaded"; }, [this] { outcome = "failed"; });
  }
  static fs::path File() { return ImageCache::makePath(ImageCache::getHash(kUrl), protectionIcon); }

  std::string outcome;
};

TEST_F(Pictures, AreDownloadedOnceAndKeptForTwoWeeksAfterTheirLastUse) {
  phone.http.Answer("/icon.png", support::SolidPng(44, 44));
  const Sprite sprite = Fetch();
  // The sprite is handed out at once, and its texture is filled when the download arrives.
  EXPECT_FALSE(sprite.texture->IsFilled());
  Step(2);
  EXPECT_TRUE(sprite.texture->IsFilled());

  // Together the first two waits exceed two weeks, but the fetch between them starts the time
  // anew. After 15 days without use the file is gone and a new download is waiting.
  for (const auto& [days, expected] : {std::pair{13, "loaded"}, {13, "loaded"}, {15, "waiting"}}) {
    phone.device.now += std::chrono::days(days);
    Restart();
    const Sprite kept = Fetch();
    EXPECT_EQ(outcome, expected);
    // The texture shows the file, which a window reads when it shows it and may give back meanwhile.
    if (outcome == "loaded") {
      const auto* file = dynamic_cast<const support::FilePicture*>(kept.texture->Picture().get());
      ASSERT_NE(file, nullptr);
      EXPECT_EQ(file->bytes, support::SolidPng(44, 44));
      EXPECT_EQ(kept.texture->Size(), Vec2(44, 44));
    }
  }
}

TEST_F(Pictures, ADamagedFileIsReplacedAndAWrongDownloadIsReportedAndNotKept) {
  // A file that is no picture must not count as a hit, so a request goes out.
  platform::WriteFileAtomically(File(), "half a picture");
  Fetch();
  phone.http.Waiting().Fail(404);
  Step(2);
  EXPECT_EQ(outcome, "failed");

  log.ExpectError("Could not download image from web.");
  const Sprite sprite = Fetch();
  // One pixel too wide: a sound picture of the wrong size is refused as well.
  phone.http.Waiting().Reply(support::SolidPng(45, 44));
  Step(2);
  EXPECT_EQ(outcome, "failed");
  EXPECT_FALSE(sprite.texture->IsFilled());
  EXPECT_FALSE(fs::exists(File()));
}

// The names of files that are already on devices.
TEST(PictureIds, AreTheMagnitudeOfTheAddressesHash) {
  // A different hash would give a different path, and the files already stored would not be found
  // again.
  EXPECT_EQ(ImageCache::getHash(""), 371857150);
  EXPECT_EQ(ImageCache::getHash("http://a/1.png"), 103569008);
  EXPECT_EQ(ImageCache::getHash("http://a/兜.png"), 87423543);
  EXPECT_EQ(ImageCache::getHash("http://a/b.png"), 1215750779);
}

}  // namespace
