#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/prelude.h"
#include "foundation/net/web_request_parameters.h"

class EquipmentConnectionPopUp;
class EquipmentUIManager;
class PartSelectButton;
class WebRequestFactory;

// The equipment screen's side of the server: it sends each request of the equip family, reads the reply into its
// record and hands that to the screen's state. It keeps no state of the screen.
class EquipmentController : public Component {
 public:
  Ref<WebRequestFactory> wrFact;
  Ref<EquipmentUIManager> uiMan;
  Ref<EquipmentConnectionPopUp> objConnect;

  // Sends the start request in its first step.
  Sequence InitScene();

  void EquipCategoryChange(std::string categoryType);
  // `onRefused` runs when the road refuses the request, so that the asker can take back what it showed at once.
  void TrialEquip(int ownedItemId, int positionId, int colorId, std::function<void()> onRefused = {});
  void RemoveTrial(int ownedItemId, int positionId, int colorId);
  void ResetTrial();
  void RemoveEquip(int ownedItemId, int positionId, int colorId);
  void Equipment();
  void DetailPopup(int ownedItemId);
  void SetEquipmentLock(const Ref<PartSelectButton>& button, int ownedItemId);

  void FavoriteList(int page);
  void FavoriteDetail(int favoriteId, bool isGroupBattleFavorite, std::string favoriteName);
  void FavoriteRegist(int favoriteId);
  void FavoriteChange(int favoriteId);
  void FavoriteGroupBattle(int favoriteId, bool isGroupBattleFavorite);
  void FavoriteReName(int favoriteId, std::string favoriteName);

  // The address and form of the request sent last.
  std::string lastUrl;
  platform::Fields lastForm;

 private:
  using Fields = std::vector<std::pair<std::string, std::string>>;
  using Handler = std::function<void(const WebReply&)>;

  void OnWake() override;
  void Send(std::string path, Fields fields, Handler onReply, std::function<void()> onRefused = {});
  void OnTrialReply(const WebReply& reply, int ownedItemId, int positionId, int colorId);
};
