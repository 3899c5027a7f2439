#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <thread>

#include "engine/assets/bundle.h"
#include "engine/text/numbers.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "foundation/core/preference_keys.h"
#include "platform/files.h"
#include "platform/local/ids.h"
#include "platform/preferences.h"
#include "support/engine_test.h"

namespace {

namespace fs = std::filesystem;
using engine::Bundle;
using engine::Prefs;
using engine::TryParseInt;
using namespace std::chrono_literals;

constexpr const char* kBundle = "autumnplain";  // The largest, so that most kills come while it is written.
constexpr int kKills = 60;
constexpr auto kLongestLife = 40ms;

// A second process that saves bundles, preferences and fresh device ids as fast as it can, until it is killed. It
// tells the test each device id once that id has been handed out; the first, once a whole round is done.
class Writer {
 public:
  Writer(const std::string& bundleBytes, const fs::path& idFolder) {
    int ends[2];
    if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    id_ = fork();
    if (id_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (id_ == 0) {
      close(ends[0]);
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      Write(bundleBytes, idFolder, ends[1]);
    }
    close(ends[1]);
    reports_ = ends[0];
    handedOut_.push_back(ReadLine());
  }

  // Kills it, and returns the ids that it handed out.
  std::vector<std::string> Kill() {
    kill(id_, SIGKILL);
    int status = 0;
    waitpid(id_, &status, 0);
    for (std::string line; !(line = ReadLine()).empty();) handedOut_.push_back(line);
    close(reports_);
    return handedOut_;
  }

 private:
  [[noreturn]] static void Write(const std::string& bundleBytes, const fs::path& idFolder, int reports) {
    try {
      for (int version = 1;; ++version) {
        AssetBundleCache::SaveBundleOnCache(kBundle, version, bundleBytes);
        Prefs().SetInt("clientBundleVersion", version);
        Prefs().SetString(prefs::kDeviceId, Prefs().GetString(prefs::kDeviceId));
        Report(reports, platform::LastingId(idFolder / std::to_string(version) / "device-id"));
      }
    } catch (...) {
      _exit(1);
    }
  }

  static void Report(int reports, const std::string& line) {
    const std::string text = line + "\n";
    if (write(reports, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(1);
  }

  std::string ReadLine() {
    std::string line;
    char byte = 0;
    while (read(reports_, &byte, 1) == 1 && byte != '\n') line += byte;
    return line;
  }

  pid_t id_ = 0;
  int reports_ = -1;
  std::vector<std::string> handedOut_;
};

class KilledWriter : public EngineTest {
 protected:
  static std::string BundleBytes() {
    return platform::ReadFile(support::ContentFolder() / "bundles" / kBundle).value();
  }

  // The versions of every file that the cache would take for a saved bundle, and how many other files there are.
  static std::pair<std::vector<int>, int> CacheFolder() {
    const std::string prefix = std::string(kBundle) + "_";
    std::vector<int> versions;
    int drafts = 0;
    for (const auto& entry : fs::directory_iterator(AssetBundleCache::storageDir())) {
      const std::string name = entry.path().filename();
      const auto version = name.starts_with(prefix) ? TryParseInt(name.substr(prefix.size())) : std::nullopt;
      if (version && AssetBundleCache::IsAssetBundleCached(*version, kBundle)) {
        versions.push_back(*version);
      } else {
        ++drafts;
      }
    }
    return {versions, drafts};
  }
};

TEST_F(KilledWriter, LosesNoDeviceIdAndLeavesNoHalfBundleThatCountsAsCached) {
  const std::string bytes = BundleBytes();
  ASSERT_TRUE(Bundle::FromBytes(bytes));
  const fs::path preferencesFile = phone.device.dataFolder / "preferences.json";
  const fs::path idFolder = phone.device.dataFolder / "ids";
  const std::string deviceId = "0123456789abcdef0123456789abcdef";
  phone.preferences.SetString(prefs::kDeviceId, deviceId);

  std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
  std::uniform_int_distribution<long> life(0, std::chrono::microseconds(kLongestLife).count());
  int killsMidSave = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    Writer writer(bytes, idFolder);
    std::this_thread::sleep_for(std::chrono::microseconds(life(random)));
    const std::vector<std::string> handedOut = writer.Kill();

    std::vector<std::string> warnings;
    const platform::Preferences after(preferencesFile, [&](const std::string& text) { warnings.push_back(text); });
    ASSERT_THAT(warnings, testing::IsEmpty()) << "kill " << kill;
    ASSERT_EQ(after.GetString(prefs::kDeviceId), deviceId) << "kill " << kill;
    for (std::size_t version = 1; version <= handedOut.size(); ++version) {
      const auto kept = platform::ReadFile(idFolder / std::to_string(version) / "device-id");
      ASSERT_EQ(kept, handedOut[version - 1] + "\n") << "kill " << kill << ", id " << version;
    }

    // The older version goes only once the newer one is whole, and may stand beside it.
    const auto [versions, drafts] = CacheFolder();
    ASSERT_FALSE(versions.empty()) << "kill " << kill;
    for (const int version : versions) {
      ASSERT_EQ(platform::ReadFile(AssetBundleCache::makePath(kBundle, version)), bytes) << "kill " << kill;
      ASSERT_TRUE(AssetBundleCache::GetAssetBundleFromCache(kBundle, version)) << "kill " << kill;
    }
    killsMidSave += drafts > 0;
    fs::remove_all(idFolder);
    fs::remove_all(AssetBundleCache::storageDir());
  }
  // A draft left behind shows that a kill came in the middle of writing a bundle.
  EXPECT_GT(killsMidSave, 0);
}

}  // namespace
