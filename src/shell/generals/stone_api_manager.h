#pragma once

#include <map>
#include <string>

#include "engine/prelude.h"
#include "foundation/config/url_master.h"
#include "foundation/net/web_request_parameters.h"

class WebRequestFactory;

namespace General {

class StoneSceneUpdater;

// Builds and sends the generals screen's three requests, and hands each reply to the screen.
class StoneApiManager : public Component {
 public:
  Ref<WebRequestFactory> wrFact;
  Ref<StoneSceneUpdater> clsSceneUpdater;
  // The extra fields of the request being built, one value per name.
  std::map<std::string, std::string> parameters;

  void StartStonesScene();
  void SendStones(int count);
  void ChangeGeneral(int generalId);

  void ApiCallback(const WebReply& reply);

 private:
  // Each request starts from no extra fields, so that one refused cannot leave its field in the next.
  void Send(UrlType type, std::optional<std::pair<WebParamType, std::string>> field = std::nullopt);
  void OnRefused();
};

}  // namespace General
