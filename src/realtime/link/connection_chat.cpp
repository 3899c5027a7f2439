/*
 * Joins the chat room, sends the player's lines and shows those that come in. When the socket
 * opens, ChatOpen asks for the room named by Player::RoomHashKey; SendChatMessage sends nothing
 * until both chat_init and isChatOpen are set. An incoming line goes from OnChat through
 * DisplayChat to the matching menu or to the battle, as the flag in the line says. On either path
 * IsHeard decides first whether this player gets to see it.
 */
#include <nlohmann/json.hpp>

#include "battle/presentation/chat_text.h"
#include "battle/presentation/header_presenter.h"
#include "battle/presentation/menu_manager.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "foundation/config/settings.h"
#include "realtime/chat/chat_button.h"
#include "realtime/link/catch_all.h"
#include "realtime/link/connection.h"
#include "realtime/link/socket_component.h"
#include "realtime/matching/matching_menu_presenter.h"

namespace {

// After a line sent at 10.0, further lines are dropped until the clock reaches 11.0.
constexpr double kSecondsBetweenLines = 1;
constexpr auto kWarning = Log::Level::Warning;

// The other team's own lines are never shown, and its lines to everybody only while chat is not muted.
bool IsHeard(int groupId, bool isFromAlly) {
  // An ally's line passes whatever its group and even while chat is muted.
  return isFromAlly || (groupId == kWorldChat && !ChatMuteController::isMute());
}

}  // namespace

void Connection::ListenToChat() {
  Listen(*chat_socket, "open", &Connection::ChatOpen, {"[Chat] ChatOpen Event Exception: ", kWarning, " Stacktrace:"});
  chat_socket->client.On("error", Guarded(this, [this](const SocketEvent&) { ChatError(); }));
  Listen(*chat_socket, "close", &Connection::ChatClose, {"[Chat] ChatClose Event Exception: ", kWarning, " "});
  chat_socket->client.On("join", Guarded(this, [this](const SocketEvent&) { JoinChatRoom(); }));
  Listen(*chat_socket, "sendMessage", &Connection::OnChat, {"[Chat] OnChat Event Exception: ", kWarning});
}

void Connection::ConnectChat() { chat_socket->client.Connect(Settings::Instance()->GetChatSocketAddress()); }

void Connection::ChatOpen(const SocketEvent&) {
  chat_init = true;
  RequestJoinChatRoom();
}

void Connection::ChatClose(const SocketEvent&) {
  Log::Info("Chat Close");
  chat_init = false;
}

void Connection::RequestJoinChatRoom() {
  if (isChatJoin) return;
  CatchAll({"[Chat] RequestJoinChatRoom Event Exception: ", kWarning}, [this] {
    room_id = Player::RoomHashKey();
    // Keeps what Emit returns, so a join it reports as unsent can be asked for again by the next
    // call.
    isChatJoin = chat_socket->client.Emit("join", {{"roomId", room_id}});
  });
}

void Connection::SendChatMessage(const std::string& text, bool isPrivate) {
  if (!chat_init) return;
  // Until the room is open, a line only prompts a join request; its text is dropped, not queued.
  if (!isChatOpen) return RequestJoinChatRoom();
  if (!Time::HasReached(Time::Now(), lastChatMessage + kSecondsBetweenLines)) return;
  // Noted before the send, so a send that throws uses up the second as well.
  lastChatMessage = Time::Now();
  CatchAll({"[Chat] SendChatMessage Event Exception: ", kWarning}, [&] {
    // For a private line roomId and groupId are both the team number, say 2 and 2; for a public
    // one roomId is the room's hash and groupId is kWorldChat.
    const int team = Player::WarTeamId();
    chat_socket->client.Emit("sendMessage", {{"playerId", Player::PlayerId()},
                                             {"message", text},
                                             {"free", isMatching},
                                             {"roomId", isPrivate ? Json(team) : Json(room_id)},
                                             {"groupId", isPrivate ? team : kWorldChat}});
  });
}

void Connection::OnChat(const SocketEvent& event) {
  const auto line = JsonUtility::ParseNodeJS<NetworkDataOld::ChatSendMessage>(event.data);
  if (!line->message.empty()) DisplayChat(line->playerId, line->message, line->free, line->groupId);
}

void Connection::DisplayChat(int playerId, const std::string& message, bool sentWhileMatching, int groupId) {
  Log::Info("Chat {} group {}", playerId, groupId);
  try {
    // The flag is the sender's isMatching at the time of sending, not this client's own state.
    if (sentWhileMatching) {
      ShowChatOnMatching(playerId, message, groupId);
    } else {
      ShowChatInGame(playerId, message, groupId);
    }
  } catch (const std::exception& error) {
    Log::Warning("[Chat] Failed on Display Chat in Connection. Exception: {}", error.what());
  }
}

void Connection::ShowChatOnMatching(int playerId, const std::string& message, int groupId) {
  const Ref<MatchingMenuPresenter> room = manager->MatchingMenu;
  // A line from the matching room can arrive when the menu no longer exists; it is then dropped.
  if (room && IsHeard(groupId, room->IsSameGroup(Player::PlayerId(), playerId))) {
    room->SendChat(playerId, message, groupId);
  }
}

void Connection::ShowChatInGame(int playerId, const std::string& message, int groupId) {
  if (!IsHeard(groupId, playerController->IsSameGroup(Player::PlayerId(), playerId))) return;
  PlayerModel& sender = *playerController->Players.at(playerId);
  // A dead sender's line goes to the header, with the sender's id, instead of to the sender's
  // model.
  if (sender.IsDead) {
    manager->HeaderMenu->SetChatMessage(message, playerId, groupId);
  } else {
    sender.ShowChat(message, groupId);
  }
}
