/*
 * Passes a chat message from a page to a keyboard sheet and back. ReceivedIntent decodes the
 * page's text and opens the sheet with it; OnUpdate then watches the sheet, and once Confirm has
 * set `done` it closes the sheet and calls the page's script with the text written as escapes. The
 * conversions work on UTF-16 units, the same units in which the length limit counts.
 */
#include "shell/pages/touch_screen_keyboard.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "engine/net/url.h"
#include "engine/text/utf16.h"
#include "engine/ui/input_field.h"
#include "shell/pages/webview.h"

namespace {

constexpr std::u16string_view kEscapeMark = u"\\u";
constexpr std::size_t kEscapeDigits = 4;
constexpr std::size_t kEscapeLength = kEscapeMark.size() + kEscapeDigits;

// The unit named by the escape at the start of `units`, if there is one.
std::optional<char16_t> EscapedUnit(std::u16string_view units) {
  // An escape takes six units, two for the mark and four for the digits. A shorter tail is
  // ordinary text.
  if (units.size() < kEscapeLength || !units.starts_with(kEscapeMark)) return std::nullopt;
  const std::string digits = ToUtf8(units.substr(kEscapeMark.size(), kEscapeDigits));
  const char* const end = digits.data() + digits.size();
  std::uint16_t unit = 0;
  if (std::from_chars(digits.data(), end, unit, 16).ptr != end) return std::nullopt;
  return unit;
}

}  // namespace

void TouchScreenKeyboard::OnStart() { field->Focus(); }

void TouchScreenKeyboard::Confirm() {
  field->Unfocus();  // Commits what the input method is still composing.
  done = true;
}

std::string TouchScreenKeyboardController::DecodeEncodedNonAsciiCharacters(std::string_view text) {
  const std::u16string units = ToUtf16(text);
  std::u16string decoded;
  for (std::u16string_view rest = units; !rest.empty();) {
    const auto escaped = EscapedUnit(rest);
    decoded += escaped.value_or(rest.front());
    rest.remove_prefix(escaped ? kEscapeLength : 1);
  }
  return ToUtf8(decoded);
}

std::string TouchScreenKeyboardController::GetFullWordEncoded(std::string_view text) {
  std::string encoded;
  for (const char16_t unit : ToUtf16(text)) encoded += GetEscapeSequence(unit);
  return encoded;
}

std::string TouchScreenKeyboardController::GetEscapeSequence(char16_t unit) {
  return fmt::format("\\u{:04X}", static_cast<unsigned>(unit));
}

void TouchScreenKeyboardController::ReceivedIntent(std::string_view textValue) {
  // Pages encode the text twice.
  const std::string text = DecodeEncodedNonAsciiCharacters(UrlDecode(textValue));
  Log::Info(text);
  if (keyboard_) keyboard_->Dismiss();
  keyboard_ = keyboardTemplate.Instantiate(Object());
  keyboard_->field->SetText(text);
}

void TouchScreenKeyboardController::OnUpdate() {
  if (!keyboard_) return;
  // Applied on each update while the sheet is open, the confirming one included, so the text sent
  // is the cut one.
  const std::string text = CutUtf16(keyboard_->field->GetText(), chatMessageCharOverflow);
  keyboard_->field->SetText(text);
  if (!keyboard_->done) return;
  // Emptying the reference makes the next update return at once, so the text is sent a single
  // time.
  std::exchange(keyboard_, nullptr)->Dismiss();
  if (_webview) _webview->JavaScript(fmt::format("chatDeviceAction(\"{}\");", GetFullWordEncoded(text)));
}
