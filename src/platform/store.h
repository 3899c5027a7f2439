#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// A product that has been paid for.
struct StorePurchase {
  std::string productId;
  std::string data;  // JSON text, as the store signed it.
  std::string signature;

  bool operator==(const StorePurchase&) const = default;
};

struct StoreEvent {
  enum class Kind {
    BillingSupported,
    BillingNotSupported,
    InventorySucceeded,
    InventoryFailed,
    PurchaseAwaitingVerification,  // Comes just before PurchaseSucceeded, with the same purchase.
    PurchaseSucceeded,
    PurchaseFailed,
    ConsumeSucceeded,
    ConsumeFailed,
  } kind;
  StorePurchase purchase;            // Of a purchase or a consume.
  std::vector<StorePurchase> owned;  // Of an inventory: paid for and not yet consumed.
  std::string error;                 // Of a failure.
};

// In-app billing of consumable products, to be polled. Every request is answered by an event.
class Store {
 public:
  virtual ~Store() = default;

  virtual void Init(const std::string& publicKey) = 0;
  virtual void Unbind() = 0;
  virtual void QueryInventory(const std::vector<std::string>& productIds) = 0;
  // A product cannot be bought again until it has been consumed.
  virtual void Purchase(const std::string& productId, const std::string& developerPayload) = 0;
  virtual void Consume(const std::string& productId) = 0;
  virtual std::vector<StoreEvent> TakeEvents() = 0;

  // A store without a purchase screen of its own has the game ask: this is the product that waits for a yes or a no.
  virtual std::optional<std::string> PendingConfirmation() const = 0;
  virtual void Confirm(bool buy) = 0;
};

}  // namespace platform
