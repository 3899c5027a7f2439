/*
 * Runs the tutorial scene in its two parts, the matching room and the battle, against a prepared
 * server reply. The preference Tutorial picks the part and startingEvent the place within the
 * battle, so both have to be set before Enter launches the scene. The narrator's typing and the
 * movement of her window are coroutines spread over frames. Tests therefore wait for flags such as
 * isDone, isTapFree and isDoneMoving before they act or measure, and they often drive the
 * controllers directly instead of playing the script up to the point.
 */
#include <nlohmann/json.hpp>

#include "battle/presentation/flick_arrow.h"
#include "battle/presentation/header_presenter.h"
#include "battle/presentation/stage_ui.h"
#include "battle/rules/gate_controller.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "battle/rules/stage_builder.h"
#include "engine/render/canvas.h"
#include "engine/scene/find.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "foundation/core/shell_link.h"
#include "foundation/net/error_pop_up_controller.h"
#include "foundation/theme/theme.h"
#include "story/tutorial/boxes_manager.h"
#include "story/tutorial/description_window_controller.h"
#include "story/tutorial/matching_blocker.h"
#include "story/tutorial/text_box_controller.h"
#include "story/tutorial/tutorial_controller.h"
#include "story/tutorial/tutorial_matching_menu_presenter.h"
#include "support/game_test.h"

namespace {

constexpr const char* kRequest = "/internal/tutorial2/api-group-battle/";

// Pictures at empty addresses fail at once, so that nothing waits on them.
const engine::Json kReply = {{"name", "義経"},    {"level", 7},        {"job_code", "bushi"}, {"job_name", "武士"},
                             {"avatar1_url", ""}, {"avatar2_url", ""}, {"thum1_url", ""},     {"card_url", ""}};

class TutorialSceneTest : public GameTest {
 protected:
  void Enter(const std::string& reply = kReply.dump()) {
    phone.http.Answer(kRequest, reply);
    Launch("tutorial");
  }
  Ref<TutorialController> Controller() { return FindComponent<TutorialController>(); }
  Ref<TextBoxController> TextBox() { return FindComponent<TextBoxController>(); }
  // The height of the window's upper edge as a share of the screen, from 0 at the bottom to 1 at
  // the top.
  float DialogTop() { return TextBox()->panelRectTransform->Anchoring().anchorMax.y; }
  // Reads on, a tap whenever the narrator lets one count.
  void ReadUntil(std::string_view text) {
    for (int taps = 0; taps < 20 && !Sees(text); ++taps) {
      // The text may appear during this wait. It is looked for again before the tap, which would
      // otherwise read on past it.
      StepUntil([this, text] { return Controller()->isTapFree || Sees(text); });
      if (!Sees(text)) Tap({375, 700});
      Step(3);
    }
    // Fails the test if 20 taps did not bring the text.
    StepUntilSeen(text);
  }
};

TEST_F(TutorialSceneTest, TheMatchingPartGreetsTheUserByName) {
  Enter();
  StepUntilSeen("軍師のヴォザレド");
  EXPECT_EQ(phone.http.Last(kRequest).Field("device_id"), phone.preferences.GetString("device_id"));
  EXPECT_EQ(phone.preferences.GetString("Tutorial"), "M");
  EXPECT_EQ(phone.preferences.GetInt("startingEvent"), 0);
  // The page to return to is set as soon as the part begins, not when it has been played through.
  EXPECT_EQ(ShellLink::LoadPage(), "/tutorial2/result-group-battle");
  StepUntil([this] { return TextBox()->isDone; });
  // The text is compared with its markup, as the label holds it, so the colour tags around the
  // name count.
  EXPECT_NE(TextBox()->description->GetText().find("<color=red>義経</color>"), std::string::npos);
}

// The battle part resumes at the checkpoint at or below the stored event.
TEST_F(TutorialSceneTest, TheBattlePartResumesAtItsCheckpoints) {
  struct Case {
    int stored, resumed, userX;
    bool guideHasFallen;
  };
  // Event 14 goes back to 12, 20 to 16 and 30 to 26, while 5 lies before the first later
  // checkpoint and starts over at 0. The board has to match the resumed event: the user stands at
  // x 5 at the start, at 7 from event 12 and at 9 from event 26.
  for (const Case& c : {Case{5, 0, 5, false}, Case{14, 12, 7, false}, Case{20, 16, 7, true}, Case{30, 26, 9, true}}) {
    SCOPED_TRACE(c.stored);
    phone.preferences.SetString("Tutorial", "B");
    phone.preferences.SetInt("startingEvent", c.stored);
    Enter();
    // The controller does not exist right after the launch, so the pointer is tested before
    // IsInit. The players may be read only after this.
    StepUntil([this] { return Controller()->playerController && Controller()->playerController->IsInit; });
    StepUntil([this] { return Controller()->dialogWindow->isDone; });
    const auto& players = Controller()->playerController->Players;
    EXPECT_EQ(players.at(11)->RealPosition.x, c.userX);
    EXPECT_EQ(players.at(21)->IsDead, c.guideHasFallen);
    // The stored event is itself moved back to the checkpoint.
    EXPECT_EQ(phone.preferences.GetInt("startingEvent"), c.resumed);
  }
}

TEST_F(TutorialSceneTest, TheCellTappedBeforeTheHandPointsThereStillCounts) {
  phone.preferences.SetString("Tutorial", "B");
  phone.preferences.SetInt("startingEvent", 0);
  Enter();
  StepUntil([this] { return Controller()->playerController && Controller()->playerController->IsInit; });
  const auto stageUi = StageUI::Instance();
  stageUi->StartInput("M");
  const auto spring = StageBuilder::Instance()->GetPanel(7, 5);
  // The same click is made twice, and only the flag set in between differs. While arrow input is
  // not allowed the click selects nothing; once it is, the cell is taken although the script has
  // not yet come to it.
  stageUi->PanelClicked(spring);
  EXPECT_FALSE(stageUi->selectedTutorialPanel);
  stageUi->isArrowInputAllowed = true;
  stageUi->PanelClicked(spring);
  EXPECT_TRUE(stageUi->selectedTutorialPanel);
}

// The flick breaks the grid's second castle; a map of the server's own may have none, and the battle goes on.
TEST_F(TutorialSceneTest, TheAttackHitsTheMapsSecondCastleWhenThereIsOne) {
  engine::Json withoutCastles = kReply;
  withoutCastles["map"] = {{"width", 11},
                           {"height", 11},
                           {"backgroundUrl", "defaultBackground"},
                           {"panelIds", engine::Json::array()},
                           {"panels", engine::Json::array()}};
  // Eleven columns of eleven zeros, to agree with the width and height above.
  for (int x = 0; x < 11; ++x) withoutCastles["map"]["panelIds"].push_back(std::vector<int>(11, 0));

  for (const engine::Json& reply : {kReply, withoutCastles}) {
    SCOPED_TRACE(reply.contains("map") ? "the server's map" : "the built-in map");
    phone.preferences.SetString("Tutorial", "B");
    phone.preferences.SetInt("startingEvent", 26);
    Enter(reply.dump());
    // The attack box appears when the script is ready for the flick. The boxes do not exist at
    // first, hence the check of the pointer.
    StepUntil([this] {
      return Controller()->boxes && Controller()->boxes->boxes[static_cast<int>(Boxes::AttackBox)]->IsActiveSelf();
    });
    // Sets the result of the gesture directly, in place of a drag over the screen.
    FlickArrow::Instance()->flickDirection = FlickDirection::Left;
    StepUntil([this] { return Controller()->isSubsequentEventDone; });

    const auto& gates = StageBuilder::Instance()->gatesTutorial;
    if (reply.contains("map")) {
      EXPECT_TRUE(gates.empty());
      // Castles are counted from zero in the log, so castle 1 is the second, the same as gates[1]
      // below.
      EXPECT_TRUE(log.Has("The map has no castle 1 to attack"));
    } else {
      ASSERT_EQ(gates.size(), 2u);
      EXPECT_EQ(gates[0]->hp, 100);
      EXPECT_EQ(gates[1]->hp, 0);
    }
    // From here both maps share the same path: the script reads on to the fall of the castle
    // whether or not there was one to hit.
    StepUntil([this] { return Controller()->isTapFree; });
    Tap({375, 700});
    StepUntilSeen("東軍の城が落ちたわ");
  }
}

TEST_F(TutorialSceneTest, ARequestThatFailsOrCannotBeReadOffersTheTutorialPageAboveTheFade) {
  log.AllowError("CAT ERROR 2");
  // An empty body, a body that is not JSON, JSON that lacks needed fields, and a connection that
  // fails. All four have to end in the same message and the same way out.
  const std::function<void()> failures[] = {
      [this] { phone.http.Answer(kRequest, ""); },
      [this] { phone.http.Answer(kRequest, "<html>"); },
      [this] { phone.http.Answer(kRequest, R"({"name": "義経"})"); },
      [this] { phone.http.Fail(kRequest); },
  };
  for (const auto& fail : failures) {
    fail();
    Launch("tutorial");
    // The longer limit leaves time for the repeated tries of the failed connection.
    StepUntilSeen("通信エラーが発生しました", 60);
    EXPECT_EQ(ShellLink::LoadPage(), "/tutorial2");
    int shown = 0;
    for (const auto& popUp : FindComponents<ErrorPopUpController>()) {
      // Pop-ups that exist but are hidden are left out, so the count below proves that exactly one
      // is on the screen.
      if (!popUp->visibleRoot->IsActiveInScene()) continue;
      ++shown;
      // The scene may still be faded when the request fails; a pop-up below the fade could be
      // neither read nor closed.
      EXPECT_GT(popUp->Object().Get<engine::Canvas>()->sortOrder, theme::order::kFade);
    }
    EXPECT_EQ(shown, 1);
    Tap("OK");
    StepUntilScene("Main");
  }
  // Only the failure of the transport is tried again: five times in all, after three single tries.
  EXPECT_EQ(phone.http.Count(kRequest), 3 + 5);
}

// Both uses of a tap are covered: while the narrator types, isTapFree is false and a tap completes
// the line; only afterwards does a tap count as reading on.
TEST_F(TutorialSceneTest, TheNarratorTypesOneUnitAFrameAndATapShowsTheRest) {
  Enter();
  StepUntil([this] { return Controller()->isTapFree; });
  const auto dialog = Controller()->dialogWindow;
  const std::string message = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
  dialog->Run(dialog->ShowDialog(message, false));
  Step(10);
  // The size is in bytes. Each of these characters takes three in UTF-8, so ten frames give ten
  // characters and 30 bytes.
  EXPECT_EQ(TextBox()->description->GetText().size(), 10u * 3);
  EXPECT_FALSE(Controller()->isTapFree);
  Tap({375, 700});
  EXPECT_EQ(TextBox()->description->GetText(), message);
  StepUntil([this] { return Controller()->isTapFree; });
  EXPECT_TRUE(dialog->isDone);
}

TEST_F(TutorialSceneTest, TheNameGoesInRedBetweenTheTypedHalvesWithoutItsEmoji) {
  Enter();
  StepUntil([this] { return Controller()->isTapFree; });
  const auto dialog = Controller()->dialogWindow;
  // The emoji on both sides are dropped from the name, which leaves the single character in the
  // middle.
  dialog->SetUsername("\U0001F409義\U0001F409");
  dialog->Run(dialog->ShowDialog("前半{Username}後半", true));
  Step(1);
  EXPECT_EQ(TextBox()->description->GetText(), "前");
  Step(2);
  // The first half takes two frames, and by the third the name is there as a whole with its tags.
  // It is not typed piece by piece, so no half-written tag is ever seen.
  EXPECT_EQ(TextBox()->description->GetText(), "前半<color=red>義</color>");
  Step(1);
  EXPECT_EQ(TextBox()->description->GetText(), "前半<color=red>義</color>後");
  StepUntil([this] { return TextBox()->isDone; });
  EXPECT_EQ(TextBox()->description->GetText(), "前半<color=red>義</color>後半");

  // A tap in the first half shows it all once, and nothing is typed after it.
  StepUntil([this] { return Controller()->isTapFree; });
  dialog->Run(dialog->ShowDialog("はじめの半分{Username}おわり", true));
  Step(2);
  Tap({375, 700});
  // More frames than the rest of the line would need. If the typing still ran after the tap, the
  // second half would appear twice.
  Step(20);
  EXPECT_EQ(TextBox()->description->GetText(), "はじめの半分<color=red>義</color>おわり");
}

TEST_F(TutorialSceneTest, OnlyAPublicLineCountsAsTheGreeting) {
  Enter();
  StepUntilSeen("軍師のヴォザレド");
  const auto room = TutorialMatchingMenuPresenter::Instance();
  room->SendChatMessage("作戦どおりに", true);
  // The flag that SendChatMessage takes decides: a line sent with true leaves the greeting open,
  // one sent with false settles it.
  EXPECT_FALSE(TutorialMatchingMenuPresenter::isChatSent());
  room->SendChatMessage("こんにちは〜", false);
  EXPECT_TRUE(TutorialMatchingMenuPresenter::isChatSent());
}

// Once the guide has been greeted, the script shows the chat as a whole: its cover is back and the arrow is gone.
TEST_F(TutorialSceneTest, TheGreetingsArrowGoesWhenTheChatIsShownAfterIt) {
  Enter();
  ReadUntil("早速挨拶してみましょ");
  StepUntil([] { return BoxesManager::mustShowGreetingArrow(); });
  const auto blocker = Controller()->blocker;
  // The cover over the chat is lifted while the greeting is awaited.
  EXPECT_FALSE(blocker->chatBlocker->IsActiveSelf());
  // This line is what the script waits for; without it ReadUntil would not get to the next text.
  TutorialMatchingMenuPresenter::Instance()->SendChatMessage("こんにちは〜", false);
  ReadUntil("下側のチャット機能");
  EXPECT_FALSE(BoxesManager::mustShowGreetingArrow());
  EXPECT_TRUE(blocker->chatBlocker->IsActiveSelf());
}

TEST_F(TutorialSceneTest, TheWindowMovesAHundredthAFrameToThePopUpHeight) {
  Enter();
  StepUntilSeen("軍師のヴォザレド");
  const auto dialog = Controller()->dialogWindow;
  const float start = DialogTop();
  dialog->Run(dialog->ChangeDialogToShowPopUp());
  EXPECT_FALSE(dialog->isDoneMoving);
  // No frame has been stepped yet: Run carries the coroutine to its first pause at once, so the
  // first hundredth is already gone.
  EXPECT_NEAR(DialogTop(), start - 0.01f, 1e-4f);
  StepUntil([&] { return dialog->isDoneMoving; });
  EXPECT_LE(DialogTop(), 0.26f);
  // The window stops at the first step that reaches 0.26 or less, so it ends less than one
  // hundredth below that height.
  EXPECT_GT(DialogTop(), 0.25f);
  EXPECT_EQ(TextBox()->description->GetText(), "");

  // Already at the low height, the window has nowhere to go, and the coroutine is done within the
  // call.
  dialog->Run(dialog->ChangeDialogToShowPopUp());
  EXPECT_TRUE(dialog->isDoneMoving);
}

// In the room the balloon hangs from its line, so that at the pop-up's low height the ready button, which she then
// asks for, is in sight; in battle it stands on the line, over the status menu.
TEST_F(TutorialSceneTest, AtItsLowHeightTheNarratorLeavesTheReadyButtonInSight) {
  Enter();
  StepUntilSeen("軍師のヴォザレド");
  const auto dialog = Controller()->dialogWindow;
  dialog->Run(dialog->ChangeDialogToShowPopUp());
  StepUntil([&] { return dialog->isDoneMoving; });
  // Shows the line afresh and gives the layout one frame before measuring, since the balloon's
  // place depends on the part that is played at that moment.
  const auto balloon = [&] {
    dialog->Run(dialog->ShowDialog("最後に準備完了を押して", false));
    Step();
    EXPECT_TRUE(dialog->balloon->IsActiveInScene());
    return ScreenRectOf(*dialog->balloon);
  };
  const Rect ready = ScreenRectOf(TutorialMatchingMenuPresenter::Instance()->isReadyButton->Object());
  // Heights grow upwards, so the balloon's top has to lie below the button's lower edge.
  EXPECT_LT(balloon().Max().y, ready.y);

  // Switches to the battle's layout without leaving the room; the balloon's lower edge must then
  // sit on the line instead.
  Controller()->isMatchingTutorial = false;
  Step();
  EXPECT_NEAR(balloon().y, DialogTop() * platform::kDesignSize.y, 1);
}

TEST_F(TutorialSceneTest, AShownBoxBobsUpAndDownEveryTwentyFrames) {
  Enter();
  StepUntilSeen("軍師のヴォザレド");
  const auto boxes = FindComponent<BoxesManager>();
  boxes->ShowBox(Boxes::ChatAllBox);
  boxes->ShowBox(Boxes::WaitForKurovane);
  EXPECT_FALSE(boxes->boxes[1]->IsActiveSelf());
  const auto box = boxes->boxes[static_cast<int>(Boxes::WaitForKurovane)];
  const float rest = box->Anchoring().anchorMin.y;
  // Nothing moves for 19 frames. The 20th lifts the box by 0.005 of the screen's height in one
  // jump, and 20 frames later it is back, so a full bob takes 40 frames.
  Step(19);
  EXPECT_FLOAT_EQ(box->Anchoring().anchorMin.y, rest);
  Step(1);
  EXPECT_NEAR(box->Anchoring().anchorMin.y, rest + 0.005f, 1e-5f);
  Step(20);
  EXPECT_NEAR(box->Anchoring().anchorMin.y, rest, 1e-5f);

  boxes->ShowJobImage();
  boxes->HideAllBoxes();
  // The job picture is not one of the boxes and has to survive when they are all hidden.
  EXPECT_TRUE(boxes->jobImage->IsActiveSelf());
}

// The header's castles, names and clock sit flush with the screen's edges: their box may show only its lower line, and
// that line, at rest or bobbed up, crosses none of them.
TEST_F(TutorialSceneTest, TheCastlesBoxFramesTheHeaderWithoutCrossingWhatIsInIt) {
  constexpr float kLine = 12;  // The frame's drawn line, from the box's edge inwards.
  Enter();
  StepUntilSeen("軍師のヴォザレド");
  const auto boxes = FindComponent<BoxesManager>();
  boxes->ShowBox(Boxes::CastleHPBox);
  const auto& box = *boxes->boxes[static_cast<int>(Boxes::CastleHPBox)];
  const Rect screen{0, 0, platform::kDesignSize.x, platform::kDesignSize.y};
  const auto header = FindComponent<HeaderPresenter>()->Object().GetAllInChildren<Graphic>();
  // Without any graphic the check of the lower line would pass without having compared anything.
  ASSERT_FALSE(header.empty());
  // The upper, left and right lines have to lie wholly outside the screen, so the box must reach
  // beyond it by at least the line's width on those sides. The lower line may be seen but must
  // touch no graphic of the header. The box's lower edge is returned so that the two positions can
  // be compared.
  const auto expectClear = [&](std::string_view when) {
    const Rect outer = ScreenRectOf(box);
    const Rect top{outer.x, outer.Max().y - kLine, outer.width, kLine};
    const Rect left{outer.x, outer.y, kLine, outer.height};
    const Rect right{outer.Max().x - kLine, outer.y, kLine, outer.height};
    for (const Rect& hidden : {top, left, right}) EXPECT_TRUE(hidden.Intersection(screen).IsEmpty()) << when;
    const Rect bottom{outer.x, outer.y, outer.width, kLine};
    for (const auto& graphic : header) {
      EXPECT_TRUE(bottom.Intersection(ScreenRectOf(graphic->Object())).IsEmpty()) << graphic->Object().name << when;
    }
    return outer.y;
  };
  Step();
  const float resting = expectClear(" at rest");
  Step(20);
  // Comparing the edges proves that the second check really saw the raised box and not the resting
  // one again.
  EXPECT_GT(expectClear(" bobbed up"), resting);
}

}  // namespace
