/*
 * Drives the running game against a test server to check purchases, chat, offerings of stones and
 * notices, each as a separate journey on the shared shell fixture. A journey taps as a player
 * would, waits for a text, scene or page to appear, and then compares the screen with what the
 * server holds or was sent. The waits carry the order: an expectation read before its wait could
 * see the state from before the tap. Counts of requests cover only what came after the server's
 * log was last cleared.
 */
#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/scene/find.h"
#include "engine/ui/text.h"
#include "foundation/core/scene_names.h"
#include "journeys/shell_journey.h"
#include "shell/bars/renewal_header.h"

namespace {

constexpr std::string_view kCheckBill = "/in-app-purchase/check-bill";
constexpr auto kDrawerRise = std::chrono::milliseconds(400);

// Reads the first account only, so the journeys count on the player being first in the server's
// list.
int Koban(const engine::Json& accounts) { return accounts.at(0).at("koban").get<int>(); }

// A number as a player reads it, without its colour.
int NumberAt(std::string_view path) { return std::stoi(engine::FindObject(path)->Get<engine::Text>()->PlainText()); }

TEST_F(ShellJourney, AKobanPurchaseThatTheServerFailedToAnswerIsCreditedOnceAfterARestart) {
  log.AllowError("[Purchase] Error Verifying Receipt");
  LaunchToMain();
  const int before = Koban(Server().Get("accounts"));
  Page("location.href = '/koban'");
  WaitForPage("/koban");
  // The server credits the purchase, and then fails to say so.
  Server().Post("switches", {{"billingFailure", "lose-reply"}});
  Tap("#buy-100");
  WaitFor("実際のお金は一切かかりません");
  Shot("store-confirmation");
  Tap("購入する");
  // The request shows up at the server before the game has dealt with the lost reply, so the error
  // is waited for separately.
  WaitUntil([this] { return !Server().Get(fmt::format("requests?path={}", kCheckBill)).empty(); }, "a receipt check");
  WaitForLog("[Purchase] Error Verifying Receipt");
  EXPECT_EQ(Koban(Server().Get("accounts")), before + 100);

  // The game closes before the failure is lifted and the log cleared, so the single check counted
  // below can only come from the restart.
  CloseGame();
  Server().Post("switches", {{"billingFailure", ""}});
  Server().Post("clear-log", {});
  LaunchToMain();
  WaitForPage("/koban");
  WaitFor("所持コバン");
  EXPECT_EQ(engine::FindComponent<RenewalHeader>()->koban->GetText(), std::to_string(before + 100));
  // The second check must not credit again: from 300 koban the balance stays at 400, not 500.
  EXPECT_EQ(Koban(Server().Get("accounts")), before + 100);
  EXPECT_EQ(Server().Get(fmt::format("requests?path={}", kCheckBill)).size(), 1u);
  Shot("koban-recovered");

  // Accepted and consumed: nothing is left for the next start to send.
  Server().Post("clear-log", {});
  LaunchToMain();
  // That nothing is sent cannot be waited for, so a leftover purchase gets two seconds to show
  // itself.
  Seconds(2);
  EXPECT_TRUE(Server().Get(fmt::format("requests?path={}", kCheckBill)).empty());
  EXPECT_EQ(Koban(Server().Get("accounts")), before + 100);
}

TEST_F(ShellJourney, ChatTypedOnTheKeyboardReachesThePageAndTheBackKeyQuits) {
  LaunchToMain();
  Tap("会話");
  // The drawer rises for a moment of real time, while the page's clock runs its own pace.
  WaitUntil([this] { return Page("document.querySelector('aside').hidden") == false; }, "the chat drawer");
  const auto shown = std::chrono::steady_clock::now();
  // A tap aimed while the drawer still moves could miss the draft.
  WaitUntil([shown] { return std::chrono::steady_clock::now() - shown > kDrawerRise; }, "the drawer to rise");
  Tap("#chat-draft");
  WaitFor("文をしたためる");
  Type("天下布武、いざ参る");
  Shot("chat-keyboard");
  Tap("決定");
  WaitUntil([this] { return Page("document.querySelector('#chat-draft').textContent") == "天下布武、いざ参る"; },
            "the draft on the page");
  Tap("#chat-send");
  WaitUntil(
      [this] {
        return Page("document.querySelector('.speeches').textContent").get<std::string>().find("天下布武、いざ参る") !=
               std::string::npos;
      },
      "the speech on the page");
  Shot("chat-sent");

  Back();
  WaitFor("ゲームを終了しますか？");
  Shot("main-quit-question");
  Tap("はい");
  WaitUntil([this] { return HasQuit(); }, "the game to quit");
}

TEST_F(ShellJourney, StonesOfferedToAGeneralFillItsChapterAndBackLeadsToItsPage) {
  LaunchToMain();
  Page("location.href = '/general'");
  WaitForPage("/general");
  // Counted before leaving the page, to show at the end that coming back needs no new login.
  const std::size_t logins = Server().Get("requests?path=/nologin/login/auth/").size();
  Tap("#stone-grant");
  WaitForScene("General");
  WaitFor("所持勾玉");
  WaitForQuiet();
  const int stock = NumberAt("Stock/Count");

  Point(platform::PointerInput::Phase::Down, Locate("GrantButton"));
  Frames(5);
  Shot("general-holding");
  Point(platform::PointerInput::Phase::Up, Locate("GrantButton"));
  WaitForQuiet();
  // How many stones a hold gives is not fixed, so the latest request supplies the number: with "6"
  // sent, the chapter reads "6/10" and a stock of 40 falls to 34.
  const std::string sent =
      Server().Get("requests?path=/api/general/stone-grant-execute").back().at("fields").at("grant_stone_num");
  EXPECT_GE(std::stoi(sent), 5);
  EXPECT_EQ(TextOf("Chapter/Status"), sent + "/10");
  EXPECT_EQ(NumberAt("Stock/Count"), stock - std::stoi(sent));

  // Held on, the stones fill the chapter, which is stamped full until the next offering opens the next.
  const auto offer = [this](int frames) {
    Frames(40);  // The panel takes holding again a second after the reply.
    Point(platform::PointerInput::Phase::Down, Locate("GrantButton"));
    Frames(frames);
    Point(platform::PointerInput::Phase::Up, Locate("GrantButton"));
    WaitForQuiet();
    Frames(2);
  };
  const auto isStamped = [] { return engine::FindObject("GrantPanel/ChapterSeal") != nullptr; };
  EXPECT_FALSE(isStamped());
  // At most five stones are lacking by now, and the longer hold stops at the full chapter instead
  // of running over into the next.
  offer(15);
  EXPECT_EQ(TextOf("Chapter/Status"), "10/10");
  EXPECT_TRUE(isStamped());
  Shot("general-chapter-full");
  // This hold only opens the next chapter; no stone goes into it, hence "0/20".
  offer(3);
  EXPECT_EQ(TextOf("Chapter/Status"), "0/20");
  EXPECT_FALSE(isStamped());

  // A copy, since the same image shows another sprite after the change.
  const engine::Sprite portrait = engine::FindObject("AvatarDisplay/Avatar")->Get<engine::Image>()->sprite;
  Tap("武将を選ぶ");
  WaitForQuiet();  // The portraits.
  Tap("General", 2);
  Shot("general-list");
  Tap("この武将にする");
  WaitForQuiet();
  EXPECT_FALSE(engine::FindObject("AvatarDisplay/Avatar")->Get<engine::Image>()->sprite == portrait);
  Shot("general-changed");

  Tap("戻る");
  WaitForScene(scenes::kMain);
  WaitForPage("/general");
  EXPECT_EQ(Server().Get("requests?path=/nologin/login/auth/").size(), logins);
}

TEST_F(ShellJourney, NoticesShowInTheTitlePanelAlsoAfterTheCacheIsCleared) {
  // Leaves the notice open over the list, so a caller that goes on with the title must close both,
  // the notice first.
  const auto openNotice = [this](std::string_view title, std::string_view opening) {
    Tap("お知らせ");
    WaitFor("1/2");
    Tap(title);
    WaitFor(opening);
    WaitForQuiet();
  };
  LaunchAtTitle();
  openNotice("紅葉の陣、開幕！", "秋の野を舞台にした合戦");
  Tap("閉じる");
  WaitForGone("秋の野を舞台にした合戦");
  Tap("NoticeList/Panel/Close");

  Tap("キャッシュ削除");
  Tap("はい");
  WaitFor("キャッシュを削除しました。");
  Tap("OK");

  openNotice("新しい装束が入荷しました", "新しい装束が店に並びました");
  Shot("title-notice-after-clearing");
}

}  // namespace
