#pragma once

#include <filesystem>
#include <functional>

#include "platform/preferences.h"
#include "platform/store.h"

namespace platform {

// Stands in for a store: no money moves. What was bought and not yet consumed outlasts a restart.
class LocalStore final : public Store {
 public:
  LocalStore(const std::filesystem::path& dataFolder, std::function<void(const std::string&)> warn);

  void Init(const std::string& publicKey) override;
  void Unbind() override;
  void QueryInventory(const std::vector<std::string>& productIds) override;
  void Purchase(const std::string& productId, const std::string& developerPayload) override;
  void Consume(const std::string& productId) override;
  std::vector<StoreEvent> TakeEvents() override;
  std::optional<std::string> PendingConfirmation() const override;
  void Confirm(bool buy) override;

 private:
  struct Order {
    std::string productId;
    std::string developerPayload;
  };

  StorePurchase Owned(const std::string& productId) const;
  void Fail(StoreEvent::Kind kind, std::string error);

  Preferences ledger_;  // Purchase data by product id.
  bool bound_ = false;
  std::optional<Order> pending_;
  std::vector<StoreEvent> events_;
};

}  // namespace platform
