#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prelude.h"
#include "platform/store.h"

class HeaderFooterManager;
class Webview;

// Sells koban through the store. A purchase is paid, then accepted by the game server, and only then consumed, so that
// the store remembers whatever has not been credited. Purchases are told apart by their signatures.
class Purchase : public Component {
 public:
  // The signature that waits for the server's acceptance; empty for none.
  static std::string GetReceipt();
  // Stores a signature alone: the data of the one before is dropped.
  static void SetReceipt(std::string_view signature);

  Ref<Webview> _webview;
  Ref<HeaderFooterManager> hfManager;
  bool isFirstPurchase = false;

  bool Execute(const std::string& productId);
  void PurchaseProduct(const std::string& productId);
  void Check() const;
  bool CanMakePayments() const { return true; }
  void Inventory();
  void Quit();

  // One tick of the loop; true when the stored purchase is being checked.
  bool Retry();
  // Sends the stored purchase to the server, unless its check is under way.
  void VerifyReceipt();
  // Shows the reply's balance; false when it has none.
  bool SetKoban(std::string_view replyText);
  void SendRevenueEvents(std::string_view replyText, const std::string& receipt);
  // Does nothing unless the store has reported that purchase since it was last asked to consume it.
  void Consume(const std::string& signature);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnApplicationQuit() override { Quit(); }

  void Handle(const platform::StoreEvent& event);
  void TakeInventory(const std::vector<platform::StorePurchase>& owned);
  void Submit(const platform::StorePurchase& purchase);
  void Accept(const std::string& signature, std::string_view replyText);

  Sequence KeepRetrying();
  Sequence Review(std::vector<platform::StorePurchase> owned);
  Sequence CheckReceipt(std::string data, std::string signature);
  Sequence ShowKobanPage();

  std::map<std::string, std::string> unconsumed_;  // Product ids by signature.
  std::map<std::string, RunningSequence> checks_;  // By signature.
  RunningSequence review_;
};
