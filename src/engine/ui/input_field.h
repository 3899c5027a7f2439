#pragma once

#include <string>

#include "engine/ui/button.h"

namespace engine {

// Text that the player types, with the input method. A tap gives it the keys; Enter or a tap elsewhere takes them away.
class InputField : public Selectable {
 public:
  enum class Content { Any, Alphanumeric, Integer };

  Event<const std::string&> onValueChanged;  // Also when set from code, if that changes it.
  Event<const std::string&> onEndEdit;
  Event<const std::string&> onSubmit;  // Enter, in a field of one line; before onEndEdit.

  Ref<Text> label;
  Ref<Text> placeholder;
  Content content = Content::Any;
  int characterLimit = 0;  // In UTF-16 units; 0 is none.
  bool multiLine = false;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  bool IsFocused() const;
  void Focus();
  void Unfocus();

  bool Handles(PointerAction action) const override;
  void OnPointer(PointerAction action, const PointerData& pointer) override;

 private:
  std::string text_;
};

}  // namespace engine
