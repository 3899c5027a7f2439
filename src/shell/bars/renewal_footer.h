#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/prelude.h"

class HeaderFooterManager;
class Webview;

// The newer footer: the shell's page buttons, with "new" badges on the gacha slot and the clan chat. In a scene
// without pages, a button goes back to "Main" with its page.
class RenewalFooter : public Component {
 public:
  static constexpr int kGachaButton = 3;

  std::vector<Ref<Button>> footer;
  Ref<HeaderFooterManager> _header;
  Ref<Webview> _webview;  // None in a scene without pages.
  Ref<Image> isNewGacha;
  Ref<Image> isNewTeamChat;

  int gachaStatus = 0;
  std::string gachaUrl = "/my/my";

  // From the current record, which must exist.
  void SetFooter();
  void SetGachaInfo(int isGachaOn, std::string url);
  void SetTeamChat(bool isTeamChatNew);

  void LoadMyPage();
  void LoadAvatarPage();
  void LoadGroupBattlePage();
  void LoadGuildPage();
  void LoadGachaSlotPage();
  void LoadStrenghten();
  void LoadMenu();
  void LoadChat();

 private:
  void Open(std::string_view path);
};
