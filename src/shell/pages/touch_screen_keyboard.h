#pragma once

#include <string>
#include <string_view>

#include "engine/prelude.h"

class Webview;

// Stands in for a phone's keyboard: a sheet with a field of several lines. Dismissing it destroys it unfinished.
class TouchScreenKeyboard : public Component {
 public:
  Ref<InputField> field;
  bool done = false;

  void Confirm();
  void Dismiss() { Object().Destroy(); }

 private:
  void OnStart() override;
};

// Lets the player type a page's chat message on the keyboard, and hands the text back to the page.
class TouchScreenKeyboardController : public Component {
 public:
  static constexpr int chatMessageCharOverflow = 140;  // In UTF-16 units.

  // Reads every \uXXXX as the UTF-16 unit that it names.
  static std::string DecodeEncodedNonAsciiCharacters(std::string_view text);
  // Writes every unit so, which leaves nothing that could end a script's string.
  static std::string GetFullWordEncoded(std::string_view text);
  static std::string GetEscapeSequence(char16_t unit);

  Ref<Webview> _webview;
  Template<TouchScreenKeyboard> keyboardTemplate;

  // Opens a keyboard with the text, in place of any that is open.
  void ReceivedIntent(std::string_view textValue);

 private:
  void OnUpdate() override;

  Ref<TouchScreenKeyboard> keyboard_;
};
