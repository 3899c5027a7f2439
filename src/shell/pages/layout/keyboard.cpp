#include "shell/pages/layout/keyboard.h"

#include "engine/text/utf16.h"
#include "foundation/theme/theme.h"
#include "shell/pages/system_overlay.h"

namespace {

void AddCounter(Ui sheet, const Ref<InputField>& field) {
  const Ref<Text> counter =
      sheet.Text("Counter", theme::kCaption.Aligned(Align::Right)).Size(200, 36).Right(48).Top(40);
  Watch(
      counter, [field] { return Utf16Length(field->GetText()); },
      [counter](int length) {
        counter->SetText(fmt::format("{} / {}", length, TouchScreenKeyboardController::chatMessageCharOverflow));
      });
}

}  // namespace

Ref<TouchScreenKeyboard> BuildKeyboard(SceneObject& parent) {
  const auto modal = theme::Modal(parent, "Keyboard", {738, 470}, "文をしたためる");
  const auto keyboard = modal.root.Add<TouchScreenKeyboard>();
  modal.root.Add<SystemOverlay>()->onBack.Add(keyboard, &TouchScreenKeyboard::Dismiss);

  const Ui sheet = modal.panel.Bottom(8);
  keyboard->field = sheet.InputField("Field", theme::kField).Size(650, 240).Top(80);
  keyboard->field->multiLine = true;
  AddCounter(sheet, keyboard->field);
  sheet.Button("Cancel", "やめる", theme::kSecondary)
      .X(-140)
      .Bottom(44)
      .OnClick(keyboard, &TouchScreenKeyboard::Dismiss);
  sheet.Button("Done", "決定", theme::kPrimary).X(140).Bottom(44).OnClick(keyboard, &TouchScreenKeyboard::Confirm);
  return keyboard;
}
