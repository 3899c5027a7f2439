/*
 * Sends the three requests of the generals screen through one private Send and receives their
 * replies in one callback. Each request has at most one extra field, which Send puts in the shared
 * parameters map. A reply that passes the error check goes to the updater's InitScene; a refusal
 * goes to its OnRefused. Both ends clear the map.
 */
#include "shell/generals/stone_api_manager.h"

#include "foundation/net/connection_manager.h"
#include "foundation/net/web_request_factory.h"
#include "foundation/records/general_replies.h"
#include "shell/generals/stone_scene_updater.h"

namespace General {

void StoneApiManager::StartStonesScene() { Send(UrlType::General); }

void StoneApiManager::SendStones(int count) {
  Log::Info("Sending {} stones", count);
  Send(UrlType::GeneralStoneGrantExecute, std::pair(WebParamType::GrantStoneNum, std::to_string(count)));
}

void StoneApiManager::ChangeGeneral(int generalId) {
  Log::Info("Sending {} id", generalId);
  Send(UrlType::GeneralStoneGrantChange, std::pair(WebParamType::GeneralId, std::to_string(generalId)));
}

void StoneApiManager::Send(UrlType type, std::optional<std::pair<WebParamType, std::string>> field) {
  parameters.clear();
  // The field's name on the wire comes from UrlMaster, so callers only pass the enum value.
  if (field) parameters[UrlMaster::Instance()->GetParameterName(field->first)] = field->second;

  WebRequestParameters request(type);
  for (const auto& [name, value] : parameters) request.addRequestParam(name, value);
  request.wwwCallBack.Add(this, &StoneApiManager::ApiCallback);
  request.onRefused.Add(this, &StoneApiManager::OnRefused);
  wrFact->RequestByWebRequestParam(std::move(request));
}

void StoneApiManager::ApiCallback(const WebReply& reply) {
  const auto result = WebRequestFactory::ParseNodeJS<Response::StoneGrant>(reply);
  // The updater sees the reply only when CheckApiError returns true; the clean-up below runs in
  // either case.
  if (WebRequestFactory::CheckApiError(*result)) clsSceneUpdater->InitScene(result);
  wrFact->connMan->currentRequestExists = false;
  parameters.clear();
}

void StoneApiManager::OnRefused() {
  parameters.clear();
  clsSceneUpdater->OnRefused();
}

}  // namespace General
