/*
 * Turns the reader's taps into flags on the engine's config and closes the view when the chapter
 * ends. The handlers do not turn pages themselves; `ScenarioMainGame::OnUpdate` polls the engine
 * for the result. It then either opens the gallery or has the manager report the end.
 */
#include "story/scenario/reader_controls.h"

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "kits/novel/ugui_manager.h"
#include "story/scenario/scenario_manager.h"

void SkipText::OnStart() {
  const auto& start = engine->ScenarioManager->ClsStartScenarioResponse;
  // Without a chapter the title stays empty and the question is still shown.
  const std::string title = start && start->scenario ? start->scenario->title : "";
  Object().Get<Text>()->SetText(title + "\nをスキップしますか？");
}

void PopupSkip::Show() {
  view->SetActive(true);
  Object().SetActive(true);
}

void PopupSkip::OnTapOk() {
  engine->config.isSkip = true;
  engine->config.isSkipUnread = true;
}

void AutoWindow::changeAutoWindow() { Object().SetActive(uguiManager->engine->config.isAutoPage); }

void AutoWindow::Blink() {
  // The opacity climbs from 0 to 1, then the finished tween starts the next, which drops it back
  // to 0.
  Tween::Value(this, 0, 1, [this](float alpha) { textObject->opacity = alpha; }).Then(this, [this] { Blink(); });
}

void MenuButton::ChangeMenuBtn() { uguiManager->ShowMenuButton(!uguiManager->IsShowingMenuButton()); }

void ScenarioStartChapter::OpenChapter() { title->StartChapter(chapterUrl, startLabel); }

void ScenarioMainGame::OnTapSkip() {
  // Stops automatic paging while the question is open, and closes the menu strip as well.
  OnTapAuto(false);
  popupSkip->Show();
}

void ScenarioMainGame::OnTapAuto(bool on) {
  engine->config.isAutoPage = on;
  uguiManager->ShowMenuButton(false);
}

void ScenarioMainGame::OnUpdate() {
  loadingIndicator->SetActive(engine->IsBootPending());
  if (!engine->IsEndScenario()) return;
  Close();
  if (engine->isGalleryMode) {
    galleryView->SetActive(true);
  } else {
    engine->ScenarioManager->EndScenario(engine->ScenarioManager->ChosenQuestionId());
  }
}

void ScenarioMainGame::Close() {
  // Otherwise the next chapter would begin in skip mode.
  engine->config.isSkip = false;
  Object().SetActive(false);
}
