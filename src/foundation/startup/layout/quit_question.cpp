/*
 * Builds a modal that can hide itself but do nothing else: the refusing button is bound here, the
 * agreeing one goes back unbound.
 */
#include "foundation/startup/layout/quit_question.h"

#include "foundation/theme/theme.h"

namespace {

constexpr Vec2 kPanelSize{660, 400};
constexpr float kButtonInset = 64;
constexpr float kButtonsFromBottom = 48;

}  // namespace

QuitQuestion BuildQuitQuestion(SceneObject& parent) {
  const auto modal = theme::Modal(parent, "Quit", kPanelSize, "終了の確認", theme::order::kError + 1);
  const Ref<SceneObject> root = modal.root.Hidden();
  modal.panel.Text("Message", theme::kBody, "ゲームを終了しますか？").Size(580, 180).Top(66);
  // Bound to the root with false, so one tap hides the whole modal without any help from the
  // asker.
  const Ref<Button> no = modal.panel.Button("No", "いいえ", theme::kSecondary)
                             .Left(kButtonInset)
                             .Bottom(kButtonsFromBottom)
                             .OnClick(root, &SceneObject::SetActive, false);
  const Ref<Button> yes =
      modal.panel.Button("Yes", "はい", theme::kPrimary).Right(kButtonInset).Bottom(kButtonsFromBottom);
  return {root, yes, no};
}
