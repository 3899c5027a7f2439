/*
 * Sends the screen's requests and turns each reply into a call on uiMan. A public method builds
 * its form fields and gives them to Send with a handler; the handler reads the reply and goes on
 * only if a record came out of it. A trial's reply may lead to a second request that takes the
 * trial back, and a lock's reply has to report success before the held item is changed.
 */
#include "gear/equipment/equipment_controller.h"

#include "engine/text/numbers.h"
#include "foundation/config/settings.h"
#include "foundation/net/connection_manager.h"
#include "foundation/net/web_request_factory.h"
#include "gear/common/equipment_records.h"
#include "gear/common/read_exact.h"
#include "gear/equipment/equipment_ui_manager.h"
#include "gear/equipment/part_select_button.h"

namespace {

// The family's paths.
namespace Paths {
// Serves two requests, the start and a change of category; only the latter adds a category_type
// field.
constexpr std::string_view kInit = "/api/equip";
constexpr std::string_view kTrial = "/api/equip/trial";
constexpr std::string_view kRemoveTrial = "/api/equip/remove-trial";
constexpr std::string_view kReset = "/api/equip/reset";
constexpr std::string_view kRemove = "/api/equip/remove";
constexpr std::string_view kEquip = "/api/equip/equip";
constexpr std::string_view kDetail = "/api/equip/detail";
constexpr std::string_view kLock = "/api/equip/equipment-lock";
constexpr std::string_view kFavoriteList = "/api/equip/favorite";
constexpr std::string_view kFavoriteDetail = "/api/equip/favorite-detail";
constexpr std::string_view kFavoriteRegist = "/api/equip/favorite-regist";
constexpr std::string_view kFavoriteChange = "/api/equip/favorite-change";
constexpr std::string_view kGroupBattleFavorite = "/api/equip/update-group-battle-favorite";
constexpr std::string_view kFavoriteName = "/api/equip/update-favorite-name";
}  // namespace Paths

// Most replies of this family come with exact JSON types.
using gear::ReadExact;

// The rest go through the game's own reader, which converts.
template <class Record>
Shared<Record> ReadLoose(const WebReply& reply) {
  // The result may hold no record, so callers test it before use, as they do with ReadExact.
  return WebRequestFactory::TryParse<Record>(reply);
}

std::string Decimal(int value) { return std::to_string(value); }

// Which owned part, at which position, in which colour.
std::vector<std::pair<std::string, std::string>> PartFields(int ownedItemId, int positionId, int colorId) {
  // Shared by trial, remove-trial and remove: item 501 at position 3 in colour 2 gives
  // owned_item_id=501, position_id=3, color_id=2.
  return {
      {"owned_item_id", Decimal(ownedItemId)}, {"position_id", Decimal(positionId)}, {"color_id", Decimal(colorId)}};
}

}  // namespace

// The animation started here is ended by uiMan's initSceneSetting, once the start reply has been
// read.
void EquipmentController::OnWake() {
  objConnect->ShowDataCheckAnimation(true);
  Run(InitScene());
}

Sequence EquipmentController::InitScene() {
  Send(std::string(Paths::kInit), {}, [this](const WebReply& reply) {
    if (const auto init = ReadExact<Equipment::ResponseInit>(reply)) uiMan->initSceneSetting(init);
  });
  // Nothing above waits; this statement is what makes the function a coroutine, as its return type
  // needs.
  co_return;
}

// Every request goes out through here. The fields are taken by value so that their strings can be
// moved into the form, and both callbacks are registered under this component.
void EquipmentController::Send(std::string path, Fields fields, Handler onReply, std::function<void()> onRefused) {
  WebRequestParameters request(Settings::Instance()->GetURL(path));
  for (auto& [name, value] : fields) request.addRequestParam(std::move(name), std::move(value));
  request.wwwCallBack.Add(this, std::move(onReply));
  // An empty function is not registered, since calling one would throw.
  if (onRefused) request.onRefused.Add(this, std::move(onRefused));
  // Address and form are copied before the request is moved away on the last line; after that its
  // contents can't be relied on.
  lastUrl = request.url;
  lastForm = request.requestForm;
  wrFact->RequestByWebRequestParam(std::move(request));
}

// The reply is the same record as at the start but goes to changeEquipCategory, which leaves the
// loadout and any trial as they are.
void EquipmentController::EquipCategoryChange(std::string categoryType) {
  Send(std::string(Paths::kInit), {{"category_type", std::move(categoryType)}}, [this](const WebReply& reply) {
    if (const auto init = ReadExact<Equipment::ResponseInit>(reply)) uiMan->changeEquipCategory(init);
  });
}

// The handler keeps the three ids because the reply may have to be answered with a removal of the
// same part. A reply that reports FAILURE is handled there and does not run onRefused.
void EquipmentController::TrialEquip(int ownedItemId, int positionId, int colorId, std::function<void()> onRefused) {
  Send(
      std::string(Paths::kTrial), PartFields(ownedItemId, positionId, colorId),
      [this, ownedItemId, positionId, colorId](const WebReply& reply) {
        OnTrialReply(reply, ownedItemId, positionId, colorId);
      },
      std::move(onRefused));
}

// A refused trial, or one that belongs at another position, is rolled back there before anything is shown.
void EquipmentController::OnTrialReply(const WebReply& reply, int ownedItemId, int positionId, int colorId) {
  const auto trial = ReadExact<Equipment::ResponseTrial>(reply);
  if (!trial) return;
  if (trial->result == Equipment::ResponseResult::FAILURE) return RemoveTrial(ownedItemId, positionId, colorId);
  // The server always sends a number; anything else counts as none.
  const int another = TryParseInt(trial->another_position_id).value_or(0);
  // The removal names the other position, not the one asked for: a trial at 3 answered with "4" is
  // removed at 4. A reply of "0" goes on to tryEquip.
  if (another >= 1) return RemoveTrial(ownedItemId, another, colorId);
  uiMan->tryEquip(trial, ownedItemId, positionId, colorId);
}

// Called for a removal asked for directly and by OnTrialReply for a rollback. The reply has the
// same record type as a trial's, and the screen is redrawn from it in both cases.
void EquipmentController::RemoveTrial(int ownedItemId, int positionId, int colorId) {
  Send(std::string(Paths::kRemoveTrial), PartFields(ownedItemId, positionId, colorId), [this](const WebReply& reply) {
    if (const auto trial = ReadExact<Equipment::ResponseTrial>(reply)) uiMan->removeTrial(trial);
  });
}

// The reply is a full state, but resetTrial takes only the look, the loadout and the status from
// it.
void EquipmentController::ResetTrial() {
  Send(std::string(Paths::kReset), {}, [this](const WebReply& reply) {
    if (const auto init = ReadExact<Equipment::ResponseInit>(reply)) uiMan->resetTrial(init);
  });
}

// Unlike a trial's reply, this one carries the loadout and the trial set separately, and the
// screen stores both.
void EquipmentController::RemoveEquip(int ownedItemId, int positionId, int colorId) {
  Send(std::string(Paths::kRemove), PartFields(ownedItemId, positionId, colorId), [this](const WebReply& reply) {
    if (const auto removed = ReadExact<Equipment::ResponseRemove>(reply)) uiMan->removeEquip(removed);
  });
}

// The form is empty, so nothing in the request says which parts to put on; the loadout in the
// reply is what counts as worn afterwards.
void EquipmentController::Equipment() {
  Send(std::string(Paths::kEquip), {}, [this](const WebReply& reply) {
    if (const auto init = ReadExact<Equipment::ResponseInit>(reply)) uiMan->equip(init);
  });
}

void EquipmentController::DetailPopup(int ownedItemId) {
  Send(std::string(Paths::kDetail), {{"owned_item_id", Decimal(ownedItemId)}},
       [this, ownedItemId](const WebReply& reply) {
         const auto detail = ReadLoose<Equipment::ResponseDetail>(reply);
         if (!detail) return;
         // The popup gets the id that was asked for, whatever the reply held in that field.
         detail->owned_item_id = ownedItemId;
         uiMan->showDetailPopup(detail);
       });
}

void EquipmentController::SetEquipmentLock(const Ref<PartSelectButton>& button, int ownedItemId) {
  Send(std::string(Paths::kLock), {{"owned_item_id", Decimal(ownedItemId)}},
       [this, button, ownedItemId](const WebReply& reply) {
         const auto lock = ReadLoose<Equipment::ResponseLock>(reply);
         if (!lock) return;
         uiMan->showItemLockPopup(*lock);
         // Anything but SUCCESS leaves the lock as it was. The call above shows a text only for a
         // FAILURE, so a result that is neither passes silently.
         if (lock->result != Equipment::ResponseResult::SUCCESS) return;
         // The cell may have gone with a rebuilt list; the held items must follow all the same.
         uiMan->ChangedItemLockInfo(ownedItemId, button);
       });
}

void EquipmentController::FavoriteList(int page) {
  Send(std::string(Paths::kFavoriteList), {{"show_page", Decimal(page)}}, [this](const WebReply& reply) {
    if (const auto list = ReadExact<Equipment::ResponseFavoriteList>(reply)) uiMan->showFavoritePopup(*list);
  });
}

// The mark and the name are not part of the request; they travel in the handler to the popup,
// which needs them beside the reply.
void EquipmentController::FavoriteDetail(int favoriteId, bool isGroupBattleFavorite, std::string favoriteName) {
  Send(std::string(Paths::kFavoriteDetail), {{"favorite_id", Decimal(favoriteId)}},
       [this, isGroupBattleFavorite, favoriteName](const WebReply& reply) {
         if (const auto detail = ReadExact<Equipment::ResponseFavoriteDetail>(reply)) {
           uiMan->showFavoriteDetailPopup(*detail, isGroupBattleFavorite, favoriteName);
         }
       });
}

// The reply is a full state, so favoriteAction rebuilds the whole screen from it, as it does after
// FavoriteChange.
void EquipmentController::FavoriteRegist(int favoriteId) {
  Send(std::string(Paths::kFavoriteRegist), {{"favorite_id", Decimal(favoriteId)}}, [this](const WebReply& reply) {
    if (const auto init = ReadExact<Equipment::ResponseInit>(reply)) uiMan->favoriteAction(init);
  });
}

void EquipmentController::FavoriteChange(int favoriteId) {
  Send(std::string(Paths::kFavoriteChange), {{"favorite_id", Decimal(favoriteId)}}, [this](const WebReply& reply) {
    if (const auto init = ReadExact<Equipment::ResponseInit>(reply)) uiMan->favoriteAction(init);
  });
}

void EquipmentController::FavoriteGroupBattle(int favoriteId, bool isGroupBattleFavorite) {
  // The flag is the present state and the request reverses it: a marked favourite sends "delete",
  // an unmarked one "add".
  Send(std::string(Paths::kGroupBattleFavorite),
       {{"favorite_id", Decimal(favoriteId)}, {"update_type", isGroupBattleFavorite ? "delete" : "add"}},
       [this](const WebReply& reply) {
         if (const auto mark = ReadLoose<Equipment::GroupBattleFavorite>(reply)) {
           uiMan->UpdateGroupBattleFavoriteFlag(*mark);
         }
       });
}

void EquipmentController::FavoriteReName(int favoriteId, std::string favoriteName) {
  // The name is copied into the form, not moved, because the handler captures it too: uiMan shows
  // the name that was sent rather than one from the reply.
  Send(std::string(Paths::kFavoriteName), {{"favorite_id", Decimal(favoriteId)}, {"favorite_name", favoriteName}},
       [this, favoriteId, favoriteName](const WebReply& reply) {
         if (const auto renamed = ReadLoose<Equipment::FavoriteName>(reply)) {
           uiMan->UpdateFavoriteName(*renamed, favoriteId, favoriteName);
         }
       });
}
