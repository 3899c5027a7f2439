/*
 * Shows those who wait to be reborn, and what they say meanwhile. The list empties its row, picks
 * the waiting participants of its own group out of the records, sorts them and makes an icon for
 * each, with a function that fetches the face or takes the tutorial's fixed one. An icon shows a
 * line as a stamp or in a bubble, and a timer puts it away.
 */
#include "battle/presentation/reboon_icon.h"

#include <algorithm>
#include <cmath>

#include "battle/presentation/chat_text.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "engine/assets/resources.h"
#include "engine/text/utf16.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/assets/image_cache.h"
#include "foundation/config/vexa_settings.h"
#include "foundation/core/extensions.h"

namespace {

constexpr int kLongestUnbroken = 15;
constexpr int kRows = 3;
constexpr float kChatSeconds = 2;

// A participant and its turns to wait.
struct SortObject {
  int id;
  int turn;
};

// 0 for one who is not waiting.
int TurnsToWait(const NetworkData::SyncPlayer& record) {
  // An entry with an unknown type is logged and then passed over, as an empty kind does not equal
  // `reborn`. The first reborn passive with turns left decides.
  for (const auto& passive : record.passives.OrEmpty()) {
    if (!passive) continue;
    const auto kind = passive->Kind();
    if (!kind) Log::Error("Error passive type parse = {}", passive->type);
    if (kind == NetworkData::PassiveType::reborn && passive->turn > 0) return passive->turn;
  }
  return 0;
}

// A frame then opens to the left, while its content still reads the right way round.
void Mirror(SceneObject& frame, SceneObject& content) {
  // The content's flip undoes the one it takes over from the frame. Both scales are set outright,
  // so mirroring again changes nothing.
  for (SceneObject* object : {&frame, &content}) object->SetLocalScale({-1, 1, 1});
  const Vec2 position = frame.Anchoring().position;
  frame.SetAnchoredPosition({std::abs(position.x), position.y});
}

}  // namespace

Ref<ReboonIcon> ReboonIcon::Create(const Ref<SceneObject>& parent, int turn, int user_id) {
  auto icon = Resources::Instantiate<ReboonIcon>(kTemplate, parent);
  icon->SetData(turn, user_id);
  return icon;
}

Ref<ReboonIcon> ReboonIcon::CreateTutorial(const Ref<SceneObject>& parent, int turn, int user_id) {
  auto icon = Resources::Instantiate<ReboonIcon>(kTemplate, parent);
  icon->SetDataTutorial(turn, user_id);
  return icon;
}

// The participant must already be among `Players`, for `at` does not accept an unknown id.
// `Rebuild` sees to this by looking the model up first.
void ReboonIcon::SetData(int turn, int user_id) {
  SetTexts(turn, user_id);
  const std::string& url = Player::Instance()->Players.at(user_id)->InitPlayer->thumUrl;
  profileImage->sprite = ImageCache::Instance()->FetchAvatarImage(ImageCache::ImageType::profile, url);
}

void ReboonIcon::SetDataTutorial(int turn, int user_id) {
  SetTexts(turn, user_id);
  profileImage->sprite = kurovaneFace;
}

void ReboonIcon::SetTexts(int turn, int user_id) {
  playerId = user_id;
  SetRebornTurnNumber(turn);
  user_id_text->SetText(std::to_string(user_id));
}

void ReboonIcon::SetRebornTurnNumber(int turnNumber) { turn_text->SetText(fmt::format("x{}", turnNumber)); }

// A line of 15 UTF-16 units stays whole; for one of 16, 16 / 3 = 5, rounded down, goes to the
// breaking.
std::string ReboonIcon::Wrap(const std::string& text) {
  const int length = Utf16Length(text);
  return length > kLongestUnbroken ? BreakIntoChatRows(text, length / kRows, PairBreak::After) : text;
}

void ReboonIcon::ShowPublic(const std::string& text, bool isRight) {
  Say(text, *publicChatImage, *publicText);
  if (!isRight) return;
  Mirror(publicChatImage->Object(), publicText->Object());
  Mirror(*stampParent, stamp->Object());
}

void ReboonIcon::ShowPrivate(const std::string& text, bool isRight) {
  Say(text, *privateChatImage, *privateText);
  if (isRight) Mirror(privateChatImage->Object(), privateText->Object());
}

void ReboonIcon::Say(const std::string& text, Image& bubble, Text& label) {
  // Clears what an earlier line left, so that a stamp and a bubble do not show together.
  HideBubbles();
  // A text that names a stamp has its sprite written straight into `stamp`, and no bubble opens.
  if (VexaSettings::Instance()->GetStampSprite(text, stamp->sprite)) {
    stampParent->SetActive(true);
  } else {
    label.SetText(Wrap(text));
    bubble.Object().SetActive(true);
  }
  Hide();
}

void ReboonIcon::Hide() { Run(DissapearChat()); }

Sequence ReboonIcon::DissapearChat() {
  co_await Seconds(kChatSeconds);
  HideBubbles();
}

void ReboonIcon::HideBubbles() {
  publicChatImage->Object().SetActive(false);
  privateChatImage->Object().SetActive(false);
  stampParent->SetActive(false);
}

void ReboonIconList::Rebuild(const Records<NetworkData::SyncPlayer>& players, decltype(&ReboonIcon::Create) create) {
  Extensions::DestroyChildren(Object());
  reboonIcons.clear();

  std::vector<SortObject> waiting;
  for (const auto& record : players.OrEmpty()) {
    const Ref<PlayerModel> model = record ? Player::Instance()->Find(record->id) : nullptr;
    if (!model || model->GroupId != groupId) continue;
    if (const int turn = TurnsToWait(*record)) waiting.push_back({record->id, turn});
  }
  // Turns 1, 3, 2 become 3, 2, 1, or 1, 2, 3 with `reverse`. Equal waits keep the order of the
  // records.
  std::ranges::stable_sort(waiting, {}, [this](const SortObject& entry) { return reverse ? entry.turn : -entry.turn; });
  for (const auto& [id, turn] : waiting) reboonIcons[id] = create(Object(), turn, id);
}
