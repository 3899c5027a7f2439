#pragma once

#include <string_view>

#include "foundation/net/web_request_parameters.h"
#include "kits/novel/adv_engine.h"
#include "kits/novel/starters.h"
#include "story/scenario/scenario_replies.h"

class Config;
class WebRequestFactory;

namespace Scenario {
class Manager;
}

// The story player's engine, knowing the game's manager and the player's name.
class ScenarioEngine : public Novik::AdvEngine {
 public:
  Ref<Scenario::Manager> ScenarioManager;

 private:
  Novik::Page PageToShow(Novik::Page written) const override;
  Novik::Page PageToRemember(Novik::Page written) const override;
};

namespace Novik {

// Instead of booting by itself, it has the server name the chapter that the preferences ask for.
class AdvEngineStarter : public EngineStarter {
 public:
  Ref<WebRequestFactory> webRequestFactory;

  void LoadEngine() override;
  void BootFrom(const std::string& dataUrl, int version, const std::string& resourceFolder);
};

}  // namespace Novik

namespace Scenario {

// The two requests around a chapter: which file to play, and where to go when it is over.
class Manager : public Component {
 public:
  static constexpr std::string_view START_SCENARIO_URL = "/api/scenario";
  static constexpr std::string_view END_SCENARIO_URL = "/api/scenario/end";

  int IntScenarioId = 0;
  Ref<Novik::AdvEngine> Engine;
  Ref<Novik::AdvEngineStarter> AdvEngineStarter;
  Ref<WebRequestFactory> ClsWebRequestFacetory;
  Shared<StartScenarioResponse> ClsStartScenarioResponse;
  Shared<EndScenarioResponse> ClsEndScenarioResponse;
  Ref<Config> ClsConfig;  // The older configuration; the requests go where Settings says.

  void StartScenario();
  void EndScenario(int questionId);
  // The id of the first answer that the reader has given, else 0.
  int ChosenQuestionId() const;
  void ShowFailure();

 private:
  void StartScenarioCallBack(const WebReply& reply);
  void EndScenarioCallBack(const WebReply& reply);
};

}  // namespace Scenario
