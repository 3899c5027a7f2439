#pragma once

#include <string>

#include "engine/ui/button.h"
#include "platform/window.h"

namespace engine {

// Text that the player types, with the input method. A tap gives it the keys; Enter or a tap elsewhere takes them away.
class InputField : public Selectable {
 public:
  enum class Content { Any, Alphanumeric, Integer };

  Event<const std::string&> onValueChanged;  // Also when set from code, if that changes it.
  Event<const std::string&> onEndEdit;
  Event<const std::string&> onSubmit;  // Enter, in a field of one line; before onEndEdit.

  Ref<Text> label;  // It spans its parent, which clips it, and slides there to keep the caret in sight.
  Ref<Text> placeholder;
  Ref<Image> caret;      // A child of the label.
  Ref<Image> underline;  // Likewise; it marks what the input method is composing.
  Content content = Content::Any;
  int characterLimit = 0;  // In UTF-16 units; 0 is none.
  bool multiLine = false;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  bool IsFocused() const;
  void Focus();
  void Unfocus();

  // The one that has the keys, if any.
  static Ref<InputField> Focused();
  void Type(const platform::TextInput& input);
  void Press(platform::Key key);

  Look CurrentLook() const override;
  void OnPointer(PointerAction action, const PointerData& pointer) override;

 protected:
  void OnEnable() override { ShowText(); }
  void OnDisable() override { Unfocus(); }

 private:
  void OnLateUpdate() override;

  std::string Admitted(std::string_view typed, std::string_view before, std::string_view after) const;
  void Insert(std::string_view typed);
  void Erase(std::size_t from, std::size_t to);
  void Change(std::string text, std::size_t caretAt);
  void ShowText();
  void ShowCaret();

  std::string text_;
  std::string composing_;
  std::size_t caretAt_ = 0;  // In bytes.
  bool caretMoved_ = false;
  double caretMovedAt_ = 0;
};

}  // namespace engine
