/*
 * Carries koban purchases from the page's message through the store's dialog to the server's
 * receipt check, with the network, store and analytics played by a simulated phone. Buy stops at
 * the unanswered check, so each test decides when and how the server replies. The outcome is then
 * read from the header's text, the stored preferences and the analytics events. Open has to come
 * before Buy or CanBuyAgain, since both speak through the web view it brings up.
 */
#include "engine/net/url.h"
#include "engine/scene/find.h"
#include "engine/ui/text.h"
#include "platform/preferences.h"
#include "shell/bars/renewal_header.h"
#include "support/game_test.h"

using namespace engine;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

constexpr std::string_view kCheckBill = "/in-app-purchase/check-bill";

// Builds the server's reply; the doubled braces are fmt's escape for literal ones. An empty price
// leaves koban_price out altogether, while Accepted(700, "360") gives
// {"error":0,"koban":700,"koban_price":"360"}, with the price as a string.
std::string Accepted(int koban, std::string_view price = "120", int error = 0) {
  return price.empty() ? fmt::format(R"({{"error":{},"koban":{}}})", error, koban)
                       : fmt::format(R"({{"error":{},"koban":{},"koban_price":"{}"}})", error, koban, price);
}

// Scene "Main" with a page that has spoken, and the local store.
class PurchaseTest : public GameTest {
 protected:
  // A second call within one test acts as a restart of the app: the scene is launched anew, but
  // the phone keeps its preferences and its record of requests.
  void Open() {
    phone.http.Answer("*.png", "");
    Launch("Main");
    Prefs().SetInt("clientBundleVersion", 1);
    StepSeconds(2);
    // The 300 given here is the balance the header shows until a check is accepted, which the test
    // of failed checks relies on.
    Page().Send(
        "header:displaySettingInfo=" +
        PercentEncode(R"({"header_display":true,"footer_display":true,"is_ui_change":true,"koban_format":"300"})"));
    Page().Send("webview:");
    Step(2);
  }

  support::Browser& Page() { return phone.webViews.Last(); }

  // Buys from the koban page, and answers yes in the store's dialog. Returns the receipt check it leads to.
  support::Exchange& Buy(std::string_view product) {
    Page().Send(fmt::format("purchase:o=a;i={}", product));
    Step(2);
    Tap("購入する");
    Step(2);
    return phone.http.Waiting(kCheckBill);
  }

  int Checks() const { return phone.http.Count(kCheckBill); }
  // Keeps only the events that carry a revenue, so other analytics traffic cannot upset the
  // counts.
  std::vector<platform::AnalyticsEvent> Revenues() const {
    std::vector<platform::AnalyticsEvent> revenues;
    std::ranges::copy_if(phone.analytics.Sent(), std::back_inserter(revenues),
                         [](const auto& event) { return event.revenue.has_value(); });
    return revenues;
  }
  std::string KobanShown() { return FindComponent<RenewalHeader>()->koban->GetText(); }
  // A dialog from the store is taken as the sign that the product's last purchase was consumed. It
  // is declined at once, so that asking leads to no new receipt check.
  bool CanBuyAgain(std::string_view product) {
    Page().Send(fmt::format("purchase:o=a;i={}", product));
    Step(2);
    const bool asked = phone.store.PendingConfirmation().has_value();
    if (asked) Tap("やめる");
    Step();
    return asked;
  }
};

TEST_F(PurchaseTest, AnAcceptedPurchaseIsShownReportedConsumedAndItsPageReopens) {
  // With this flag a purchase reports two events, buyany and buy1st. Acceptance turns it to
  // "False", so the second purchase below adds just one, making three.
  phone.preferences.SetString("isFirstPurchase", "True");
  Open();
  auto& check = Buy("100koban");
  EXPECT_EQ(check.Field("uaction"), "billingcb");
  EXPECT_EQ(check.Field("sandbox"), "0");
  EXPECT_EQ(check.Field("device_id"), phone.device.id);
  EXPECT_EQ(check.Field(""), check.Header("User-Agent"));
  EXPECT_THAT(check.Field("data"), HasSubstr(R"("productId":"100koban")"));
  // The signature stays in RECEIPT as long as the check is unanswered, and acceptance empties it.
  const std::string signature = check.Field("xtra");
  EXPECT_EQ(Prefs().GetString("RECEIPT"), signature);

  check.Reply(Accepted(400));
  Step(3);
  EXPECT_EQ(KobanShown(), "400");
  ASSERT_EQ(Revenues().size(), 2u);
  EXPECT_EQ(Revenues()[0].token, "buyany");
  EXPECT_EQ(Revenues()[1].token, "buy1st");
  EXPECT_EQ(Revenues()[0].revenue->amount, 120);
  EXPECT_EQ(Revenues()[0].revenue->currency, "JPY");
  EXPECT_EQ(Revenues()[0].receipt, signature);
  EXPECT_EQ(Prefs().GetString("isFirstPurchase"), "False");
  EXPECT_EQ(Prefs().GetString("RECEIPT"), "");
  EXPECT_THAT(Page().loads.back(), testing::EndsWith("/koban"));
  EXPECT_TRUE(CanBuyAgain("100koban"));

  Buy("300koban").Reply(Accepted(700, "360"));
  Step(3);
  EXPECT_EQ(Revenues().size(), 3u);
  for (const auto& line : log.Lines()) {
    EXPECT_THAT(line.text, Not(HasSubstr(signature)));
    EXPECT_THAT(line.text, Not(HasSubstr("orderId")));
  }
}

TEST_F(PurchaseTest, FailedChecksAreRepeatedAMinuteLaterAndAnyErrorUpToOneCredits) {
  log.AllowError("[Purchase]");
  Open();
  Buy("100koban").Reply(R"({"error":3})");
  // Brackets the minute: 58 seconds after the refusal there is still one check, and at 61 there
  // are two.
  StepSeconds(58);
  EXPECT_EQ(Checks(), 1);
  StepSeconds(3);
  ASSERT_EQ(Checks(), 2);
  // A broken connection is waited out and repeated in the same way as a refusal by the server.
  phone.http.Waiting(kCheckBill).Fail();
  StepSeconds(61);
  ASSERT_EQ(Checks(), 3);
  EXPECT_EQ(KobanShown(), "300") << "nothing is shown before the server accepts";

  // Error 1 still credits the koban. This reply has no price, and no revenue is reported for it.
  phone.http.Waiting(kCheckBill).Reply(Accepted(400, "", 1));
  Step(3);
  EXPECT_EQ(KobanShown(), "400");
  EXPECT_THAT(Revenues(), IsEmpty());
  EXPECT_TRUE(CanBuyAgain("100koban"));
  // Longer than the minute between checks, so a repetition still pending would show up in the
  // count.
  StepSeconds(90);
  EXPECT_EQ(Checks(), 3);
}

// A store's late report on one purchase must not check it again, nor touch the next one.
TEST_F(PurchaseTest, EachPurchaseIsCheckedAndConsumedOnItsOwn) {
  Open();
  auto& first = Buy("100koban");
  Page().Send("purchase:o=a;i=300koban");
  Step(2);
  // The second is paid in the frame in which the first is accepted, before the store reports the first consumed.
  first.Reply(Accepted(400));
  phone.store.Confirm(true);
  Step(4);
  // One check for each purchase; checking the first again would make three.
  ASSERT_EQ(Checks(), 2);
  auto& second = phone.http.Waiting(kCheckBill);
  EXPECT_THAT(second.Field("data"), HasSubstr("300koban"));
  // The end of the first purchase must not empty RECEIPT, which by now holds the second one's
  // signature.
  EXPECT_EQ(Prefs().GetString("RECEIPT"), second.Field("xtra"));
  EXPECT_EQ(Revenues().size(), 1u);

  second.Reply(Accepted(700, "360"));
  Step(4);
  EXPECT_EQ(Checks(), 2);
  EXPECT_EQ(Revenues().size(), 2u);
  EXPECT_TRUE(CanBuyAgain("100koban"));
  EXPECT_TRUE(CanBuyAgain("300koban"));
}

TEST_F(PurchaseTest, APaidPurchaseIsCheckedAgainAfterARestartWithItsOwnData) {
  Open();
  // The check is left unanswered on purpose: the purchase is paid but not accepted when the app
  // starts again.
  const std::string data = Buy("100koban").Field("data");

  Open();
  auto& again = phone.http.Waiting(kCheckBill);
  EXPECT_EQ(again.Field("data"), data);

  // Only the signature survived: the store's record of the purchase supplies the rest.
  Prefs().DeleteKey("RECEIPT_DATA");
  Open();
  // The checks of the two earlier launches were never answered either, so the newest one is asked
  // for.
  auto& fromStore = phone.http.Last(kCheckBill);
  EXPECT_EQ(fromStore.Field("data"), data);
  fromStore.Reply(Accepted(400));
  Step(3);
  EXPECT_EQ(KobanShown(), "400");
  EXPECT_TRUE(CanBuyAgain("100koban"));
}

}  // namespace
