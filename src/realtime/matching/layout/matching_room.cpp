#include "realtime/matching/layout/matching_room.h"

#include "battle/layout/chat_bubble.h"
#include "battle/layout/screen_plan.h"
#include "battle/presentation/all_time_count_down.h"
#include "battle/presentation/job_icon.h"
#include "battle/presentation/timers.h"
#include "engine/render/decorative_motion.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/theme/theme.h"
#include "realtime/chat/layout/chat_menus.h"
#include "realtime/matching/layout/participant_pop_up.h"
#include "realtime/matching/participant_information_display.h"

namespace {

// The camp lies behind the battle's header, which names the teams.
constexpr int kCampOrder = battle_plan::screen_order::kHud - 10;

constexpr Vec2 kSlotSize{372, 112};
constexpr float kFirstSlotTop = 316;
constexpr Vec2 kAvatarSize = Vec2(422, 350) * 0.43f;
constexpr Vec2 kPlateSize{236, 44};

// One team's half of the camp. The warriors stand at the screen's edge and face the middle.
struct Side {
  const char* name;
  const char* plate;
  float inward;  // The direction of the middle.

  // The middle of something that is so far from the slot's outer edge.
  float X(float fromEdge) const { return inward * (fromEdge - kSlotSize.x / 2); }
  float FigureX() const { return X(72); }
  float PlateX() const { return X(kSlotSize.x - kPlateSize.x / 2 - 4); }
};
// Each group stands under its half of the header, in the colour of its castle: the "red" slots of group 1 are indigo.
constexpr Side kLeft{"Left", "Matching/PlateIndigo", 1};
constexpr Side kRight{"Right", "Matching/PlateVermilion", -1};

Ui PlaceInRank(Ui widget, const Side& side, int index) {
  const float top = kFirstSlotTop + static_cast<float>(index) * kSlotSize.y;
  return widget.Size(kSlotSize).X(-side.inward * (kSlotSize.x / 2 + 3)).Top(top);
}

// What is seen until someone comes: a mat and a blank plate.
void BuildVacancy(Ui camp, const Side& side, int index) {
  const Ui place = PlaceInRank(camp.Group("Vacancy"), side, index);
  place.Image("Mat", "Matching/Mat").X(side.FigureX()).Bottom(-10);
  const Ui plate = place.Image("Plate", "Matching/PlateVacant").Size(kPlateSize).X(side.PlateX()).Bottom();
  plate.Text("Label", theme::kCaption.Colored(theme::kWashiDeep.WithAlpha(0.7f)), "参陣待ち");
}

// Between the slot's own plate and the plate of the slot behind, clear of both, and a stamp keeps within the slot. A
// text bubble is as wide as its plate, and grows from the plate's outer edge, beside the speaker's face, over the
// room's middle as far as a line's rows need: two rows of fifteen full-width characters still read at the size of the
// smallest texts of a small window.
constexpr float kBubbleHeight = 60;
constexpr float kWidestBubble = 326;
constexpr float kTextInset = 9;
constexpr float kStampSize = 58;

// Pinned at the outer edge of its parent, the one towards the speaker, so that it grows towards the middle.
template <class Widget>
Widget AtOuterEdge(Widget widget, const Side& side) {
  return side.inward > 0 ? widget.Left() : widget.Right();
}

Ref<MatchingChatText> BuildBubble(Ui slot, const Side& side) {
  const Ui area = slot.Group("Chat").Size(kPlateSize.x, kBubbleHeight).X(side.PlateX()).Bottom(kPlateSize.y + 4);
  const auto addTail = [&side](Ui balloon) {
    const Ui edge = AtOuterEdge(balloon.Group("Edge").Width(0), side);
    edge.Image("Tail", "Chat/Tail").X(-side.inward * 5).Rotated(-side.inward * 90);
  };
  const auto bubble = area.Add<MatchingChatText>();
  bubble->yellowBg = Resources::LoadSprite(kYellowBalloon);
  bubble->blueBg = Resources::LoadSprite(kBlueBalloon);
  bubble->narrowest = kPlateSize.x;
  bubble->widest = kWidestBubble;

  const auto balloon =
      AtOuterEdge(area.Image("Balloon", kYellowBalloon).Size(kPlateSize.x, kBubbleHeight), side).Hidden();
  addTail(balloon);
  bubble->messageBg = balloon;
  // The rows are the line's own: none is wrapped again, a row too long for the widest bubble gets smaller.
  const TextStyle style = theme::kInkLabel.Sized(22).Bold().Plain().Overflowing(Overflow::Shrink);
  bubble->textObject =
      balloon.Text("Text", style.With(&TextStyle::lineHeight, 1.1f)).StretchX(kTextInset, kTextInset).StretchY(3, 3);

  const auto card =
      area.Image("StampBalloon", "Chat/BalloonWhite").Size(96, kBubbleHeight).X(-side.inward * 70).Hidden();
  addTail(card);
  bubble->stampBg = card;
  bubble->img = card.Image("Stamp").Size(kStampSize, kStampSize).Y(1);
  return bubble;
}

void BuildAvatar(Ui slot, const Side& side) {
  const Ui picture = slot.Group("AvatarPicture").Size(kAvatarSize).At(side.FigureX(), 16);
  const auto avatar = picture.Add<SpriteRenderer>(Resources::LoadSprite("Figures/DefaultAvatar"));
  avatar->size = kAvatarSize;
  avatar->flipX = side.inward < 0;
}

void BuildNamePlate(Ui slot, const Side& side, ParticipantInformationDisplay& display) {
  const Ui plate = slot.Image("Plate", side.plate).Size(kPlateSize).X(side.PlateX()).Bottom();
  const auto icon = plate.Image("Job").Size(40, 40).X(-side.inward * 95);
  display.jobIcon = icon.Add<JobIcon>();
  display.jobIcon->icon = icon;
  display.characterName = plate.Text("Name", theme::kNumber.Sized(22).Plain()).Size(138, 40).X(-side.inward * 3);
  display.isReady = plate.Image("Ready", "Matching/NotReady").X(side.inward * 93);
}

Ref<ParticipantInformationDisplay> BuildSlot(Ui players, const Side& side, int index,
                                             const Ref<CharacterInformationPopUp>& popUp) {
  const Ui slot = PlaceInRank(players.ImageButton(fmt::format("{}{}", side.name, index + 1)), side, index);
  const auto display = slot.Add<ParticipantInformationDisplay>();
  display->userInfo = slot.Add<ShowPopUpInformation>();
  display->userInfo->window = popUp;
  display->notReadySprite = Resources::LoadSprite("Matching/NotReady");
  display->readySprite = Resources::LoadSprite("Matching/Ready");
  display->kurovaneAvatar = Resources::LoadSprite("Figures/GuideAvatar");
  BuildAvatar(slot, side);
  BuildNamePlate(slot, side, *display);
  display->chatText = BuildBubble(slot, side);
  return display;
}

void BuildCamp(Ui root) {
  const Ui camp = root.Canvas("Camp", kCampOrder);
  camp.Image("Backdrop", "Matching/Camp").Stretch().Blocking();
  for (int index = 0; index < MatchingRoom::kTeamSize; ++index) {
    BuildVacancy(camp, kLeft, index);
    BuildVacancy(camp, kRight, index);
  }
}

// Over the face of the header's clock, which is blank until the battle.
Ref<AllTimeCountDown> BuildCountdown(Ui root) {
  const Ui clock = root.Group("Countdown").Size(116, 48).Top(16);
  const auto countdown = clock.Add<AllTimeCountDown>();
  clock.Add<TimerObject>();
  countdown->timeText = clock.Text("Time", theme::kNumber.Sized(36));
  return countdown;
}

void BuildReadyButton(Ui root, MatchingRoom& room) {
  const Ui place = root.Group("Muster").Size(340, 78).Bottom(kMatchingChatHeight + 2);
  place.Text("Waiting", theme::kHeading.Sized(26).Outlined(3, theme::kLacquerDeep), "開戦を待て");
  const auto button = place.Button("ReadyButton", "準備完了", theme::kPrimary).Size(340, 78);
  // While the room waits for the player, what moves in it only calls or tells: none of it needs every frame.
  button->Object().Add<DecorativeMotion>();
  room.isReadyButton = button;
  room.readyOnImage = button.Image("Mark", "Matching/ReadyGlow").Hidden();
}

}  // namespace

MatchingRoomParts BuildMatchingRoom(SceneObject& scene) {
  const Ui root = Ui(scene).Canvas("MatchingMenu", theme::order::kMenu);
  BuildCamp(root);
  const auto popUp = BuildParticipantPopUp(root);

  MatchingRoom room;
  room.readyToBattleMessage = root.Image("ReadyToBattle", "Matching/ReadyToBattle").Top(206).Hidden();
  const Ui players = root.Group("Players");
  room.matchingPlayers = players;
  for (int index = 0; index < MatchingRoom::kTeamSize; ++index) {
    room.redParticipants.push_back(BuildSlot(players, kLeft, index, popUp));
    room.blueParticipants.push_back(BuildSlot(players, kRight, index, popUp));
  }
  room.countdownTimer = BuildCountdown(root);
  BuildReadyButton(root, room);
  const MatchingChatParts chat = BuildMatchingChatMenu(root);
  room.matchingChatMenu = chat.menu;
  room.inputSender = chat.inputSender;
  return {root, room};
}

Ref<MatchingMenuPresenter> BuildMatchingMenu(SceneObject& scene) {
  const MatchingRoomParts parts = BuildMatchingRoom(scene);
  const auto presenter = parts.root->Add<MatchingMenuPresenter>();
  static_cast<MatchingRoom&>(*presenter) = parts.widgets;
  for (const auto& info : presenter->matchingPlayers->GetAllInChildren<ShowPopUpInformation>()) {
    info->Object().Get<Button>()->onClick.Add(info, &ShowPopUpInformation::ShowInformationOnWindow);
  }
  return presenter;
}
