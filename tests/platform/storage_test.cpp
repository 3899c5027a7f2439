/*
 * Checks atomic file access, typed preferences, the local store and the local push against real
 * files in a temporary folder. A restart is imitated by building a second object over the same
 * path, so what it knows must have gone through the disk. Troubles that are not thrown arrive
 * through the shared warn callback and pile up in warnings. The store and the push answer through
 * queued events, which a test takes after its calls.
 */
#include <gmock/gmock.h>

#include <limits>

#include "platform/files.h"
#include "platform/local/local_push.h"
#include "platform/local/local_store.h"
#include "platform/preferences.h"
#include "support/folders.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Kind = StoreEvent::Kind;

class Storage : public testing::Test {
 protected:
  // Taking the events empties the store's queue, so a second call lists just what happened since
  // the first.
  static std::vector<Kind> Kinds(Store& store) {
    std::vector<Kind> kinds;
    for (const StoreEvent& event : store.TakeEvents()) kinds.push_back(event.kind);
    return kinds;
  }

  support::TemporaryFolder folder;
  // The folder "new" does not exist yet, so the first write has to create it. The path is built
  // from folder, which must stay declared above it.
  fs::path file = folder.Path() / "new" / "preferences.json";
  std::vector<std::string> warnings;
  std::function<void(const std::string&)> warn = [this](const std::string& text) { warnings.push_back(text); };
};

TEST_F(Storage, AFileIsWrittenWholeAndForItsOwnerOnly) {
  // The explicit length keeps the zero byte; without it the string would end after "a".
  const std::string bytes("a\0b", 3);
  // The longer text goes first, so that a leftover tail would show in the comparison.
  WriteFileAtomically(file, "an older and longer text");
  WriteFileAtomically(file, bytes);
  EXPECT_EQ(ReadFile(file), bytes);
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

  EXPECT_THROW(WriteFileAtomically(file.parent_path(), "over a folder"), std::system_error);
  // The two entries are the folder "new" and the file in it.
  EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder.Path()), {}), 2) << "A draft was left behind";
  EXPECT_FALSE(ReadFile(folder.Path()));
}

TEST_F(Storage, TheTimeOfLastUseSurvivesReading) {
  // A whole day in the past: no fraction of a second to lose, and far from the time of the read.
  const std::chrono::system_clock::time_point when = std::chrono::sys_days(std::chrono::year(2019) / 1 / 2);
  EXPECT_FALSE(LastUsed(file));
  WriteFileAtomically(file, "x");
  MarkUsed(file, when);
  ReadFile(file);
  EXPECT_EQ(LastUsed(file), when);
}

TEST_F(Storage, PreferencesKeepTheirTypesAcrossARestart) {
  Preferences before(file, warn);
  before.SetInt("count", -3);
  before.SetFloat("far", std::numeric_limits<float>::infinity());
  before.SetString("name", "半蔵\n\"");
  before.SetBools("flags", {true, false});
  before.SetInt("gone", 1);
  before.DeleteKey("gone");

  // The first object is still alive here, so its setters must have saved without waiting for its
  // destructor.
  Preferences after(file, warn);
  EXPECT_EQ(after.GetInt("count"), -3);
  EXPECT_EQ(after.GetFloat("far"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(after.GetString("name"), "半蔵\n\"");
  EXPECT_THAT(after.GetBools("flags"), ElementsAre(true, false));
  // A key stored with another type counts as missing and gives the caller's default.
  EXPECT_EQ(after.GetString("count", "other type"), "other type");
  EXPECT_FALSE(after.HasKey("gone"));
  after.DeleteAll();
  EXPECT_FALSE(Preferences(file, warn).HasKey("count"));
  EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Storage, EachDamagedPreferencesFileIsSetAsideWhole) {
  std::size_t number = 0;
  // Empty, cut off, a wrong root, and one bad entry beside a good one: even then the good "a" is
  // not kept.
  for (const char* damaged : {"", R"({"a":{"int":1)", "[]", R"({"a":{"int":1},"b":{"int":"x"}})"}) {
    WriteFileAtomically(file, damaged);
    Preferences preferences(file, warn);
    EXPECT_FALSE(preferences.HasKey("a"));
    preferences.SetInt("b", 2);
    // SetInt has written a new file by now, yet the old bytes remain under their own number, from
    // 1 upwards.
    EXPECT_EQ(ReadFile(file.string() + ".damaged-" + std::to_string(++number)), damaged);
    EXPECT_EQ(warnings.size(), number);
  }
}

TEST_F(Storage, APreferenceThatCannotBeSavedIsReportedAndStillHolds) {
  WriteFileAtomically(file.parent_path(), "a file where the folder should be");
  Preferences preferences(file, warn);
  preferences.SetInt("count", 1);
  EXPECT_EQ(preferences.GetInt("count"), 1);
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("Cannot save")));
}

TEST_F(Storage, APurchaseIsOwnedUntilItIsConsumedEvenAcrossARestart) {
  LocalStore first(folder.Path(), warn);
  first.Init("");
  first.Purchase("koban", "payload");
  EXPECT_EQ(first.PendingConfirmation(), "koban");
  first.Confirm(true);
  const StoreEvent bought = first.TakeEvents().back();
  EXPECT_EQ(bought.kind, Kind::PurchaseSucceeded);
  EXPECT_THAT(bought.purchase.data, HasSubstr(R"("developerPayload":"payload")"));

  LocalStore second(folder.Path(), warn);
  second.Init("");
  second.QueryInventory({"other", "koban"});
  EXPECT_THAT(second.TakeEvents().back().owned, ElementsAre(bought.purchase));
  // The item is still owned, so this purchase fails at once, with no confirmation.
  second.Purchase("koban", "");
  second.Consume("koban");
  second.Consume("koban");
  EXPECT_THAT(Kinds(second), ElementsAre(Kind::PurchaseFailed, Kind::ConsumeSucceeded, Kind::ConsumeFailed));
}

TEST_F(Storage, AnUnboundOrDeclinedPurchaseFailsAndOwnsNothing) {
  LocalStore store(folder.Path(), warn);
  store.Purchase("koban", "");
  store.Init("");
  store.Purchase("koban", "");
  store.Confirm(false);
  store.Consume("koban");
  EXPECT_THAT(Kinds(store),
              ElementsAre(Kind::PurchaseFailed, Kind::BillingSupported, Kind::PurchaseFailed, Kind::ConsumeFailed));
}

TEST_F(Storage, ThePushIdComesWithTheStartAndLasts) {
  LocalPush first(folder.Path());
  LocalPush second(folder.Path());
  EXPECT_FALSE(first.PlayerId());
  first.Start("", "");
  second.Start("", "");
  EXPECT_EQ(first.TakeEvents().at(0).playerId, second.PlayerId());
}

}  // namespace
}  // namespace platform
