/*
 * Carries a purchase from the store to the player's koban. Store events arrive in Handle; Submit
 * saves the signature and data in the preferences, and CheckReceipt sends them to the server until
 * it gets a readable answer that is no refusal. Accept then updates the koban, reports the
 * revenue, marks the signature as accepted and consumes the product. The preferences hold one
 * purchase at a time, so Review submits owned purchases in turn. KeepRetrying takes up a saved
 * receipt again, also after a restart, and asks for the inventory when none is saved.
 */
#include "shell/store/purchase.h"

#include <set>

#include "engine/sequence/fetch.h"
#include "engine/text/numbers.h"
#include "foundation/config/settings.h"
#include "foundation/core/preference_keys.h"
#include "foundation/net/auth.h"
#include "platform/analytics.h"
#include "platform/preferences.h"
#include "shell/bars/header_footer_manager.h"
#include "shell/pages/webview.h"
#include "shell/store/koban_packs.h"
#include "shell/store/receipt_check.h"

namespace {

using platform::StoreEvent;
using platform::StorePurchase;

constexpr std::string_view kReceiptKey = "RECEIPT";
constexpr std::string_view kReceiptDataKey = "RECEIPT_DATA";
constexpr const char* kDeveloperPayload = "subscription payload";
constexpr const char* kCurrency = "JPY";
constexpr float kSecondsBetweenTicks = 30;
constexpr float kSecondsBetweenChecks = 60;

// The signatures that the server has accepted. They outlast the scene, as the store's late events do.
RunState<std::set<std::string>> accepted;

// For the log: the data and the signature are as good as money.
std::string Describe(const StorePurchase& purchase) {
  return fmt::format("productId: {}, data: ***, signature: ***", purchase.productId);
}

void SendRevenue(const std::string& token, double price, const std::string& receipt) {
  Log::Info("[Purchase] Revenue event {}: {} {}, receipt: ***", token, DoubleText(price), kCurrency);
  Platform().analytics.Send({.token = token, .revenue = platform::Revenue{price, kCurrency}, .receipt = receipt});
}

}  // namespace

std::string Purchase::GetReceipt() { return Prefs().GetString(kReceiptKey); }

// Starts a new pair; Submit writes the matching data afterwards. An empty signature clears the
// store. Retry takes half a pair for no receipt and asks the store for its inventory, which brings
// an unconsumed purchase back.
void Purchase::SetReceipt(std::string_view signature) {
  // In this order, an end of the process halfway cannot pair a signature with another purchase's data.
  Prefs().DeleteKey(kReceiptDataKey);
  Prefs().SetString(kReceiptKey, signature);
}

void Purchase::OnStart() {
  Log::Info("Purchase: Start");
  if (Prefs().HasKey(prefs::kIsFirstPurchase)) {
    isFirstPurchase = Prefs().GetString(prefs::kIsFirstPurchase) == BoolText(true);
    Log::Info("[Purchase] isFirstPurchase {}", BoolText(isFirstPurchase));
  }
  Run(KeepRetrying());
  Platform().store.Init(Settings::Instance()->Product().storePublicKey);
  // Finds purchases that an earlier run left unconsumed.
  Inventory();
  Log::Info("Purchase: Ready");
}

void Purchase::OnUpdate() {
  for (const auto& event : Platform().store.TakeEvents()) Contained([&] { Handle(event); });
}

bool Purchase::Execute(const std::string& productId) {
  PurchaseProduct(productId);
  // Says that the request was made, not that anything was bought. The outcome comes later as a
  // store event.
  return true;
}

void Purchase::PurchaseProduct(const std::string& productId) {
  Platform().store.Purchase(productId, kDeveloperPayload);
}

void Purchase::Check() const { Log::Info("[Purchase] Android"); }

void Purchase::Inventory() { Platform().store.QueryInventory({kKobanPacks.begin(), kKobanPacks.end()}); }

void Purchase::Quit() { Platform().store.Unbind(); }

void Purchase::Consume(const std::string& signature) {
  // Taking the entry out makes a second call for the same signature do nothing. If the store fails
  // to consume, the next inventory that lists the purchase puts the entry back.
  if (const auto owned = unconsumed_.extract(signature)) Platform().store.Consume(owned.mapped());
}

void Purchase::Handle(const StoreEvent& event) {
  using enum StoreEvent::Kind;
  const StorePurchase& purchase = event.purchase;
  switch (event.kind) {
    case BillingSupported: return Log::Info("[Purchase] Billing Supported Event");
    case BillingNotSupported: return Log::Warning("[Purchase] Billing Not Supported Event: {}", event.error);
    case InventorySucceeded: return TakeInventory(event.owned);
    case InventoryFailed: return Log::Warning("[Purchase] Query Inventory Failed Event: {}", event.error);
    case PurchaseAwaitingVerification:
      Log::Info("[Purchase] Purchase Complete Awaiting Verification Event: {}", Describe(purchase));
      return Submit(purchase);
    case PurchaseSucceeded:
      Log::Info("[Purchase] Purchase Succeeded Event: {}", Describe(purchase));
      // Accept can consume a product only through this entry, which maps the signature to the
      // product id. The receipt check itself is started by the event that awaits verification.
      unconsumed_[purchase.signature] = purchase.productId;
      return;
    case PurchaseFailed: return Log::Warning("[Purchase] purchaseFailedEvent: {}", event.error);
    case ConsumeSucceeded:
      Log::Warning("[Purchase] consumePurchaseSucceededEvent: {}", Describe(purchase));
      unconsumed_.erase(purchase.signature);
      // Has an effect only for a purchase that the server has not accepted yet; after the usual
      // course, Submit returns at once.
      return Submit(purchase);
    case ConsumeFailed: return Log::Warning("[Purchase] consumePurchaseFailedEvent: {}", event.error);
  }
}

Sequence Purchase::KeepRetrying() {
  for (;;) {
    Retry();
    co_await Seconds(kSecondsBetweenTicks);
  }
}

bool Purchase::Retry() {
  // Without a user agent this tick does nothing, and the next one, 30 seconds later, looks again.
  if (Auth::Instance()->GetUserAgent().empty()) {
    Log::Warning("[Purchase] On Retry User Agent is Empty");
    return false;
  }
  if (GetReceipt().empty() || Prefs().GetString(kReceiptDataKey).empty()) {
    Inventory();
    return false;
  }
  VerifyReceipt();
  return true;
}

void Purchase::TakeInventory(const std::vector<StorePurchase>& owned) {
  if (owned.empty()) return;
  for (const StorePurchase& purchase : owned) {
    // Must come before Consume, which looks the product up in this map. A purchase already
    // accepted in this run needs no new check, just the consuming.
    unconsumed_[purchase.signature] = purchase.productId;
    if (accepted->contains(purchase.signature)) Consume(purchase.signature);
  }
  // The new list replaces the old one. Two reviews side by side would overwrite each other's saved
  // receipt.
  review_.Stop();
  review_ = Run(Review(owned));
}

Sequence Purchase::Review(std::vector<StorePurchase> owned) {
  Log::Warning("[Purchase] Found Purchases not yet consumed on Android");
  for (const StorePurchase& purchase : owned) {
    Submit(purchase);
    // With purchases A and B, B is not submitted until A has been accepted, because saving B would
    // replace A's receipt in the preferences. The list is a parameter by value, so it lives as
    // long as this wait.
    co_await Until([&purchase] { return accepted->contains(purchase.signature); });
  }
}

// Stores a paid purchase and has it checked, unless it has been accepted already.
void Purchase::Submit(const StorePurchase& purchase) {
  if (accepted->contains(purchase.signature)) return;
  // The signature goes first because SetReceipt deletes the data. VerifyReceipt comes last because
  // it reads both back from the preferences.
  SetReceipt(purchase.signature);
  Prefs().SetString(kReceiptDataKey, purchase.data);
  VerifyReceipt();
}

void Purchase::VerifyReceipt() {
  // Finished checks are removed first, so that a receipt whose check ended without success can be
  // sent again. One that is still running blocks a second check of the same signature.
  std::erase_if(checks_, [](const auto& check) { return !check.second.IsRunning(); });
  const std::string signature = GetReceipt();
  if (checks_.contains(signature)) return;
  checks_[signature] = Run(CheckReceipt(Prefs().GetString(kReceiptDataKey), signature));
}

Sequence Purchase::CheckReceipt(std::string data, std::string signature) {
  for (;;) {
    const auto response = co_await Fetch(ReceiptRequest(data, signature));
    if (response.error.empty()) {
      Log::Info("[Purchase] {}", response.body);
      const auto reply = ReceiptReply::Parse(response.body);
      if (!reply.error) co_return;  // Unreadable: the loop sends it again.
      Log::Info("[Purchase] ERROR: {}", DoubleText(*reply.error));
      // Accept may still turn the reply down when it names no koban. The check ends even so, and
      // the saved receipt is left for the next tick of KeepRetrying.
      if (!reply.IsRefusal()) co_return Accept(signature, response.body);
      Log::Info("[Purchase] Server Error Verifying Receipt: {}", response.body);
      Log::Error("[Purchase] Server Error Verifying Receipt");
    } else {
      Log::Error("[Purchase] Error Verifying Receipt: {}", response.error);
    }
    // Reached after a refusal or a failed request. The check counts as running during this minute,
    // so the ticks every 30 seconds do not start another for the same receipt.
    co_await Seconds(kSecondsBetweenChecks);
  }
}

void Purchase::Accept(const std::string& signature, std::string_view replyText) {
  // Without a koban count nothing below may happen: the purchase stays unaccepted and unconsumed,
  // and its receipt stays saved.
  if (!SetKoban(replyText)) return;
  SendRevenueEvents(replyText, signature);
  // Set before the consuming, so that the store's later success event does not submit the purchase
  // again. It also lets a waiting Review go on to its next purchase.
  accepted->insert(signature);
  // By now the preferences may hold another purchase's receipt, which must stay until its own
  // check is done.
  if (GetReceipt() == signature) SetReceipt("");
  Consume(signature);
  if (_webview) Run(ShowKobanPage());
}

Sequence Purchase::ShowKobanPage() {
  const Ref<Webview> host = _webview;
  // Opening the page during a login would stop the login. The view may also disappear while this
  // waits, which ends the wait, and the test below then skips the loading.
  co_await Until([host] { return !host || !host->IsLoggingIn(); });
  if (host) host->LoadURL("/koban");
}

bool Purchase::SetKoban(std::string_view replyText) {
  Log::Info("[Purchase] SetKoban: {}", replyText);
  const auto reply = ReceiptReply::Parse(replyText);
  if (!reply.koban) return false;
  if (hfManager) hfManager->SetKoban(*reply.koban);
  // A missing price does not hold back the koban; it just means that no revenue is reported.
  if (!reply.price) Log::Warning("[Purchase] JSON from server does not posses koban_price parameter");
  return true;
}

void Purchase::SendRevenueEvents(std::string_view replyText, const std::string& receipt) {
  const auto price = ReceiptReply::Parse(replyText).price;
  if (!price) return;
  const Environment& product = Settings::Instance()->Product();
  SendRevenue(product.purchaseToken, *price, receipt);
  // The exchange reads the flag and lowers it in one step. With a price of 120, the first purchase
  // sends two events of 120 under different tokens, and later ones send one. The saved value
  // carries this over to the next run.
  if (!std::exchange(isFirstPurchase, false)) return;
  SendRevenue(product.firstPurchaseToken, *price, receipt);
  Prefs().SetString(prefs::kIsFirstPurchase, BoolText(false));
}
