/*
 * Edits UTF-8 text in the one field that `focused` names. Typed text, editing keys and SetText()
 * end in Change(), which stores text and caret, refreshes the label and tells the listeners if the
 * text differs. What the input method is composing stays apart in `composing_`: the label shows it
 * at the caret, but it joins the text only when committed or when the field loses focus. Edits
 * just mark the caret as moved, and OnLateUpdate() places it once the frame's changes are in.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/base/time.h"
#include "engine/render/canvas.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/text/utf16.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using platform::Key;

constexpr float kStrokeWidth = 2;  // Of the caret and the underline.
constexpr double kBlinkSeconds = 1;

Ref<InputField> focused;

bool IsDigit(char32_t character) { return character >= '0' && character <= '9'; }

bool IsLetter(char32_t character) {
  return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

void Cover(SceneObject& object, const Rect& area) {
  object.SetSize(area.Size());
  object.SetLocalPosition(Vec3(area.Min() - object.LocalRect().Min(), 0));
}

// The nearest shift to `shift` that shows `caret` through `window`, and no more blank beside `letters` than at rest.
Vec2 ShiftToShow(Vec2 shift, const Rect& caret, const Rect& letters, const Rect& window) {
  // The stroke's width leaves room for a caret after the last letter. With a window from 0 to 100
  // and letters from 0 to 150, shifts run from -52 to 0, and a caret from 150 to 152 turns a shift
  // of 0 into -52.
  const Vec2 least = glm::min(window.Max() - letters.Max() - Vec2(kStrokeWidth, 0), Vec2(0));
  const Vec2 most = glm::max(window.Min() - letters.Min(), Vec2(0));
  return glm::clamp(glm::min(glm::max(shift, window.Min() - caret.Min()), window.Max() - caret.Max()), least, most);
}

}  // namespace

Ref<InputField> InputField::Focused() { return focused; }

bool InputField::IsFocused() const { return focused.Get() == this; }

void InputField::Focus() {
  if (IsFocused() || !IsUsable()) return;
  // The old field commits its text and tells its listeners before this one takes over.
  if (focused) focused->Unfocus();
  focused = this;
  caretAt_ = text_.size();
  ShowText();
  ShowCaret();
}

void InputField::Unfocus() {
  if (!IsFocused()) return;
  // Cleared first, so that the refresh below hides the caret and a listener that calls Unfocus()
  // again does nothing.
  focused = nullptr;
  Platform().window.SetTextEntry(std::nullopt);
  // Unfinished composing is kept as if committed. It is emptied before the insert, or the label
  // would show it twice.
  Insert(std::exchange(composing_, {}));
  if (label) label->Object().SetAnchoredPosition(Vec2(0));
  // A copy, as a listener may change `text_` while the event is still being told.
  onEndEdit.Invoke(std::string(text_));
}

void InputField::SetText(std::string text) {
  if (text == text_) return;
  text = Admitted(text, {}, {});
  const std::size_t end = text.size();
  Change(std::move(text), end);
}

// What may stand between `before` and `after`.
std::string InputField::Admitted(std::string_view typed, std::string_view before, std::string_view after) const {
  std::string admitted;
  for (std::size_t position = 0; position < typed.size();) {
    const char32_t character = ReadCharacter(typed, position);
    const bool isFirst = before.empty() && admitted.empty();
    // The content kinds below replace this answer, so they refuse a newline even in a multi-line
    // field.
    bool allowed = character == '\n' ? multiLine : character >= ' ';
    if (content == Content::Alphanumeric) allowed = IsDigit(character) || IsLetter(character);
    if (content == Content::Integer) {
      // A minus goes only at the very start, and nothing goes before one: with the caret at the
      // front of "-5", a typed 1 is dropped.
      allowed = (IsDigit(character) || (character == '-' && isFirst)) && !after.starts_with('-');
    }
    if (allowed) AppendUtf8(admitted, character);
  }
  if (characterLimit <= 0) return admitted;
  // With a limit of 10, 4 units before and 3 after leave room for 3. The text may already be over
  // a limit that was set later, hence the 0.
  return CutUtf16(admitted, std::max(0, characterLimit - Utf16Length(before) - Utf16Length(after)));
}

void InputField::Insert(std::string_view typed) {
  const std::string before = text_.substr(0, caretAt_);
  const std::string after = text_.substr(caretAt_);
  const std::string admitted = Admitted(typed, before, after);
  Change(before + admitted + after, caretAt_ + admitted.size());
}

void InputField::Erase(std::size_t from, std::size_t to) { Change(text_.substr(0, from) + text_.substr(to), from); }

void InputField::Change(std::string text, std::size_t caretAt) {
  const bool changed = text != text_;
  text_ = text;
  caretAt_ = caretAt;
  ShowText();
  if (changed) onValueChanged.Invoke(text);
}

void InputField::Type(const platform::TextInput& input) {
  // Set before the insert, whose refresh shows it. That refresh is needed even when nothing is
  // committed.
  composing_ = input.composing;
  Insert(input.committed);
}

// While it composes, the keys are the input method's.
void InputField::Press(Key key) {
  if (!composing_.empty()) return;
  switch (key) {
    case Key::Backspace: return Erase(PreviousCharacter(text_, caretAt_), caretAt_);
    case Key::Delete: return Erase(caretAt_, NextCharacter(text_, caretAt_));
    // Caret moves pass the same text, so the label and caret refresh but no listener is told.
    case Key::Left: return Change(text_, PreviousCharacter(text_, caretAt_));
    case Key::Right: return Change(text_, NextCharacter(text_, caretAt_));
    // Without a newline before the caret rfind() gives npos, and adding 1 wraps it to 0, the start
    // of the text.
    case Key::Home: return Change(text_, std::string_view(text_).substr(0, caretAt_).rfind('\n') + 1);
    case Key::End: return Change(text_, std::min(text_.find('\n', caretAt_), text_.size()));
    case Key::Enter:
      if (multiLine) return Insert("\n");
      onSubmit.Invoke(std::string(text_));
      return Unfocus();
    case Key::Back: return Unfocus();
    default: return;
  }
}

Look InputField::CurrentLook() const { return IsInteractable() ? Look{} : Selectable::CurrentLook(); }

void InputField::OnPointer(PointerAction action, const PointerData& pointer) {
  if (action != PointerAction::Click || !IsUsable()) return;
  // The first tap is for going on at the end; later ones move the caret.
  if (!IsFocused()) return Focus();
  // Not while composing: the label then holds letters that `text_` lacks, so its positions would
  // not fit.
  if (label && composing_.empty()) Change(text_, label->PositionNear(ScreenToLocal(label->Object(), pointer.position)));
}

void InputField::ShowText() {
  for (const auto& text : {label, placeholder}) {
    if (text && multiLine) text->SetStyle(text->Style().Aligned(Align::TopLeft).Overflowing(Overflow::Wrap));
  }
  if (label) label->SetText(std::string(text_).insert(caretAt_, composing_));
  if (placeholder) placeholder->SetEnabled(text_.empty() && composing_.empty());
  if (caret) caret->SetEnabled(IsFocused());
  if (underline) underline->SetEnabled(!composing_.empty());
  caretMoved_ = true;
}

void InputField::ShowCaret() {
  caretMoved_ = false;
  caretMovedAt_ = Time::RealNow();
  if (!label || !caret) return Platform().window.SetTextEntry(ScreenRectOf(Object()));

  Rect stroke = label->CaretAt(caretAt_ + composing_.size());
  stroke.width = kStrokeWidth;
  Cover(caret->Object(), stroke);
  if (underline && !composing_.empty()) {
    const Rect start = label->CaretAt(caretAt_);
    // When the composed text has wrapped, just its last line is underlined, from the left edge of
    // the letters.
    const float left = start.y == stroke.y ? start.x : label->LetterArea().x;
    Cover(underline->Object(), {left, stroke.y, stroke.x - left, kStrokeWidth});
  }
  SceneObject& sheet = label->Object();
  sheet.SetAnchoredPosition(ShiftToShow(sheet.Anchoring().position, stroke, label->LetterArea(), sheet.LocalRect()));
  // Asked after the shift, which moves the caret along with the label.
  Platform().window.SetTextEntry(ScreenRectOf(caret->Object()));
}

void InputField::OnLateUpdate() {
  if (!IsFocused()) return;
  if (!IsUsable()) return Unfocus();
  if (caretMoved_) ShowCaret();
  // Timed from the last move, so the caret shows for half a second after each one before it first
  // blinks off.
  if (caret) caret->opacity = std::fmod(Time::RealNow() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds / 2 ? 1 : 0;
}

}  // namespace engine
