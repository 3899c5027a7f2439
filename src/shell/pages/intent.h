#pragma once

#include <string>
#include <string_view>

#include "engine/prelude.h"
#include "foundation/records/json_utility.h"
#include "shell/pages/page_command.h"

class HeaderFooterManager;
class Purchase;
class SoundBGM;
class TouchScreenKeyboardController;
class Webview;

// Carries out what the pages ask of the game. docs/shell.md lists the commands.
class Intent : public Component {
 public:
  static PageArguments ParseArgs(const std::string& argumentText, const std::string& name) {
    return PageCommand{name, argumentText}.Arguments();
  }
  template <class T>
  static Shared<T> ParseNodeJS(const Json& object) {
    return JsonUtility::ParseNodeJS<T>(object);
  }

  Ref<HeaderFooterManager> headMan;
  Ref<SoundBGM> _bgm;
  Ref<Purchase> _purchase;
  Ref<Webview> _webview;
  Ref<TouchScreenKeyboardController> _keyboard;

  // An unknown name, or a missing required argument, does nothing.
  void Command(const std::string& name, const std::string& argumentText);
  // Enters the test room of the settings.
  void TestCommand();

 private:
  void OnStart() override;
};
