/*
 * Plays a player's choice in the action turn, by strokes on the field, taps on the arrows'
 * buttons, chat and items, and checks what reaches the link. A test starts with BeginAs, which
 * sets up the user, begins the battle and shows the overlay. After that, input comes through Drag,
 * Press and Tap or straight into FlickEvent. The outcome is read from link->actionType, which
 * keeps its last code until another replaces it, and from the explanation in the status menu.
 * Several tests therefore choose something first, so that a refused choice can be seen to leave
 * the code alone.
 */
#include "battle/battle_test.h"
#include "battle/presentation/flick_arrow.h"
#include "battle/presentation/item_list.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/stage_ui.h"
#include "battle/presentation/status_menu_presenter.h"
#include "battle/presentation/ui_count_down.h"
#include "battle/presentation/vexa_main_cam.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using enum FlickArrow::Direction;

namespace {

// In screen pixels with y going up. It lies well inside the field, unlike the starts {20, 200} and
// {375, 1250} in the stroke cases, from which nothing is chosen.
constexpr Vec2 kMiddle{375, 700};

class ActionChoiceTest : public BattleTest {
 protected:
  // Job, weapon and deadly are written into the roster before Begin, which hands the roster to the
  // player. The skill costs 150, the figure that the arrow and explanation cases below rely on.
  void BeginAs(int jobId) {
    auto& user = *roster[0];
    user.jobId = jobId;
    user.rightSkillWeaponId = 1;
    user.rightSkillWeapon =
        Master::Weapon{.name = "一閃", .explain = "斬る", .useEp = 150, .effectablePositions = Within(2)};
    user.deadly = Master::Deadly{.id = jobId, .name = "大技", .explain = "強い", .effectablePositions = Within(2)};
    Begin();
    // The overlay is shown only after the turn has been entered, so that it opens in an action
    // turn.
    EnterTurn(kActionTurn);
    Overlay().ShowFlickArrow();
  }
  static FlickArrow& Overlay() { return *FlickArrow::Instance(); }
  StatusMenuPresenter& Menu() const { return *battle.menus->StatusMenu; }
  // Empty while it is hidden.
  std::string Explanation() const {
    return Menu().actionExplain->IsActiveInScene() ? Menu().actionExplainText->GetText() : "";
  }
  // The picture's name, or "-" for a hidden arrow.
  static std::string Arrow(FlickArrow::Direction d) {
    const auto arrow = Overlay().ArrowObjectFor(d);
    return arrow->IsActiveSelf() ? arrow->Get<Image>()->sprite.name : "-";
  }
};

// A stroke must keep less than 20 degrees from an axis (19 and 341 count as up, 20 and 340 do
// not), be longer than 25 but shorter than 300 pixels, and be quick: the 100 pixels to the left
// that fail here fail for taking 18 frames.
TEST_F(ActionChoiceTest, OnlyAQuickStraightStrokeOnTheFieldChooses) {
  struct Case {
    float degrees, distance;
    const char* code;
    int frames = 4;
    Vec2 from = kMiddle;
  };
  const Case cases[] = {
      {0, 100, "SP_D"},
      {19, 100, "SP_D"},
      {341, 100, "SP_D"},
      {20, 100, ""},
      {340, 100, ""},
      {45, 100, ""},
      {90, 100, "D"},
      {71, 100, "D"},
      {110, 100, ""},
      {180, 31, "RS"},
      {180, 25, ""},
      {0, 0, ""},
      {270, 299, "A"},
      {0, 300, ""},
      {270, 100, "", 18},
      {0, 200, "", 4, {20, 200}},
      {180, 200, "", 4, {375, 1250}},
  };
  BeginAs(1);
  for (const Case& stroke : cases) {
    // Cleared for each stroke, or one that chooses nothing would still show the code of the stroke
    // before.
    link->actionType = "";
    const float radians = glm::radians(stroke.degrees);
    // Sine goes to x and cosine to y, so degrees run clockwise from straight up: 90 degrees over
    // 100 pixels ends at (475, 700), a flick to the right.
    Drag(stroke.from, stroke.from + stroke.distance * Vec2(std::sin(radians), std::cos(radians)), stroke.frames);
    EXPECT_EQ(link->actionType, stroke.code) << stroke.degrees << " degrees, " << stroke.distance << " pixels";
  }
}

TEST_F(ActionChoiceTest, TheOverlayBrightensUnderTheFingerFadesAfterAFlickAndThenGoes) {
  BeginAs(1);
  const auto alpha = [] { return Overlay().Object().Get<CanvasGroup>()->alpha; };
  StepSeconds(1);
  EXPECT_EQ(alpha(), 0.5f);
  Press(kMiddle);
  StepSeconds(1);
  EXPECT_GT(alpha(), 0.98f);
  EXPECT_EQ(Overlay().ArrowObjectFor(DOWN)->LocalScale(), Overlay().selectedScale);
  Release();

  // A flick to the left, which puts "A" in the link. The later one to the right would turn it into
  // "D" if the hidden overlay still listened.
  Drag(kMiddle, kMiddle - Vec2(100, 0));
  StepSeconds(1.5);
  EXPECT_EQ(alpha(), 0);
  Overlay().HideFlickArrow();
  Drag(kMiddle, kMiddle + Vec2(100, 0));
  StepSeconds(1);
  EXPECT_EQ(link->actionType, "A");
  EXPECT_FALSE(Overlay().Object().IsActiveSelf());
}

// The battle begins once, as job 1, and each case only overwrites the model, so the skill's cost
// stays at 150: with 149 the lower arrow is hidden. For job 53 the upper arrow appears at 500 and
// not at 499, while job 13 has it even at 0.
TEST_F(ActionChoiceTest, TheArrowsShowWhatTheUserCanDo) {
  BeginAs(1);
  struct Case {
    int job, emotion;
    bool deadly, sealed;
    std::string arrows;  // Up, down, right, left.
  };
  const Case cases[] = {
      {1, 600, false, false, "- Skill - Attack"},
      {1, 149, true, false, "- - Deadly Attack"},
      {41, 600, false, true, "- SkillSealed - Heal"},
      {53, 499, false, false, "- Skill - Attack"},
      {53, 500, false, false, "SpecialDeadly Skill - Attack"},
      {13, 0, false, false, "SpecialDeadly - - Attack"},
      {61, 0, false, false, "- - - Attack"},
  };
  for (const Case& state : cases) {
    Model(kUser).MyJobMaster->id = state.job;
    Model(kUser).emotion = state.emotion;
    Model(kUser).CanUseDeadly = state.deadly;
    // Somebody carries the sealing passive in every case. Given to the ally, it must leave the
    // user's own arrow unsealed.
    const int sealedId = state.sealed ? kUser : kAlly;
    Overlay().ProcessPassiveSkillsEffect(
        {NetworkData::SyncPlayer{.id = sealedId, .passives = {PassiveOf("skillUnavailable")}}}, kUser);
    // Shown again in each round, so that the arrows are worked out from the state just set.
    Overlay().ShowFlickArrow();
    EXPECT_EQ(fmt::format("{} {} {} {}", Arrow(UP), Arrow(DOWN), Arrow(RIGHT), Arrow(LEFT)), state.arrows) << state.job;
  }
}

// With the camera as close as it comes, on the user's range, every arrow and the countdown leave the names of the user
// and of the one right behind to be read, both on two lines, also while the upper arrow grows under the finger; and
// they keep clear of each other.
TEST_F(ActionChoiceTest, TheArrowsAndTheCountdownLeaveTheNamesAboutTheUserInSight) {
  roster[0]->name = "真田の若武者";
  roster[1]->name = "夜霧のお蝶";
  roster[1]->x = 2;
  roster[1]->y = 3;
  BeginAs(13);  // The upper arrow too.
  battle.stageUi->StartInput(kActionTurn);
  VexaMainCam::Instance()->ZoomTo(Model(kUser).GetAttackPanels());
  battle.stageUi->uiCountDown->StartCount(5);
  StepSeconds(2);
  ASSERT_EQ(Arrow(UP), "SpecialDeadly");

  // The label stands in the world and the arrows on the screen, so two opposite corners of its
  // letters are taken through the camera to make rectangles that can be compared.
  const auto nameOf = [this](int id) {
    const Text& name = *Model(id).nameLabel;
    const Rect letters = name.LetterArea();
    const auto seen = [&](Vec2 corner) {
      return Vec2(Camera::Main()->WorldToScreen(name.Object().ToWorld({corner, 0})));
    };
    return Rect::Between(seen(letters.Min()), seen(letters.Max()));
  };
  // The plain pass has to come first, as nothing here shrinks the upper arrow again once
  // SetItemScale has enlarged it.
  for (const bool held : {false, true}) {
    if (held) Overlay().SetItemScale(UP);
    std::vector<std::pair<std::string, Rect>> shown = {
        {"name", nameOf(kUser)},
        {"name behind", nameOf(kAlly)},
        {"countdown", ScreenRectOf(battle.stageUi->uiCountDown->Object())}};
    for (const auto d : {UP, DOWN, RIGHT, LEFT}) {
      const auto arrow = Overlay().ArrowObjectFor(d);
      if (arrow->IsActiveSelf()) shown.emplace_back(arrow->name, ScreenRectOf(*arrow));
    }
    // Guards the premise: a name that fitted on one line would take less room and make the check
    // below too easy.
    EXPECT_GT(shown[0].second.height, 50) << "two lines";
    EXPECT_GT(shown[1].second.height, 50) << "two lines";
    // Each pair is compared once, the two names with each other included.
    for (std::size_t i = 0; i < shown.size(); ++i) {
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        EXPECT_TRUE(shown[i].second.Intersection(shown[j].second).IsEmpty())
            << shown[i].first << ", " << shown[j].first << (held ? ", held" : "");
      }
    }
  }
}

// Job 53 can flick up from 500, so 499 is one short: the explanation goes, yet the link still
// holds SP_D.
TEST_F(ActionChoiceTest, EachChoiceIsExplainedWithItsCost) {
  BeginAs(53);
  Overlay().FlickEvent(DOWN);
  EXPECT_EQ(Explanation(), "<color=red>一閃</color>  <color=orange>消費気合：</color> 150\n斬る");
  Overlay().FlickEvent(RIGHT);
  EXPECT_EQ(Explanation(), "<color=red>大技</color>  <color=orange>消費気合：</color> 500\n強い");
  Overlay().FlickEvent(UP);
  EXPECT_THAT(Explanation(), testing::StartsWith("<color=red>水縛渦</color>"));
  Model(kUser).SetEp(499);
  Overlay().FlickEvent(UP);
  EXPECT_EQ(Explanation(), "");
  EXPECT_EQ(link->actionType, "SP_D");

  // Puts an explanation back, so that ClearActionExplain has something to clear.
  Overlay().FlickEvent(DOWN);
  Menu().ClearActionExplain();
  EXPECT_EQ(Explanation(), "");
}

// BeginAs arms only the right hand. The flick down first brings up that weapon's explanation,
// which the empty left hand must then replace with nothing, though LS is still sent.
TEST_F(ActionChoiceTest, ADualWielderFlicksUpForTheLeftHandEvenWhenItIsEmpty) {
  BeginAs(12);
  Overlay().FlickEvent(DOWN);
  Overlay().FlickEvent(UP);
  EXPECT_EQ(link->actionType, "LS");
  EXPECT_EQ(Explanation(), "");
}

// With too few points the blast leaves the "A" of the flick before it. With exactly the 300 it
// costs, the first flick explains it, and after the second the code is "B" and the explanation is
// gone.
TEST_F(ActionChoiceTest, TheBuddysBlastNeedsItsActionPointsAndIsExplainedOnce) {
  roster[0]->buddy =
      NetworkData::Buddy{.buddySkillBlast = NetworkData::BuddySkillBlast{.useAp = 300, .contentExplain = "虎"}};
  BeginAs(1);
  Overlay().FlickEvent(LEFT);
  Overlay().FlickEvent(BUDDY);
  EXPECT_EQ(link->actionType, "A");
  EXPECT_EQ(Explanation(), "");

  battle.player->Group1ActionPoint = 300;
  Step(2);
  Overlay().FlickEvent(BUDDY);
  EXPECT_EQ(Explanation(), "<color=red>共闘奥義</color>  <color=orange>消費AP：</color> 300\n虎");
  Overlay().FlickEvent(BUDDY);
  EXPECT_EQ(link->actionType, "B");
  EXPECT_EQ(Explanation(), "");
}

// The flick goes left although DOWN is expected: its direction is recorded, but the overlay does
// not fade and no code is sent.
TEST_F(ActionChoiceTest, InTheTutorialAFlickIsOnlyNoted) {
  BeginAs(1);
  Overlay().SetTutorial();
  Overlay().expectedEvent = DOWN;
  Drag(kMiddle, kMiddle - Vec2(100, 0));
  StepSeconds(2);
  EXPECT_EQ(Overlay().flickDirection, FlickDirection::Left);
  EXPECT_EQ(Overlay().Object().Get<CanvasGroup>()->alpha, 1);
  EXPECT_EQ(link->actionType, "");
}

// The right arrow is not offered here, so its button leaves RS standing where "D" would have
// replaced it. Once the overlay is hidden, the left button is dead too.
TEST_F(ActionChoiceTest, TheButtonsWorkOnlyWhileTheirArrowsAreOffered) {
  BeginAs(1);
  Step();
  Tap("Actions/Down/Button");
  Tap("Actions/Right/Button");
  EXPECT_EQ(link->actionType, "RS");
  Overlay().HideFlickArrow();
  Step();
  Tap("Actions/Left/Button");
  EXPECT_EQ(link->actionType, "RS");
}

TEST_F(ActionChoiceTest, ALineTypedInTheMenuIsSent) {
  BeginAs(1);
  Tap("ChatInput/Field");
  Type("突撃");
  Tap("送信");
  EXPECT_THAT(link->chat, testing::ElementsAre("突撃"));
}

// Neither an empty slot nor an item with a count of 0 can be chosen. The second SetItemData
// replaces the first list instead of adding to it, hence the single child.
TEST_F(ActionChoiceTest, AnItemCanBeChosenWhileAnyAreLeft) {
  BeginAs(1);
  const auto list = FindComponent<ItemListPresenter>();
  const auto riceballs = [](int count) { return ItemButton::Item(7, count, "握り飯", "うまい", "img/riceball.png"); };
  list->SetItemData({nullptr, riceballs(0)});
  Step();
  Tap("ItemButton(Clone)");
  EXPECT_TRUE(Sees("アイテム未選択"));

  list->SetItemData({riceballs(2)});
  Tap("ItemButton(Clone)");
  ASSERT_EQ(list->ListParent->ChildCount(), 1);
  EXPECT_EQ(FindComponent<ItemButton>()->image->sprite.name, "riceball");
  EXPECT_EQ(list->text->GetText(), "握り飯\n所持数 : 2\nうまい");
  EXPECT_EQ(link->actionType, "I");
  EXPECT_EQ(link->item_id, 7);
}

}  // namespace
