/*
 * Acts out billing over a ledger file and answers through queued events, which TakeEvents hands
 * over and clears. Queries, purchases and consumption fail with an event unless Init has bound the
 * store. Purchase only records a pending order; Confirm settles it and enters it in the ledger,
 * where it counts as owned until Consume deletes it.
 */
#include "platform/local/local_store.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/local/ids.h"

namespace platform {
namespace {

using Kind = StoreEvent::Kind;

constexpr const char* kNotBound = "The billing service is not running";

std::string PurchaseData(const std::string& productId, const std::string& developerPayload) {
  using namespace std::chrono;
  // The ordered kind of JSON keeps the fields in the order written here instead of sorting them by
  // name.
  const nlohmann::ordered_json data{
      {"orderId", "local." + RandomId()},
      {"productId", productId},
      {"purchaseTime", duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()},
      {"purchaseState", 0},
      {"developerPayload", developerPayload},
  };
  // Indent -1 puts everything on one line. Invalid UTF-8 in the payload is replaced, where the
  // default handler would throw.
  return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// An FNV-1a digest: it tells purchases apart, and proves nothing.
std::string MockSignature(std::string_view data) {
  std::uint64_t digest = 0xcbf29ce484222325;
  // Bytes are taken as unsigned so that those from 0x80 up are not sign-extended into the upper
  // bits. The product wraps modulo 2^64.
  for (const unsigned char byte : data) digest = (digest ^ byte) * 0x100000001b3;
  return fmt::format("local-{:016x}", digest);
}

}  // namespace

LocalStore::LocalStore(const std::filesystem::path& dataFolder, std::function<void(const std::string&)> warn)
    : ledger_(dataFolder / "store.json", std::move(warn)) {}

void LocalStore::Init(const std::string&) {
  bound_ = true;
  events_.push_back({.kind = Kind::BillingSupported});
}

void LocalStore::Unbind() {
  bound_ = false;
  // The order is dropped without an event, and a later Confirm finds nothing to settle.
  pending_.reset();
}

void LocalStore::QueryInventory(const std::vector<std::string>& productIds) {
  if (!bound_) return Fail(Kind::InventoryFailed, kNotBound);
  StoreEvent inventory{.kind = Kind::InventorySucceeded};
  for (const std::string& productId : productIds) {
    // Products that are not owned are simply left out; they do not make the query fail.
    if (ledger_.HasKey(productId)) inventory.owned.push_back(Owned(productId));
  }
  events_.push_back(std::move(inventory));
}

void LocalStore::Purchase(const std::string& productId, const std::string& developerPayload) {
  if (!bound_) return Fail(Kind::PurchaseFailed, kNotBound);
  // There is room for one order, so a second must not overwrite the first while it awaits its
  // answer.
  if (pending_) return Fail(Kind::PurchaseFailed, "Another purchase is under way");
  if (ledger_.HasKey(productId)) return Fail(Kind::PurchaseFailed, "The product is already owned");
  pending_ = Order{productId, developerPayload};
}

std::optional<std::string> LocalStore::PendingConfirmation() const {
  return pending_ ? std::optional(pending_->productId) : std::nullopt;
}

void LocalStore::Confirm(bool buy) {
  // Taking the order out first clears it on every path, so a repeated Confirm does nothing and a
  // refusal leaves the way open for another purchase.
  const std::optional<Order> order = std::exchange(pending_, std::nullopt);
  if (!order) return;
  if (!buy) return Fail(Kind::PurchaseFailed, "The user cancelled");
  // The ledger comes first because Owned reads the purchase back from it. Both events therefore
  // carry the same data and signature.
  ledger_.SetString(order->productId, PurchaseData(order->productId, order->developerPayload));
  events_.push_back({.kind = Kind::PurchaseAwaitingVerification, .purchase = Owned(order->productId)});
  events_.push_back({.kind = Kind::PurchaseSucceeded, .purchase = Owned(order->productId)});
}

void LocalStore::Consume(const std::string& productId) {
  if (!bound_) return Fail(Kind::ConsumeFailed, kNotBound);
  if (!ledger_.HasKey(productId)) return Fail(Kind::ConsumeFailed, "The product is not owned");
  // The event must be built before the key is deleted; afterwards Owned would find no purchase
  // data.
  events_.push_back({.kind = Kind::ConsumeSucceeded, .purchase = Owned(productId)});
  ledger_.DeleteKey(productId);
}

std::vector<StoreEvent> LocalStore::TakeEvents() { return std::exchange(events_, {}); }

StorePurchase LocalStore::Owned(const std::string& productId) const {
  // The signature is not stored but worked out anew from the stored text, so it stays the same for
  // as long as the entry does.
  const std::string data = ledger_.GetString(productId);
  return {productId, data, MockSignature(data)};
}

void LocalStore::Fail(Kind kind, std::string error) { events_.push_back({.kind = kind, .error = std::move(error)}); }

}  // namespace platform
