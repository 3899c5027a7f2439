/*
 * Each late update copies the engine's state onto the screen: the shown page into the message
 * window, the waiting mark, and the list of answers. A click on an answer goes back to the engine
 * as that answer's index. The backlog is filled separately, on demand, from the pages the engine
 * keeps.
 */
#include "kits/novel/ugui_manager.h"

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "kits/novel/adv_engine.h"

namespace Novik {
namespace {

void Empty(SceneObject& list) {
  for (const auto& entry : list.Children()) entry->DestroyNow();
}

}  // namespace

void PageView::Show(const std::string& speakerName, const std::string& words) {
  namePlate->SetActive(!speakerName.empty());
  speaker->SetText(speakerName);
  text->SetText(words);
}

void UguiManager::OnLateUpdate() {
  const auto& page = engine->ShownPage();
  messageWindow->Object().SetActive(page.has_value());
  if (page) messageWindow->Show(page->speaker, page->text);
  nextMark->SetActive(engine->IsWaitingForReader());

  // The hidden list is the sign that no buttons have been built for this question yet. The check
  // must therefore come before SetActive below; the other way round, ShowAnswers would never run.
  if (engine->IsAsking() && !answerList->IsActiveSelf()) ShowAnswers();
  answerList->SetActive(engine->IsAsking());
}

void UguiManager::ShowAnswers() {
  Empty(*answerList);
  for (std::size_t i = 0; i < engine->Answers().size(); ++i) {
    const auto button = answerTemplate.Instantiate(answerList);
    button->label->SetText(engine->Answers()[i].text);
    button->onClick.Add(engine, &AdvEngine::Choose, i);
    button->onClick.Add(answerList, &SceneObject::SetActive, false);
  }
}

void UguiManager::OpenBacklog() {
  engine->config.isAutoPage = false;
  backlog->SetActive(true);
  Empty(*backlogView->content);
  for (const Page& page : engine->Backlog()) {
    backlogEntryTemplate.Instantiate(backlogView->content)->Show(page.speaker, page.text);
  }
  backlogView->SetNormalizedPosition({0, 0});
}

}  // namespace Novik
