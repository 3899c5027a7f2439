/*
 * Checks how the stored build type, the product settings and the title scene act together. The
 * fixture points release and debug at different servers, so a URL tells which build type is in
 * force. OpenTitle builds the settings objects through the "root" scene and counts its loads,
 * which also shows when CheckGoToTop sends the player back there.
 */
#include "foundation/config/settings.h"

#include "engine/scene/scenes.h"
#include "foundation/config/url_master.h"
#include "foundation/config/vexa_settings.h"
#include "support/engine_test.h"

namespace {

class SettingsTest : public EngineTest {
 protected:
  SettingsTest() {
    ProductSettings& product = ProductSettings::Current();
    product.release.server = "game.example";
    product.debug.server = "dev.example:81";
  }
  // Current() is shared by the whole process, so the changed servers and build type must be
  // replaced by a fresh load before the next test.
  ~SettingsTest() override { ProductSettings::Current() = ProductSettings::Load(); }

  void OpenTitle() {
    Scenes().Register("root", [this](SceneObject& scene) {
      ++titleLoads;
      BuildSettings(scene);
    });
    Scenes().Load("root");
    Step(2);
  }

  int titleLoads = 0;
};

TEST_F(SettingsTest, TheStoredBuildTypeCountsFromTheNextStartAndNeverInRelease) {
  ProductSettings::Current().buildType = BuildType::staging;
  OpenTitle();
  const auto first = Settings::Instance();
  first->SetBuildTypePlayerPrefs(1);
  OpenTitle();
  // The title was built twice, yet only the first Settings and its UpdateManager may remain. The
  // stored 1 has no effect yet, so the build is still staging.
  EXPECT_EQ(FindComponents<Settings>(), std::vector{first});
  EXPECT_EQ(FindComponents<UpdateManager>(), std::vector{first->UpdateManager});
  EXPECT_TRUE(first->isStaging());

  Restart();
  OpenTitle();
  // After the restart the stored 1 selects debug. The API address keeps port 81 from the server
  // entry, whereas the chat address puts 3001 in its place.
  EXPECT_EQ(UrlMaster::Instance()->GetUrl(UrlType::StartGame), "http://dev.example:81/api/start/");
  EXPECT_EQ(Settings::Instance()->GetChatSocketAddress(),
            "ws://dev.example:3001/socket.io/?EIO=4&transport=websocket&nsp=game");

  ProductSettings::Current().buildType = BuildType::release;
  Restart();
  OpenTitle();
  // A number past the last type is what is tested here.
  const auto unknown = static_cast<UrlType>(31);  // NOLINT(clang-analyzer-optin.core.EnumCastOutOfRange)
  EXPECT_EQ(UrlMaster::Instance()->GetUrl(unknown), "http://game.example/my/my/");
}

TEST_F(SettingsTest, GoesToTheTitleForNewerBundlesOrANewerApp) {
  struct Case {
    int assetVersion;
    int downloadError;
    const char* requiredApp;
    bool goes;
  };
  OpenTitle();
  Prefs().SetInt("clientBundleVersion", 4);
  // The client holds bundle version 4. Version 5 leads to the title unless a download error of -1
  // is stored, but that error does not hold back an app update. App versions compare by number,
  // part by part: 3.100 is newer than 3.24, though it sorts lower as text. Text that is no version
  // is ignored.
  for (const Case& c : {Case{5, 0, "", true},
                        {5, -1, "", false},
                        {4, 0, "3.24", false},
                        {0, -1, "3.100", true},
                        {0, 0, "3.24.0.0", true},
                        {0, 0, "soon", false}}) {
    titleLoads = 0;
    Prefs().SetInt("AssetBundleDownloadError", c.downloadError);
    Settings::CheckGoToTop(c.assetVersion, c.requiredApp);
    Step();
    EXPECT_EQ(titleLoads, c.goes ? 1 : 0) << c.assetVersion << " " << c.requiredApp;
  }
}

TEST_F(SettingsTest, EveryListedStampIsFoundByItsExactName) {
  const auto style = VexaSettings::Instance();
  Sprite sprite;
  ASSERT_THAT(style->GetStampNameList(), testing::Contains("stamp_01"));
  for (const auto& name : style->GetStampNameList()) EXPECT_TRUE(style->GetStampSprite(name, sprite) && sprite);
  // The loop left a sprite in the variable, so this also shows that a failed lookup clears it.
  EXPECT_FALSE(style->GetStampSprite("STAMP_01", sprite) || sprite);
}

}  // namespace
