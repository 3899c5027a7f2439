/*
 * Plays the staged part of each tutorial step as coroutines. ShowSubsequentEvent takes an event,
 * shows or hides the boxes that belong to it, and awaits a longer routine where the step needs an
 * animation or an act of the player. The battle routines wait for the dialogue, play a banner with
 * its sound and open some input; the waits for the player poll a flag until the expected tap or
 * flick has come. The boxes, the blocker, the flick arrow and StageUI are shared by the steps, so
 * what one step shows or unlocks must be hidden or locked again by itself or a later one.
 */
#include "battle/presentation/effect_factory.h"
#include "battle/presentation/flick_arrow.h"
#include "battle/presentation/header_presenter.h"
#include "battle/presentation/player_info_presenter.h"
#include "battle/presentation/stage_ui.h"
#include "battle/presentation/status_menu_presenter.h"
#include "battle/presentation/vexa_main_cam.h"
#include "battle/rules/gate_controller.h"
#include "battle/rules/job_lib.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "battle/rules/stage_builder.h"
#include "sound/vexa_sound.h"
#include "story/tutorial/boxes_manager.h"
#include "story/tutorial/description_window_controller.h"
#include "story/tutorial/matching_blocker.h"
#include "story/tutorial/tutorial_controller.h"
#include "story/tutorial/tutorial_matching_menu_presenter.h"

using Type = TutorialEventType;

namespace {

constexpr const char* kBanners = "ScreenAnimations/";
constexpr float kBeforeTheMove = 1;
constexpr float kAfterABanner = 0.8f;
constexpr int kCountdownBeats = 5;
constexpr float kBetweenBeats = 1;
constexpr float kFirstBeat = 0.4f;
constexpr float kCountdownSeconds = 5;
constexpr float kAfterTheStart = 1;
// Both arrows stand in this row, so ArrowAt is given a column only: the moves go to (7, 5) and
// then (9, 5).
constexpr int kRow = 5;
constexpr int kFirstMoveColumn = 7;
constexpr int kSecondMoveColumn = 9;
constexpr float kArrowRaise = 0.04f;
constexpr int kRecoveredHp = 65;
constexpr float kRecoveryDelay = 1;
// The attack's animation is aimed at this cell, while the damage goes to the castle at index
// kAttackedGate. Nothing ties the two together, so a change of one needs a look at the other.
constexpr Position kAttackedCell{10, 5};
constexpr std::size_t kAttackedGate = 1;
// Changes of HP are signed: the losses here and in kSkillDamage are negative, the gain in
// kRecoveredHp is positive.
constexpr int kCastleDamage = -100;
constexpr int kUserJob = 1;
constexpr float kAfterTheAction = 1;
constexpr const char* kSkillCardName = "影分身";
constexpr int kSkillEmotionCost = 150;
constexpr int kSkillDamage = -200;
constexpr int kTurnAfterTheFall = 2;
constexpr float kMusicFade = 1;
constexpr float kAfterTheEndBanner = 0.5f;
constexpr float kWinShownFor = 4;

// Starts the banner without waiting for it, so each caller has to leave time for it with Seconds
// before the next thing happens.
void PlayBanner(const char* name, bool underCanvas = false) {
  EffectFactory::Instance()->PlayFullScreenEffectFromResources(std::string(kBanners) + name, underCanvas);
}

}  // namespace

// An event without a case of its own changes nothing on the screen but still counts as done.
Sequence TutorialController::ShowSubsequentEvent(TutorialEventType waitFor) {
  switch (waitFor) {
    case Type::GoToIngame: VEXASound::StopBGM(kMusicFade); break;
    case Type::ShowChatBoxAll:
      // Takes back what Greeting set up: its arrow flag and the open chat.
      BoxesManager::mustShowGreetingArrow() = false;
      blocker->BlockChat();
      boxes->HideAllBoxes();
      boxes->ShowBox(Boxes::ChatAllBox);
      break;
    case Type::ShowChatPublicBox: boxes->ShowBox(Boxes::ChatPublicBox); break;
    case Type::StartCountDown: co_await CountDown(); break;
    case Type::ShowChatPrivateBox: boxes->ShowBox(Boxes::ChatPrivateBox); break;
    case Type::HideChatPrivateBox:
    case Type::HideBoxes:
    case Type::WaitForReboon: boxes->HideAllBoxes(); break;
    case Type::ShowMove:
      boxes->HideAllBoxes();
      co_await WaitForText();
      co_await Seconds(kBeforeTheMove);
      co_await MovePhase();
      break;
    case Type::ShowHPBox: boxes->ShowBox(Boxes::CastleHPBox); break;
    case Type::ShowJobImage: boxes->ShowJobImage(); break;
    case Type::ShowClockBox: boxes->ShowBox(Boxes::ClockBox); break;
    case Type::ShowJobBox:
      boxes->HideJobImage();
      co_await NextFrame();
      boxes->ShowBox(Boxes::JobBox);
      break;
    case Type::ShowDeadKurovaneBox: boxes->ShowBox(Boxes::DeadKurovaneBox); break;
    case Type::ShowKurovaneReadyBox:
      boxes->ShowBox(Boxes::KurovaneReadyBox);
      matchingMenu->SetKurovaneReady();
      break;
    case Type::WaitShowPlayerReady: co_await WaitShowPlayerReady(); break;
    case Type::HideBoxesRepositionDialog: co_await RepositionDialog(); break;
    case Type::WaitForOpenPopUp: co_await OpenPopUp(); break;
    case Type::WaitForClosePopUp: co_await ClosePopUp(); break;
    // This is the second move, to column 9, although its case comes first; the first move, to
    // column 7, is WaitForMoveAnimation below.
    case Type::WaitForMoveTap: co_await ArrowAt(kSecondMoveColumn, false); break;
    case Type::WaitForMoveAnimation:
      co_await ArrowAt(kFirstMoveColumn, true);
      // Run starts the recovery beside this coroutine, so the step counts as done while the
      // healing may still be playing.
      User()->Run(User()->IETakeRecoverByAnother({}, kRecoveredHp, 0, 0, kRecoveryDelay, "effect_recovery"));
      break;
    case Type::WaitForKurovane: co_await Greeting(); break;
    case Type::WaitForMovePhase:
      boxes->HideAllBoxes();
      co_await WaitForText();
      co_await MovePhase();
      break;
    case Type::WaitForAttack: co_await Attack(); break;
    case Type::WaitForSkill: co_await Skill(); break;
    case Type::WaitForStartAnimation: boxes->ShowBox(Boxes::UserStatusBox); break;
    case Type::ShowEndAnimation: co_await End(); break;
    case Type::DressPlayer:
      boxes->HideAllBoxes();
      // Without a fetched second look the player keeps the present one, and the step still ends.
      if (freeAvatar) matchingMenu->UpdateAvatarPlayer(freeAvatar);
      break;
    default: break;
  }
  // Every case breaks to here, so the flag is raised only after an awaited routine has ended; one
  // that waits for the player holds it back until then.
  isSubsequentEventDone = true;
}

// Only reads isDone and never clears it, so the flag must already be false for the text in
// question, or the step runs ahead of the dialogue.
Sequence TutorialController::WaitForText() {
  co_await Until([this] { return dialogWindow->isDone; });
}

// --- The matching room

Sequence TutorialController::WaitShowPlayerReady() {
  boxes->ShowBox(Boxes::UserReadyButton);
  matchingMenu->SetButtonWaiting();
  co_await Until([this] { return isButtonPressed; });
}

// The window's move runs beside this coroutine, and isDoneMoving tells when it has ended. Clicked
// is then called from here, as in CountDown and End, since these steps ask the player for no tap
// of their own.
Sequence TutorialController::RepositionDialog() {
  dialogWindow->Run(dialogWindow->ChangeOverChat());
  co_await Until([this] { return dialogWindow->isDoneMoving; });
  Clicked();
}

// Leaves Kurovane unblocked when it ends; ClosePopUp is the counterpart that blocks it again, once
// the pop-up is gone.
Sequence TutorialController::OpenPopUp() {
  blocker->UnblockKurovane();
  boxes->ShowBox(Boxes::KurovaneBox);
  co_await Until([this] { return isShowingKurovane; });
  boxes->HideAllBoxes();
  dialogWindow->Run(dialogWindow->ChangeDialogToShowPopUp());
  co_await Until([this] { return dialogWindow->isDoneMoving; });
}

// Waits for the fall of the flag whose rise OpenPopUp waits for, so it must follow that step: with
// no pop-up open the condition already holds.
Sequence TutorialController::ClosePopUp() {
  blocker->UnblockClosePopUp();
  boxes->ShowBox(Boxes::ClosePopUpBox);
  co_await Until([this] { return !isShowingKurovane; });
  boxes->HideAllBoxes();
  blocker->BlockKurovane();
}

// The chat is opened as a whole first and its tabs are blocked after that. isChatSent belongs to
// the presenter, not to this controller, and must be false when the step begins for the wait to
// mean anything.
Sequence TutorialController::Greeting() {
  matchingMenu->UpdateRoomTutorial();
  matchingMenu->SendChatKurovane();
  BoxesManager::mustShowGreetingArrow() = true;
  blocker->UnblockChat();
  blocker->BlockChatTabs();
  boxes->ShowBox(Boxes::WaitForKurovane);
  co_await Until([] { return TutorialMatchingMenuPresenter::isChatSent(); });
}

// --- The battle

Sequence TutorialController::CountDown() {
  co_await WaitForText();
  co_await Seconds(kBeforeTheMove);
  // Runs beside the animation: the first of five beats at 0.4 s and four gaps of 1 s put the last
  // at 4.4 s, before the 5 s wait ends and the start sound plays.
  Run(VEXASound::PlayRepeating(SENames::se_47_count_down, kCountdownBeats, kBetweenBeats, kFirstBeat));
  PlayBanner("CountAnimation");
  co_await Seconds(kCountdownSeconds);
  VEXASound::Play(SENames::se_22_open_war);
  PlayBanner("StartAnimation");
  PlayBattleMusic();
  co_await Seconds(kAfterTheStart);
  Clicked();
}

// Opens the input "M" and returns without waiting for a move. A later event's ArrowAt waits for
// the tap and closes that input.
Sequence TutorialController::MovePhase() {
  PlayBanner("MarchAnimation");
  VEXASound::Play(SENames::se_21_start_direction);
  co_await Seconds(kAfterABanner);
  VexaMainCam::Instance()->ZoomTo(User()->GetMovablePanels());
  StageUI::Instance()->ShowCrystals(true);
  StageUI::Instance()->StartInput("M");
}

Sequence TutorialController::ArrowAt(int column, bool isFirstMove) {
  const auto stageUi = StageUI::Instance();
  arrow->SetActive(true);
  arrow->SetPosition(stageBuilder->GetPositionFor(column, kRow) + Vec3(0, kArrowRaise, 0));
  stageUi->isArrowInputAllowed = true;
  if (!isFirstMove) stageUi->isFirstMove = false;
  co_await Until([stageUi] { return stageUi->selectedTutorialPanel; });
  arrow->SetActive(false);
  stageUi->isArrowInputAllowed = false;
  // Uses up the tap. Left true, the flag would end the wait for the second move before the player
  // had touched anything.
  stageUi->selectedTutorialPanel = false;
  stageUi->StopInput("M");
  VexaMainCam::Instance()->ReturnToDefault();
}

Sequence TutorialController::Attack() {
  co_await WaitForText();
  PlayBanner("AttackAnimation");
  VEXASound::Play(SENames::se_21_start_direction);
  co_await Seconds(kAfterABanner);
  StageUI::Instance()->ShowActionRange();
  flicker->SetTutorial();
  boxes->ShowBox(Boxes::AttackBox);
  // Two enums must agree here: expectedEvent takes the arrow's direction, and the wait below
  // compares the flick that was made. A flick any other way leaves the wait running.
  flicker->expectedEvent = FlickArrow::Direction::LEFT;
  flicker->ShowFlickArrowTutorial();
  co_await Until([this] { return flicker->flickDirection == FlickDirection::Left; });

  boxes->HideAllBoxes();
  flicker->HideFlickArrow();
  const auto times = User()->AttackAnimTutorial(kAttackedCell.x, kAttackedCell.y);
  // The damage is held back by the time that the animation itself reports, so a change to the
  // animation needs no new constant here.
  co_await Seconds(times.intime);
  VexaMainCam::Instance()->ZoomTo(User()->GetAttackPanels());
  // The map may come from the server, and then it decides which castles there are.
  if (kAttackedGate < stageBuilder->gatesTutorial.size() && stageBuilder->gatesTutorial[kAttackedGate]) {
    stageBuilder->gatesTutorial[kAttackedGate]->TakeDamage({.changedHp = kCastleDamage}, false,
                                                           JobLib::GetJobHitEffectName(kUserJob), 0);
  } else {
    // The step goes on without the damage: on a map with a single castle, index 1 is out of range,
    // and the player still gets through.
    Log::Warning("[Tutorial] The map has no castle {} to attack", kAttackedGate);
  }
  co_await Seconds(kAfterTheAction);
  StageUI::Instance()->StopInput("A");
}

Sequence TutorialController::Skill() {
  co_await WaitForText();
  co_await Seconds(kBeforeTheMove);
  PlayBanner("AttackAnimation");
  VEXASound::Play(SENames::se_21_start_direction);
  co_await Seconds(kAfterABanner);
  StageUI::Instance()->ShowActionRange();
  flicker->SetTutorial();
  flicker->expectedEvent = FlickArrow::Direction::DOWN;
  flicker->ShowFlickArrowTutorial();
  boxes->ShowBox(Boxes::SkillBox);
  co_await Until([this] { return flicker->flickDirection == FlickDirection::Down; });

  boxes->HideAllBoxes();
  flicker->HideFlickArrow();
  StageUI::Instance()->ShowRightSkillRange();
  const auto effects = EffectFactory::Instance();
  // The aura, the card and the skill's animation are each awaited, so they follow one another and
  // the cost and the damage come after all three.
  co_await effects->PlayAura(User());
  co_await effects->PlayCard(kSkillCardName, defaultCard);
  co_await effects->PlaySkillAnimations(User(), true, 0, false);
  // The skill costs its emotion, which the gauge shows falling.
  statusMenu->PlayerInfo->ChangeEP(kSkillEmotionCost);
  co_await Kurovane()->IETakeMoveDamage(nullptr, {}, kSkillDamage, 0, 0, 0, "effect_hit", false, false);
  co_await Seconds(kAfterTheAction);
  // Whether the damage alone is fatal depends on the HP that the guide had. Dying is played only
  // if it has not happened yet, so the guide has fallen before the reborn count is updated.
  if (!Kurovane()->IsDead) co_await Kurovane()->Die();
  UpdateReboon(0, 0, kTurnAfterTheFall);
  StageUI::Instance()->StopInput("A");
}

Sequence TutorialController::End() {
  header->TimerHide();
  VEXASound::StopBGM(kMusicFade);
  co_await WaitForText();
  VEXASound::Play(SENames::jingle_04_war_end);
  PlayBanner("EndAnimation");
  co_await Seconds(kAfterTheEndBanner);
  VEXASound::Play(SENames::jingle_05_war_win);
  // Follows the end banner after half a second, and is the one banner here that asks to be drawn
  // under the canvas.
  PlayBanner("WinAnimation", true);
  co_await Seconds(kWinShownFor);
  Clicked();
}
