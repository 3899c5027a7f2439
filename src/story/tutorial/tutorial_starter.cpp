/*
 * Stands in for the battle server: it turns one reply into stored state and builds the JSON
 * messages of the matching room and the battle. Init comes first, and it replaces the shared state
 * only when the whole reply has been accepted. The accessors and StartMatchmakingInfo read that
 * state, while the sync and move messages are made from their arguments and the constants alone.
 */
#include "story/tutorial/tutorial_starter.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/run_state.h"
#include "engine/prelude.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "foundation/records/json_utility.h"
#include "foundation/records/master.h"

namespace {

using engine::Json;

constexpr const char* kDefaultName = "YOU";
constexpr int kDefaultLevel = 1;
constexpr int kMapId = 1;
constexpr const char* kGuideName = "クロヴァネ";
constexpr const char* kGroupNames[] = {"西軍", "東軍"};
constexpr int kGroupMaxHp = 100;
constexpr const char* kMoveTurn = "M";
constexpr int kMoveTurnNumber = 1;

// Where the first move leads, and where the guide answers it from.
constexpr int kFirstMoveX = 7;
constexpr int kGuideStart = 9;
constexpr int kGuideAfterFirstMove = 8;

// What one reply yields. The player message is derived from the other fields, so a change to them
// does not reach it until it is built again.
struct State {
  Json apiResult;
  Json initTutorialPlayers;
  std::string username = kDefaultName;
  int level = kDefaultLevel;
  std::string avatarURL, thumURL, cardURL, avatarFreeURL;
  Json moveablePositions = Json::array();  // The guide's offsets.
  Json jobCode, jobName;
  Shared<Master::Map> map;
};
RunState<State> state;

Json Envelope() { return {{"status", true}, {"error", 0}, {"message", ""}}; }

Json Offset(int x, int y) { return {{"x", x}, {"y", y}}; }

// Every cell within `reach` steps, nearest columns first, as the server orders them.
Json OffsetsWithin(int reach) {
  Json offsets = Json::array();
  for (int x = -reach; x <= reach; ++x) {
    for (int y = -reach; y <= reach; ++y) {
      const int steps = std::abs(x) + std::abs(y);
      // Steps are counted along rows and columns, without the cell itself. Reach 2 gives 12
      // offsets, starting with (-2, 0) and (-1, -1); reach 3 gives 24.
      if (steps >= 1 && steps <= reach) offsets.push_back(Offset(x, y));
    }
  }
  return offsets;
}

// A missing key, a null or another non-text value gives the fallback; an empty text is kept as it
// is.
std::string TextOr(const Json& reply, const char* key, std::string_view fallback = "") {
  const auto found = reply.find(key);
  return found != reply.end() && found->is_string() ? found->get<std::string>() : std::string(fallback);
}

// Takes a number or a text holding one and rounds it up, so both 4.2 and "4.2" give 5. Anything
// else gives level 1.
int LevelOf(const Json& reply) {
  const auto found = reply.find("level");
  if (found == reply.end()) return kDefaultLevel;
  if (found->is_number()) return static_cast<int>(std::ceil(found->get<double>()));
  if (found->is_string()) {
    if (const auto number = engine::TryParseDouble(found->get<std::string>()))
      return static_cast<int>(std::ceil(*number));
  }
  return kDefaultLevel;
}

// The server writes its offsets as a text of an array, with its own key names. Anything else gives no offsets.
Json GuideOffsetsOf(const Json& reply) {
  const auto found = reply.find("moveablePositions");
  if (found == reply.end()) return Json::array();
  // Parsing without exceptions turns malformed text into a discarded value, which is no array and
  // so leaves by the next check.
  Json offsets = found->is_string() ? Json::parse(found->get<std::string>(), nullptr, false) : *found;
  if (!offsets.is_array()) return Json::array();
  Json renamed = Json::array();
  for (const Json& offset : offsets) {
    if (!offset.is_object()) continue;
    Json entry = Json::object();
    for (const auto& [key, value] : offset.items()) {
      // {"x_coordinate": 1, "y_coordinate": -2} becomes {"x": 1, "y": -2}; other keys pass through
      // unchanged.
      entry[key == "x_coordinate" ? "x" : key == "y_coordinate" ? "y" : key] = value;
    }
    renamed.push_back(std::move(entry));
  }
  return renamed;
}

// The keys that both participants' entries share, in the order of the wire.
Json Participant(int id, int groupId, const std::string& name, int x, int y, int level) {
  return {{"id", id}, {"groupId", groupId}, {"groupOrder", 1}, {"name", name}, {"x", x}, {"y", y}, {"level", level}};
}

// The user stands at (5, 5), may move up to 3 steps and attack up to 2. Job, name and level come
// from the reply, the fighting values are fixed, and the avatar is the reply's second one.
Json UserEntry(const State& s) {
  Json user = Participant(TutorialStarter::kPlayerId, TutorialStarter::kPlayerGroupId, s.username, 5, 5, s.level);
  user.update(Json{{"attack", 1671}, {"defense", 983}, {"speed", 502}, {"jobId", 1}});
  user["jobCode"] = s.jobCode;
  user["jobName"] = s.jobName;
  user.update(Json{{"isFloatable", false}, {"maxHp", 645}, {"maxEmotion", 192}});
  user["movablePositions"] = OffsetsWithin(3);
  user["attackablePositions"] = OffsetsWithin(2);
  user["avatarUrl"] = s.avatarFreeURL;
  user["thumUrl"] = s.thumURL;
  user["cardUrl"] = s.cardURL;
  user.update(Json{{"isAI", true}, {"skillWeaponId", 1002}, {"skillCardId", 1002}, {"skillCardLevel", 1}});
  user["isReady"] = false;
  return user;
}

// The guide moves and attacks by the same offsets, those of the reply, so a reply without them
// leaves both lists empty. It uses the reply's first avatar and shares the thumbnail and card with
// the user.
Json GuideEntry(const State& s) {
  Json guide = Participant(TutorialStarter::kGuideId, TutorialStarter::kGuideGroupId, kGuideName, kGuideStart, 5, 100);
  guide.update(Json{{"attack", 100}, {"defense", 100}, {"speed", 100}, {"jobId", 5}, {"jobCode", "sniper"}});
  guide.update(Json{{"jobName", "狙撃手"}, {"isFloatable", false}, {"maxHp", 100}, {"maxEmotion", 100}});
  guide["movablePositions"] = s.moveablePositions;
  guide["attackablePositions"] = s.moveablePositions;
  guide["avatarUrl"] = s.avatarURL;
  guide["thumUrl"] = s.thumURL;
  guide["cardUrl"] = s.cardURL;
  guide.update(Json{{"isAI", false}, {"skillWeaponId", 1002}, {"skillCardId", 16}, {"skillCardLevel", 1}});
  guide["isReady"] = false;
  return guide;
}

// Group ids start at 1 and the names at index 0, hence the shift by one. The loop's end must match
// the number of names.
Json Groups(int maxHp) {
  Json groups = Json::array();
  for (int group = 1; group <= 2; ++group) {
    groups.push_back({{"groupId", group}, {"name", kGroupNames[group - 1]}, {"maxHp", maxHp}});
  }
  return groups;
}

Json EndMatchmaking(const State& s) {
  Json message = Envelope();
  message["mapId"] = kMapId;
  // The user goes first: the controller keeps its players in that order.
  message["initPlayers"] = Json::array({UserEntry(s), GuideEntry(s)});
  message["initGroups"] = Groups(kGroupMaxHp);
  return message;
}

Json Mover(int id, int hp, std::optional<int> ep, int x, int y, int beforeX, int beforeY) {
  Json mover = {{"id", id}, {"hp", hp}};
  // Without a value the key is left out altogether, not written as null.
  if (ep) mover["ep"] = *ep;
  mover.update(Json{{"changedHp", 0}, {"x", x}, {"y", y}, {"bump", false}, {"passives", Json::array()}});
  mover.update(Json{{"beforeX", beforeX}, {"beforeY", beforeY}});
  return mover;
}

}  // namespace

bool TutorialStarter::Init(std::string_view replyText) {
  Log::Info("{}", replyText);
  // Malformed text does not throw here; it gives a discarded value, which the object check below
  // turns away along with arrays and plain values.
  const Json reply = Json::parse(replyText, nullptr, false);
  if (!reply.is_object()) return Log::Warning("The tutorial reply is no JSON object"), false;
  // Checked up front because the at() calls further down would throw on a missing key. Only
  // presence matters, so a null job passes.
  if (!reply.contains("job_code") || !reply.contains("job_name")) {
    return Log::Warning("The tutorial reply names no job"), false;
  }
  // Filled on the side, so a reply refused halfway, for instance over its map, leaves the earlier
  // state untouched.
  State read;
  read.apiResult = reply;
  read.username = TextOr(reply, "name", kDefaultName);
  read.avatarURL = TextOr(reply, "avatar1_url");
  read.thumURL = TextOr(reply, "thum1_url");
  read.cardURL = TextOr(reply, "card_url");
  read.avatarFreeURL = engine::Replace(TextOr(reply, "avatar2_url"), "\\", "");
  if (const auto found = reply.find("map"); found != reply.end()) {
    read.map = JsonUtility::ParseNodeJS<Master::Map>(*found);
    // A map that is there but unreadable fails the whole reply; the built-in map is used only when
    // the key is absent.
    if (!read.map) return Log::Warning("The tutorial reply's map cannot be read"), false;
  } else {
    read.map = Master::Map::GetTutorialMap();
  }
  read.level = LevelOf(reply);
  read.moveablePositions = GuideOffsetsOf(reply);
  read.jobCode = reply.at("job_code");
  read.jobName = reply.at("job_name");
  // Has to come after all the fields above, since the message copies the name, level, URLs, job
  // and offsets as they are now.
  read.initTutorialPlayers = EndMatchmaking(read);
  *state = std::move(read);
  return true;
}

// These references lead into the shared state, so a later successful Init changes what a holder
// sees. Copy the value to keep it.
const Json& TutorialStarter::apiResult() { return state->apiResult; }
const Json& TutorialStarter::initTutorialPlayers() { return state->initTutorialPlayers; }
const std::string& TutorialStarter::username() { return state->username; }
int TutorialStarter::level() { return state->level; }
const std::string& TutorialStarter::avatarURL() { return state->avatarURL; }
const std::string& TutorialStarter::thumURL() { return state->thumURL; }
const std::string& TutorialStarter::cardURL() { return state->cardURL; }
const std::string& TutorialStarter::avatarFreeURL() { return state->avatarFreeURL; }
Shared<Master::Map> TutorialStarter::map() { return state->map; }

// The room lists the user alone, and its groups have 0 as maximum HP. The entry is separate from
// the battle's: it sits at (0, 0) with its own fixed values and job, takes the reply's offsets for
// moving and attacking, and shows the avatar passed in.
Json TutorialStarter::StartMatchmakingInfo(const std::string& newAvatarURL) {
  const State& s = *state;
  Json user = Participant(kPlayerId, kPlayerGroupId, s.username, 0, 0, s.level);
  user.update(Json{{"attack", 1656}, {"defense", 1091}, {"speed", 367}, {"jobId", 1}, {"jobCode", "bushi"}});
  user.update(Json{{"jobName", "武士"}, {"isFloatable", false}, {"maxHp", 645}, {"maxEmotion", 1197}});
  user["movablePositions"] = s.moveablePositions;
  user["attackablePositions"] = s.moveablePositions;
  user["avatarUrl"] = newAvatarURL;
  user["thumUrl"] = s.thumURL;
  user["cardUrl"] = s.cardURL;
  user.update(Json{{"isAI", false}, {"skillWeaponId", 56}, {"skillCardId", 16}, {"skillCardLevel", 1}});
  user["isReady"] = false;

  Json message = Envelope();
  message.update(Json{{"matchSecondsLeft", 7}, {"matchTypeCode", "personal"}, {"mapId", kMapId}});
  message["initPlayers"] = Json::array({std::move(user)});
  message["initGroups"] = Groups(0);
  return message;
}

// Puts the two side by side after the first move, the user at (7, 5) and the guide at (8, 5). Only
// the guide carries the "reborn" passive; its turn follows the argument, while its start and end
// stay 1 and 4.
Json TutorialStarter::SyncPlayers(int turnNumber) {
  Json reborn = {{"turn", turnNumber}, {"type", "reborn"}, {"startTurn", 1}, {"endTurn", 4}};
  reborn.update(Json{{"value1", 0}, {"value2", 0}, {"value3", 0}, {"enabled", true}});
  Json message = Envelope();
  message.update(Json{{"turnNumber", turnNumber}, {"turn", kMoveTurn}});
  message["syncPlayers"] = Json::array({
      {{"id", kPlayerId}, {"x", kFirstMoveX}, {"y", 5}, {"passives", Json::array()}},
      {{"id", kGuideId}, {"x", kGuideAfterFirstMove}, {"y", 5}, {"passives", Json::array({std::move(reborn)})}},
  });
  return message;
}

// A bare record without the status envelope of the other messages; its turn number is fixed at 1.
Json TutorialStarter::PreMoveInfo(int x, int y) {
  return {{"playerId", kPlayerId}, {"x", x}, {"y", y}, {"turnNumber", kMoveTurnNumber}, {"turn", kMoveTurn}};
}

Json TutorialStarter::MoveInfo(int x, int y) {
  // The column alone tells the first move. MoveInfo(7, 5) takes the guide from (9, 5) to (8, 5);
  // MoveInfo(6, 4) gives it (0, 4) both before and after, so it does not move. The user's earlier
  // cell is (0, 8) in either case.
  const bool isFirstMove = x == kFirstMoveX;
  Json message = Envelope();
  message.update(Json{{"turnNumber", kMoveTurnNumber}, {"turn", kMoveTurn}});
  message["movePlayers"] = Json::array({
      Mover(kPlayerId, 645, 192, x, y, 0, 8),
      Mover(kGuideId, 645, std::nullopt, isFirstMove ? kGuideAfterFirstMove : 0, y, isFirstMove ? kGuideStart : 0, y),
  });
  return message;
}
