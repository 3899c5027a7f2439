/*
 * Sends footer taps to the web view, as a page to load or a script to run, and plays the tap sound
 * with each. The Load methods hold fixed targets, while InitializeButton binds a target chosen by
 * the caller.
 */
#include "shell/bars/footer.h"

#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/bars/chat_area.h"
#include "shell/bars/new_header.h"
#include "shell/pages/webview.h"
#include "sound/shell_sounds.h"

void Footer::LoadMyPage() { ClickedURL("/my/my"); }
void Footer::LoadGroupBattle() { ClickedURL("/group-battle/"); }
void Footer::LoadEquipment() {
  PlaySound();
  _webview->LoadURL("/equipment/equipment");
}
void Footer::LoadItemTune() { ClickedURL("/item-tune"); }
void Footer::LoadShop() { ClickedURL("/shop/shop-home"); }
void Footer::LoadMenu() { ClickedJS("switchMenuDisplay();"); }
// Both heights are measured at the tap, so the script gets the current layout.
void Footer::LoadChat() { ClickedJS(bars::ChatOpenScript(GetFooterHeight(), _header->GetHeaderHeight())); }

void Footer::PlaySound() { _sound->Play(kTapSound); }

float Footer::GetFooterHeight() const {
  // Anchors are fractions of the parent: 0 to 0.1 on a screen of 2000 gives 200. at() throws if
  // there are no buttons.
  const AnchoredRect& anchors = footer.at(0)->image->Object().Anchoring();
  return (anchors.anchorMax.y - anchors.anchorMin.y) * ScreenSize().y;
}

void Footer::ClickedURL(const std::string& url) {
  _webview->LoadURL(url);
  PlaySound();
}

void Footer::ClickedJS(const std::string& javascript) {
  _webview->JavaScript(javascript);
  PlaySound();
}

// With isJS set, url holds a script instead of an address.
void Footer::InitializeButton(int buttonPos, std::string url, bool isJS) {
  footer.at(buttonPos)->onClick.Add(this,
                                    [this, url = std::move(url), isJS] { isJS ? ClickedJS(url) : ClickedURL(url); });
}
