/*
 * Starts with both slots and the close button switched off and the chat covered, then lets the
 * script open or close the parts one by one. Nothing here switches the user's slot or the chat
 * tabs on again.
 */
#include "story/tutorial/matching_blocker.h"

#include "engine/ui/button.h"

void MatchingBlocker::OnStart() {
  player->SetEnabled(false);
  kurovane->SetEnabled(false);
  popUpCloseButton->SetEnabled(false);
  chatBlocker->SetActive(true);
}

void MatchingBlocker::BlockChatTabs() {
  for (const auto& tab : chatTabs) tab->SetEnabled(false);
}

void MatchingBlocker::BlockChat() { chatBlocker->SetActive(true); }
void MatchingBlocker::UnblockChat() { chatBlocker->SetActive(false); }
void MatchingBlocker::BlockClosePopUp() { popUpCloseButton->SetEnabled(false); }
void MatchingBlocker::UnblockClosePopUp() { popUpCloseButton->SetEnabled(true); }
void MatchingBlocker::BlockKurovane() { kurovane->SetEnabled(false); }
void MatchingBlocker::UnblockKurovane() { kurovane->SetEnabled(true); }
