#pragma once

#include <string>
#include <vector>

#include "engine/prelude.h"

class NewHeader;
class SoundSE;
class Webview;

// The older footer: buttons that open the shell's pages, toggle the page's menu or open its chat, each with a tap.
class Footer : public Component {
 public:
  static constexpr std::string_view kTapSound = "se_01_tap_simple_v2";

  std::vector<Ref<Button>> footer;  // The image of the first spans the footer's height.
  Ref<NewHeader> _header;
  Ref<Webview> _webview;
  Ref<SoundSE> _sound;

  void LoadMyPage();
  void LoadGroupBattle();
  void LoadEquipment();
  void LoadItemTune();
  void LoadShop();
  void LoadMenu();
  void LoadChat();

  void PlaySound();
  // Of the first button's image, shown or not.
  float GetFooterHeight() const;
  void ClickedURL(const std::string& url);
  void ClickedJS(const std::string& javascript);
  void InitializeButton(int buttonPos, std::string url, bool isJS);
};
