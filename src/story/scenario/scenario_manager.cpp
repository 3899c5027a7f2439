/*
 * Carries a chapter from the server to the reader and its outcome back. `LoadEngine` fills the
 * manager and sends the request; the reply supplies the player's name, the start label and the
 * data to boot from. At the end the chosen answer is sent, and that reply decides which scene or
 * shell page comes next. The engine also puts the player's name into each page it shows or
 * remembers.
 */
#include "story/scenario/scenario_manager.h"

#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"
#include "foundation/config/settings.h"
#include "foundation/core/fade_manager.h"
#include "foundation/core/preference_keys.h"
#include "foundation/core/shell_link.h"
#include "foundation/net/error_pop_up_controller.h"
#include "foundation/net/web_request_factory.h"
#include "platform/preferences.h"

namespace {

constexpr std::string_view kPlayerNameKey = "playerName";
constexpr std::string_view kHeroMarker = "主人公の名前";
constexpr std::string_view kNameTag = "<param=player_name>";
// The highest flag number that `ChosenQuestionId` looks at.
constexpr int kMostAnswers = 3;

std::string WithPlayerName(const std::string& text, std::string_view marker) {
  // Read from the preferences at each call, so a name stored by the chapter's reply takes effect
  // without further wiring.
  return Replace(text, marker, Prefs().GetString(kPlayerNameKey));
}

}  // namespace

Novik::Page ScenarioEngine::PageToShow(Novik::Page written) const {
  return {WithPlayerName(written.speaker, kHeroMarker), WithPlayerName(written.text, kNameTag)};
}

Novik::Page ScenarioEngine::PageToRemember(Novik::Page written) const {
  // Replaces the plain marker in the text first, and `PageToShow` then handles the tag and the
  // speaker. A remembered text thus has both forms replaced.
  return PageToShow({written.speaker, WithPlayerName(written.text, kHeroMarker)});
}

void Novik::AdvEngineStarter::LoadEngine() {
  // The cast is to a reference, so any other kind of engine throws `std::bad_cast`.
  const auto manager = dynamic_cast<ScenarioEngine&>(Engine()).ScenarioManager;
  // The request and its callback use these fields, so all of them must be set before
  // `StartScenario`.
  manager->IntScenarioId = Prefs().GetInt(prefs::kScenarioId);
  manager->AdvEngineStarter = this;
  manager->ClsWebRequestFacetory = webRequestFactory;
  manager->StartScenario();
  if (isAutomaticPlay) StartEngine();
}

void Novik::AdvEngineStarter::BootFrom(const std::string& dataUrl, int version, const std::string& resourceFolder) {
  Engine().files.LoadInitFileList(version);
  Engine().Boot(dataUrl, resourceFolder);
}

namespace Scenario {

void Manager::StartScenario() {
  // Any reply that names an unread chapter opens it at once, even while the title is still black; without this the
  // chapter, or the message that it cannot be had, would stay behind the curtain.
  Norvet::Common::FadeManager::Instance()->Lift();
  WebRequestParameters request(Settings::Instance()->GetURL(START_SCENARIO_URL));
  request.addRequestParam("scenario_id", std::to_string(IntScenarioId));
  // Must be added before the request is moved away below.
  request.wwwCallBack.Add(this, &Manager::StartScenarioCallBack);
  ClsWebRequestFacetory->RequestByWebRequestParam(std::move(request));
}

void Manager::StartScenarioCallBack(const WebReply& reply) {
  // Kept in the member because the skip question reads the title from it later, and
  // `ChosenQuestionId` the questions.
  const auto start = ClsStartScenarioResponse = WebRequestFactory::TryParse<StartScenarioResponse>(reply);
  if (!start || !start->scenario) return ShowFailure();
  // Stored before the boot, so that the first page can already use it. A reply without a player
  // leaves the earlier name in place.
  if (start->common->player) Prefs().SetString(kPlayerNameKey, start->common->player->player_name);
  const Scenario& chapter = *start->scenario;
  Engine->StartScenarioLabel = chapter.label_name;
  AdvEngineStarter->BootFrom(chapter.scenario_data, chapter.scenario_version, start->scenario_resource_dir);
}

// Finds the first answer flag that is set and returns its question's id, or 0 if there are no
// questions, no flag or no match. Flags count from 1 and the list from 0: `flag_sel_2` picks
// `questions[1]`.
int Manager::ChosenQuestionId() const {
  const auto& questions = ClsStartScenarioResponse->scenario_question;
  if (!questions) return 0;
  for (int answer = 1; answer <= kMostAnswers; ++answer) {
    if (!Engine->IsParameterTrue(fmt::format("flag_sel_{}", answer))) continue;
    // With two questions and `flag_sel_3` set, 3 exceeds 2, so a warning is logged and the result
    // is 0.
    if (answer <= questions.Length() && questions[answer - 1]) return questions[answer - 1]->question_id;
    Log::Warning("Chapter {} has no question for answer {}", IntScenarioId, answer);
    break;
  }
  return 0;
}

void Manager::EndScenario(int questionId) {
  WebRequestParameters request(Settings::Instance()->GetURL(END_SCENARIO_URL));
  request.addRequestParam("question_id", std::to_string(questionId));
  request.addRequestParam("scenario_id", std::to_string(IntScenarioId));
  request.wwwCallBack.Add(this, &Manager::EndScenarioCallBack);
  ClsWebRequestFacetory->RequestByWebRequestParam(std::move(request));
}

void Manager::EndScenarioCallBack(const WebReply& reply) {
  const auto end = ClsEndScenarioResponse = WebRequestFactory::TryParse<EndScenarioResponse>(reply);
  // A scene's name is checked before loading, so an unknown one shows the message instead. A shell
  // page's name is passed on unchecked.
  if (!end || (end->is_scene && !Scenes().Has(end->page_move_name))) return ShowFailure();
  if (end->is_scene) {
    Scenes().Load(end->page_move_name);
  } else {
    ShellLink::ReturnToMain(end->page_move_name);
  }
}

// Needs `ClsWebRequestFacetory`, so it must not be called before `LoadEngine` has set it.
void Manager::ShowFailure() { ClsWebRequestFacetory->errorPopUp->Show("物語を読み込めませんでした。"); }

}  // namespace Scenario
