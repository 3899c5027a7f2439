/*
 * Fills the tabs of a phrase menu and switches between them. `StartUp` first waits for the
 * player's set phrases, then puts together a category for each tab and has `SetChatMessage` make
 * the lines a frame later. Switching makes nothing new: it only shows one panel and hides the
 * others.
 */
#include "realtime/chat/phrase_menu.h"

#include "battle/presentation/menu_manager.h"
#include "engine/ui/button.h"
#include "foundation/config/settings.h"
#include "foundation/config/vexa_settings.h"
#include "foundation/net/auth.h"
#include "foundation/net/error_pop_up_controller.h"
#include "foundation/net/www_utility.h"
#include "foundation/records/json_utility.h"

namespace {

constexpr std::string_view kSetPhrasesPath = "/internal/group-battle/api-get-group-battle-free-messages";
constexpr int kTries = 5;

}  // namespace

PhraseMenu::ChatCategory::ChatCategory(std::string name, bool isPrivate, const std::vector<std::string>& texts,
                                       bool isStamp, bool isStrategy)
    : name(std::move(name)), isPrivate(isPrivate), isStamp(isStamp), isStrategy(isStrategy) {
  for (const std::string& text : texts) ChatMessages.push_back({isPrivate, isStamp, text});
}

Sequence PhraseMenu::StartUp() {
  // The set phrases have to be in before the categories are built, because each category copies
  // its texts.
  co_await GetFreeChatMessages();
  const std::vector<ChatCategory> all{
      {kTabNames[0], isEverydayPrivate_, everydayMassage, false, false},
      {kTabNames[1], true, strategyMessage, false, true},
      {kTabNames[2], true, VexaSettings::Instance()->GetStampNameList(), true, false},
      {kTabNames[3], true, freeInputMessage, false, false},
  };
  // There are never more categories than tabs: with three tabs the set phrases would be left out,
  // instead of asking for a fourth panel.
  chatCategoryList.assign(all.begin(), all.begin() + std::min(all.size(), tabs.size()));
  OnNextFrame(this, [this] { SetChatMessage(); });
  // A click, unlike `ShowTab`, reaches every listener of the button, and `TabButtonCallBack` still
  // ignores it in the tutorial.
  dailyButton->onClick.Invoke();
}

// An unreadable reply ends this sequence alone, so the other tabs are still built.
Sequence PhraseMenu::GetFreeChatMessages() {
  if (IsTutorial) co_await NextFrame();
  WebReply reply;
  co_await WWWUtility::GetWWW(
      Settings::Instance()->GetURL(kSetPhrasesPath), {{"device_id", Auth::Instance()->GetDeviceId()}},
      {{"User-Agent", Auth::Instance()->GetUserAgent()}}, [&reply](const WebReply& last) { reply = last; }, kTries);

  if (!reply.error.empty()) {
    // After an error, as after an empty reply, the start goes on and the last tab simply has no
    // lines.
    MenuManager::Instance()->errorPopUp->Show(reply.error);
  } else if (!reply.body.empty()) {
    const auto phrases = StrictJson::FromJson<FreeChatObject>(reply.body);
    for (const auto& phrase : phrases->freeChat.OrEmpty()) {
      if (phrase) freeInputMessage.push_back(phrase->message);  // A phrase the server left empty is passed over.
    }
  }
}

void PhraseMenu::SetChatMessage() {
  for (std::size_t tab = 0; tab < chatCategoryList.size(); ++tab) {
    const ChatCategory& category = chatCategoryList[tab];
    // Stamps are tested first because their category is private too, and would otherwise get the
    // phrase template.
    const auto& node = category.isStamp ? nodeBaseStamp : category.isPrivate ? privateNodeBase : nodeBase;
    for (const ChatLine& line : category.ChatMessages) node.Instantiate(panelContents.at(tab))->SetData(line);
  }
}

void PhraseMenu::TabButtonCallBack(int selectTab) {
  if (!IsTutorial) ShowTab(selectTab);
}

void PhraseMenu::ShowTab(int selectTab) {
  for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
    const bool isSelected = std::cmp_equal(tab, selectTab);
    // The open tab takes no taps and so shows its disabled sprite, which is why its look is set
    // there.
    tabs[tab]->pressedSprite = tabs[tab]->disabledSprite = isSelected ? onButton : offButton;
    tabs[tab]->SetInteractable(!isSelected);
    panelContents.at(tab)->SetActive(isSelected);
  }
}
