#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "battle/presentation/menu_manager.h"
#include "battle/presentation/result_menu_presenter.h"
#include "battle/presentation/stage_ui.h"
#include "battle/rules/battle_link.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "battle/rules/stage_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/ui/text.h"
#include "foundation/core/scene_names.h"
#include "gear/common/paged_list.h"
#include "gear/equipment/part_select_button.h"
#include "gear/equipment/weapons_display_manager.h"
#include "gear/shops/pb_part_select_button.h"
#include "gear/shops/ps_part_select_button.h"
#include "realtime/matching/matching_menu_presenter.h"
#include "shell/bars/renewal_header.h"
#include "shop_lists.h"
#include "support/error_stream_capture.h"
#include "support/journey/journey.h"

namespace {

using engine::Json;

// How long the match may take to reach its result.
constexpr std::chrono::seconds kMatchPatience{240};

// One player's life, from an empty data folder to a second start: only the pointer, the keys and the pages.
class WholeGameJourney : public journey::Journey {
 protected:
  // Where a tap goes on with a text that is being told.
  static constexpr platform::Vec2 kStory{375, 420};
  static constexpr platform::Vec2 kBesideTheGuide{375, 700};
  // The cells that the guide's hand points at, as the camera frames the user's reach.
  static constexpr platform::Vec2 kGuidesFirstCell{550, 640};
  static constexpr platform::Vec2 kGuidesSecondCell{590, 650};
  static constexpr std::string_view kSessionCookie = "vexa_session=";
  static constexpr std::string_view kPageConsoleWitness = "a line that the page writes on its console";

  // From before the dev server starts, so that its log is kept too.
  static void SetUpTestSuite() { errorStream = std::make_unique<support::ErrorStreamCapture>(); }
  static void TearDownTestSuite() { errorStream.reset(); }
  static inline std::unique_ptr<support::ErrorStreamCapture> errorStream;

  WholeGameJourney() {
    Server().Post("switches", {{"matchPace", 0},
                               {"matchSeed", 1},
                               {"matchBotsChat", false},
                               {"matchRounds", 2},
                               {"matchHolds", Json::array({"matching", "input"})}});
  }

  void WaitForTheFade() {
    WaitUntil([] { return !engine::FindObject("_FadeManager"); }, "the end of the fade");
  }
  void WaitForTitle() {
    WaitFor("タップして開始");
    WaitForTheFade();
  }

  std::string PagePath() { return Page("location.pathname").get<std::string>(); }
  void WaitForPage(const std::string& path) {
    WaitUntil([&] { return PagePath() == path; }, path);
    WaitForQuiet();
  }
  void GoHome() {
    Tap("Footer/Buttons/MyPage");
    WaitForPage("/my/my");
  }

  Json Account() { return Server().Get("accounts").at(0); }
  Json Requests(std::string_view path) { return Server().Get("requests?path=" + std::string(path)); }
  static std::string TextOf(std::string_view path) {
    return engine::FindObject(path)->Get<engine::Text>()->PlainText();
  }

  // --- The steps of the life

  void ReadTheFirstChapter() {
    WaitFor("世は戦国");
    Shot("whole-scenario");
    TapUntil("正面から斬り込む", kStory);
    Shot("whole-scenario-question");
    Tap("門を固めて守り抜く");
    TapUntil("MBのダウンロードを行います。", kStory);
  }

  void Download() {
    Locate("はい");
    Shot("whole-download-question");
    Tap("はい");
    WaitFor("100.00%");
    Shot("whole-download-done");
    WaitForPage("/my/my");
    EXPECT_TRUE(Sees("いざ合戦へ"));
    Shot("whole-my-page");
  }

  // One of the guide's lessons: told to go on, the user steps to the cell shown, and flicks the blade that is asked.
  struct Lesson {
    std::string_view toGo;
    platform::Vec2 cell;
    std::string_view toStrike;
    std::pair<platform::Vec2, platform::Vec2> flick;
    std::string_view outcome;
  };
  void Advance(const Lesson& lesson) {
    TapUntil(lesson.toGo, kBesideTheGuide, 60);
    Tap(lesson.cell);
    TapUntil(lesson.toStrike, kBesideTheGuide, 60);
    Seconds(3);  // The cut-in of the move.
    Drag(lesson.flick.first, lesson.flick.second, 0.15f);
    WaitFor(lesson.outcome);
  }

  void WinTheTutorial() {
    Tap("#go-tutorial");
    WaitForPage("/tutorial2");
    Shot("whole-tutorial-offer");
    Tap("#start-tutorial");
    WaitForScene("tutorial");
    TapUntil("早速挨拶してみましょ", kBesideTheGuide, 60);
    Seconds(1);
    Tap("こんにちは〜");
    TapUntil("クロヴァネさんを押してみて", kBesideTheGuide, 60);
    Tap("Right1");
    WaitFor("右上の×");
    Tap("ParticipantPopUp/Panel/Close");
    TapUntil("合戦に備えましょう", kBesideTheGuide, 60);
    Tap(kBesideTheGuide);
    Seconds(1);
    Tap("準備完了");
    WaitFor("いざ、出陣よ");
    Shot("whole-tutorial-room");
    Tap(kBesideTheGuide);
    Advance({"前に進みましょう", kGuidesFirstCell, "放ちましょう", {{375, 800}, {375, 600}}, "討ち取ったわ"});
    Shot("whole-tutorial-battle");
    Advance({"城に迫りましょう", kGuidesSecondCell, "左に弾いて", {{500, 700}, {300, 700}}, "私たちの勝利よ"});
    Seconds(1);
    TapUntil("手ほどきはおしまい", kBesideTheGuide, 60);
    Tap(kBesideTheGuide);
    WaitFor("初陣、勝利！");
    WaitForQuiet();
    Shot("whole-tutorial-result");
  }

  void EquipAnotherWeapon() {
    Tap("Footer/Buttons/Avatar");
    WaitForPage("/avatar/avatar");
    Tap("#dress");
    WaitForScene("Equipment");
    WaitForQuiet();
    WaitFor("装備の心得");
    Shot("whole-equipment-guide");
    Tap("心得た");
    WaitForGone("装備の心得");
    const auto list = engine::FindComponent<WeaponsDisplayManager>();
    const int tried = list->Cells().at(1)->intOwnedItemId;
    Tap("Grid(Clone)/Cell(Clone)", 1);
    WaitFor("試着中");
    WaitForQuiet();
    Tap("装備する");
    WaitForQuiet();
    WaitUntil([&] { return list->armed->button->intOwnedItemId == tried; }, "the weapon in the slot");
    EXPECT_FALSE(Sees("試着中"));
    EXPECT_THAT(Requests("/api/equip/equip"), testing::Not(testing::IsEmpty()));
    Shot("whole-equipped");
    Tap("Footer/Buttons/Avatar");
    WaitForPage("/avatar/avatar");
  }

  void EnterShop(std::string_view door, std::string_view scene) {
    GoHome();
    Tap("#go-shop");
    WaitForPage("/shop/shop-home");
    Tap(door);
    WaitForScene(scene);
    WaitForQuiet();
  }

  void BuyAPartForZeni() {
    EnterShop("#parts-buy", "PartsBuy");
    Shot("whole-parts-buy");
    const int zeni = Account().at("zeni");
    const auto part = shop_lists::FirstCell<PBPartSelectButton>(*this, [zeni](const NetworkData::WebItem& item) {
      return std::stoi(item.price) > 0 && std::stoi(item.price) <= zeni;
    });
    const int price = std::stoi(part->armedPart->price);
    Tap(part->Object().name);
    WaitForQuiet();
    Tap("購入");
    WaitFor("購入確認");
    Tap("ゼニで購入");
    WaitFor("購入完了");
    WaitForQuiet();
    EXPECT_EQ(Account().at("zeni"), zeni - price);
    Shot("whole-parts-bought");
    Tap("閉じる");
    WaitForGone("購入完了");
  }

  void SellAPart() {
    EnterShop("#parts-sell", "PartsShop");
    const int zeni = Account().at("zeni");
    const auto part = shop_lists::FirstCell<PSPartSelectButton>(
        *this, [](const NetworkData::WebItem& item) { return item.lock_status != "lock"; });
    Tap(part->Object().name);
    Frames(2);
    EXPECT_EQ(TextOf("BasketBar/Count/Text"), "1/15");
    Tap("売却");
    WaitFor("売却確認");
    Tap("売却する");
    WaitFor("売却完了しました");
    WaitForQuiet();
    EXPECT_GT(Account().at("zeni"), zeni);
    Shot("whole-part-sold");
    Tap("閉じる");
    WaitForGone("売却完了しました");
  }

  void BuyKoban() {
    GoHome();
    const int koban = Account().at("koban");
    Tap("#go-koban");
    WaitForPage("/koban");
    Tap("#buy-100");
    WaitFor("実際のお金は一切かかりません");
    Shot("whole-koban-confirmation");
    Tap("購入する");
    WaitUntil([&] { return Account().at("koban") == koban + 100; }, "the koban credited");
    WaitUntil([&] { return engine::FindComponent<RenewalHeader>()->koban->GetText() == std::to_string(koban + 100); },
              "the koban in the header");
    // The page comes anew, with the new count.
    WaitUntil(
        [&] {
          return Page("document.body.innerText").get<std::string>().find(std::to_string(koban + 100)) !=
                 std::string::npos;
        },
        "the koban on the page");
    WaitForQuiet();
    Shot("whole-koban-bought");
  }

  // What identifies the player and pays for koban, by kind: the device's id, the receipts and their signatures
  // sent, and the pages' sessions.
  std::multimap<std::string, std::string> Secrets() {
    std::multimap<std::string, std::string> secrets{{"device id", Device().UniqueId()}};
    for (const Json& check : Requests("/in-app-purchase/check-bill")) {
      secrets.emplace("receipt", check.at("fields").at("data"));
      secrets.emplace("receipt's signature", check.at("fields").at("xtra"));
    }
    for (const Json& request : Server().Get("requests")) {
      const std::string cookie = request.at("headers").value("cookie", "");
      const auto at = cookie.find(kSessionCookie);
      if (at == std::string::npos) continue;
      const auto from = at + kSessionCookie.size();
      secrets.emplace("session", cookie.substr(from, cookie.find(';', from) - from));
    }
    return secrets;
  }

  Json Match() { return Server().Get("match"); }
  // The room closes with the match's end.
  bool IsHeldAt(std::string_view hold) {
    try {
      return Match().at("heldAt") == hold;
    } catch (const std::runtime_error&) {
      return false;
    }
  }

  // Taps a free plain cell beside the user, as the move turn's input offers it, and gives that cell.
  Position MoveAside() {
    Seconds(0.5f);  // The camera comes to rest over the cells that can be reached.
    const Position from = Player::Instance()->Players.at(Player::PlayerId())->RealPosition;
    for (const Position step : {Position{1, 0}, {0, -1}, {0, 1}, {-1, 0}}) {
      const Position cell{from.x + step.x, from.y + step.y};
      const auto panel = StageBuilder::Instance()->GetPanel(cell);
      const bool isPlain =
          panel && !panel->obstacle && (!panel->panelInfo || panel->panelInfo->code == Panel::kPlainCode);
      const auto& players = Player::Instance()->Players;
      if (!isPlain || std::ranges::any_of(players, [&](const auto& p) { return p.second->RealPosition == cell; }))
        continue;
      const auto point = engine::Camera::Main()->WorldToScreen(panel->Object().Position());
      Tap(platform::Vec2(point.x, point.y));
      WaitUntil([&] { return StageUI::Instance()->selectedPanel.Get() == panel.Get(); }, "the chosen cell");
      return cell;
    }
    throw std::runtime_error("the user is hemmed in");
  }

  static bool IsInputOpen() { return BattleLink::Turns().clientPhase == GroupBattlePhase::StartCountdown; }

  void FightAWholeMatch() {
    GoHome();
    Tap("#go-battle");
    Tap("#enter");
    WaitForScene("stage");
    WaitFor("準備完了");
    WaitForTheFade();
    Shot("whole-match-room");
    Tap("準備完了");
    WaitUntil([this] { return IsHeldAt("matching"); }, "a full room");
    Server().Post("match/advance", Json::object());
    WaitUntil([] { return !MenuManager::Instance()->MatchingMenu; }, "the room's end");
    // Every turn's input is closed by the test once the player has had it; the rounds' limit ends the match.
    WaitUntil([this] { return IsHeldAt("input") && IsInputOpen(); }, "the first move turn");
    const Position goal = MoveAside();
    Shot("whole-match-move");
    Server().Post("match/advance", Json::object());
    WaitUntil([&] { return Player::Instance()->Players.at(Player::PlayerId())->RealPosition == goal; },
              "the user on the chosen cell");
    // The rounds' replays play in game time, which a busy machine stretches far beyond a usual wait.
    const auto usualPatience = std::exchange(patience, kMatchPatience);
    WaitUntil(
        [&] {
          if (const auto menus = MenuManager::Instance();
              menus && menus->ResultMenu() && menus->ResultMenu()->Object().IsActiveInScene())
            return true;
          if (IsHeldAt("input") && IsInputOpen()) Server().Post("match/advance", Json::object());
          return false;
        },
        "the match's result");
    patience = usualPatience;
    Seconds(1);
    Shot("whole-match-result");
    WaitForScene(scenes::kMain);
    WaitForQuiet();
    EXPECT_THAT(PagePath(), testing::StartsWith("/group-battle/result"));
    Shot("whole-match-result-page");
  }
};

TEST_F(WholeGameJourney, ANewPlayerLivesThroughEveryAreaAndIsBackAfterARestartWithoutADownload) {
  ASSERT_TRUE(std::filesystem::is_empty(*options.dataFolder));
  Launch();
  WaitForTitle();
  Shot("whole-title");
  Tap("StartButton");
  ReadTheFirstChapter();
  Download();
  WinTheTutorial();
  GoHome();
  EquipAnotherWeapon();
  BuyAPartForZeni();
  SellAPart();
  BuyKoban();
  FightAWholeMatch();

  const std::string name = Account().at("name");
  std::multimap<std::string, std::string> secrets = Secrets();
  Server().Post("clear-log", Json::object());
  Launch();
  WaitForTitle();
  Tap("StartButton");
  WaitForPage("/my/my");
  EXPECT_TRUE(Sees(name));
  EXPECT_THAT(Requests("/api/start/get-asset-file-info"), testing::IsEmpty());
  EXPECT_EQ(Server().Get("accounts").size(), 1u);
  Shot("whole-back-again");

  // What identifies the player and what pays for koban go to the server, and never into the log: neither the game's
  // nor any other written on the error stream, where the browser puts a page's console and the dev server its log.
  Page(fmt::format("console.error('{}')", kPageConsoleWitness));
  WaitUntil([] { return errorStream->Text().find(kPageConsoleWitness) != std::string::npos; },
            "the page's console on the error stream");
  const std::string errors = errorStream->Text();
  secrets.merge(Secrets());
  for (const char* kind : {"device id", "receipt", "receipt's signature", "session"})
    EXPECT_TRUE(secrets.contains(kind)) << kind;
  // The push service's token reaches only the log's line that the service has started, and is masked there.
  EXPECT_TRUE(log.Has("token: ***"));
  for (const auto& [kind, secret] : secrets) {
    ASSERT_GE(secret.size(), 8u) << kind;
    for (const auto& line : log.Lines()) EXPECT_THAT(line.text, testing::Not(testing::HasSubstr(secret))) << kind;
    EXPECT_THAT(errors, testing::Not(testing::HasSubstr(secret))) << kind << " on the error stream";
  }

  // Nor does it warn of anything else: no picture, clip, template or bundle that the game looks for is missing.
  ExpectNoWarningsButRoutine();
}

}  // namespace
