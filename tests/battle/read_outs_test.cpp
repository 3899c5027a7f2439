/*
 * Drives a running battle and checks what it lays over the figures: damage read-outs, the combo
 * counter, timed effects, gauges and status icons. The fixture begins the battle in its
 * constructor, so a test starts with its models in place. Show puts a read-out on the enemy and
 * Watch steps frames until that read-out has gone, noting what appeared, how long it took and the
 * last text colour. Those notes stay in the fixture until the next Watch. The layout tests skip
 * Watch and stop in the middle of a read-out, to compare rectangles projected onto the screen.
 */
#include "battle/battle_test.h"
#include "battle/layout/gauges.h"
#include "battle/presentation/billboard.h"
#include "battle/presentation/combo_counter.h"
#include "battle/presentation/damage_display.h"
#include "battle/presentation/destroy_particles.h"
#include "battle/presentation/group_battle_icon_pool.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/plate_gives_way.h"
#include "battle/presentation/status_icon_list.h"
#include "battle/presentation/vexa_main_cam.h"
#include "engine/animation/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "foundation/config/vexa_settings.h"
#include "foundation/core/enum_common.h"

using NetworkData::AttackablePlayers;
using NetworkData::PassiveType;
using Texts = std::vector<std::string>;

namespace {

class ReadOutTest : public BattleTest {
 protected:
  ReadOutTest() { Begin(); }

  SceneObject& Target() const { return Model(kEnemy).Object(); }

  // Plays the read-out to its end: its numbers and the names of its overlays, as they appeared.
  Texts Watch() {
    // The reference turns false once the read-out is destroyed, and that ends the loop. With no
    // read-out on the target the loop never runs, so the result is empty and seconds is 0.
    const auto display = Target().GetInChildren<DamageDisplay>();
    std::vector<Ref<SceneObject>> seen;
    Texts shown;
    for (seconds = 0; display; seconds += Time::kFrameSeconds, Step()) {
      for (const auto& part : display->Object().Children()) {
        // A part counts from the first frame in which it is active, and only once, so the list is
        // in order of appearance; parts that rise in the same frame keep their order as children.
        if (!part->IsActiveSelf() || std::ranges::count(seen, part) > 0) continue;
        seen.push_back(part);
        const auto label = part->GetInChildren<Text>();
        shown.push_back(label ? label->GetText() : part->name);
        // Overlays without a text leave the colour alone, so a "Critical" that rises after the
        // number does not hide the number's colour.
        if (label) lastColor = label->color;
      }
    }
    return shown;
  }
  Texts Show(const AttackablePlayers& hit, int order = 0) {
    DamageDisplay::ShowDamageDisplay(Target(), hit, order, nullptr);
    return Watch();
  }

  // Set by Watch for the read-out it played last, so a test must read it before it shows the next
  // one.
  float seconds = 0;
  Color lastColor;
};

TEST_F(ReadOutTest, AHitShowsItsNumbersAndThenItsWords) {
  struct Case {
    AttackablePlayers hit;
    int order;
    Texts shown;
    float seconds;
  };
  // Signs fall away and parts add up: -50 with a plus part of 30 reads 80. A shadow hit first
  // takes its extras off, 105 - 10 - 20 = 75, and halves the rest in whole numbers to 37 and 37. A
  // split in three gives 37.5%, 32.5% and 30%, cut down to whole numbers, so 100 reads 37, 32 and
  // 30. A double hit keeps its signs. A combo of 1 earns no word while 2 does, and "survive" is
  // named in the last row but not beside a lone Miss.
  const Case cases[] = {
      {{.changedHp = -50, .changedPlusHp = 30}, 0, {"80"}, 1.8f},
      {{.isCritical = true, .changedHp = -90, .changedEp = -5}, 0, {"5", "90", "Critical"}, 2.4f},
      {{.isShadow = true, .changedHp = -105, .additionalDamage = 10, .dualWieldDamage = 20},
       0,
       {"37", "37", "20", "10"},
       3},
      {{.isDoubleDamage = true, .changedHp = -70, .firstChangedHp = -30, .secondChangedHp = -40},
       0,
       {"-30", "-40"},
       2.2f},
      {{.changedHp = -1000, .vulcanAddDamage = 12}, 1, {"375", "325", "300", "12"}, 3},
      {{.changedHp = -100}, 2, {"37", "32", "30"}, 2.6f},
      {{.isLucky = true, .combo = 1, .changedHp = -100}, 1, {"100", "Lucky"}, 2.1f},
      {{.statusEffects = {"survive"}, .isForesight = true}, 0, {"Miss"}, 1.8f},
      {{.statusEffects = {"survive"},
        .isCut = true,
        .isRevenge = true,
        .isSteal = true,
        .isLateBenefit = true,
        .combo = 2,
        .changedHp = -1},
       0,
       {"1", "Guard", "Survive", "Revenge", "Steal", "LateBenefit", "2COMBO!"},
       3.6f},
  };
  for (const Case& each : cases) {
    // Show has to run before the time is compared, since Watch fills seconds on the way.
    EXPECT_EQ(Show(each.hit, each.order), each.shown);
    EXPECT_NEAR(seconds, each.seconds, 0.05f) << each.shown.front();
  }
}

TEST_F(ReadOutTest, TheColourTellsWhatKindOfChangeItWas) {
  const auto& colours = VexaSettings::Instance()->damageDisplayColor;
  // All five hits are critical, yet only a loss takes a critical colour. In the second row the
  // change of -1 is read first and the -9 after it, so the last colour is that of the -9, which is
  // the normal one here.
  const std::tuple<int, int, Color> criticals[] = {{-9, 0, colours.criticalHpAttack},
                                                   {-9, -1, colours.normalHpAttack},
                                                   {9, 0, colours.hpRecovery},
                                                   {0, -9, colours.criticalEpAttack},
                                                   {0, 9, colours.epRecovery}};
  for (const auto& [hp, ep, colour] : criticals) {
    Show({.isCritical = true, .changedHp = hp, .changedEp = ep});
    EXPECT_EQ(lastColor, colour) << hp << ", " << ep;
  }
}

TEST_F(ReadOutTest, CastlesAndPlainChangesHaveOrdersOfTheirOwn) {
  // The castle's order differs from a figure's: the combo comes straight after Critical, and Miss
  // and LateBenefit follow. The guardian's flag gives the same LateBenefit word as the plain one.
  DamageDisplay::ShowCastleDamageDisplay(
      Target(), {.isCritical = true, .combo = 3, .changedHp = -40, .isForesight = true, .isLateBenefitGuardian = true},
      0);
  EXPECT_EQ(Watch(), (Texts{"40", "Critical", "3COMBO!", "Miss", "LateBenefit"}));
  // The second amount, 5, is read before the first, -20, and the words follow both numbers.
  DamageDisplay::ShowMoveDamageDisplay({PassiveOf("survive")}, Target(), -20, 5, true, true);
  EXPECT_EQ(Watch(), (Texts{"5", "20", "Survive", "Miss", "Lucky"}));
}

// A read-out is as large on the screen near and far, however close the camera comes, and one over a figure at the
// screen's edge slides in to be read whole.
TEST_F(ReadOutTest, ANumberReadsAlikeNearAndFarAndWholeAtTheEdge) {
  // Moves only the scene object, so the figure is drawn over another cell without a move being
  // played.
  const auto standAt = [&](int x, int y) -> SceneObject& {
    Target().SetPosition(Cell(x, y).Object().Position());
    return Target();
  };
  const auto seen = [](Vec3 world) { return Camera::Main()->WorldToScreen(world); };
  // Shows a long number on the target, and gives the read-out a few frames later.
  const auto hit = [&](SceneObject& target) -> SceneObject& {
    // Without this wait the search below could find the previous read-out, still standing over the
    // old place.
    StepSeconds(3);  // The last one has gone.
    DamageDisplay::ShowDamageDisplay(target, {.changedHp = -12345678}, 0, nullptr);
    Step(3);
    return target.GetInChildren<DamageDisplay>()->Object();
  };
  // Projects two opposite corners of the letters' area, which gives the number's rectangle in
  // screen units.
  const auto letters = [&](SceneObject& display) {
    const Text& label = *display.GetInChildren<DamageDisplay>()->hpDmgValueText;
    const Rect area = label.LetterArea();
    return Rect::Between(Vec2(seen(label.Object().ToWorld({area.Min(), 0}))),
                         Vec2(seen(label.Object().ToWorld({area.Max(), 0}))));
  };

  std::vector<float> heights;
  for (const bool isClose : {false, true}) {
    if (isClose) VexaMainCam::Instance()->ZoomTo({battle.stage->GetPanel(5, 5)});
    StepSeconds(1.5);
    for (const int row : {0, 9}) {
      SceneObject& display = hit(standAt(5, row));
      // The screen height of one local unit of the read-out. It must match the size that
      // LockToScreenSize holds, whatever the row or the zoom.
      const float unit = seen(display.ToWorld({0, 1, 0})).y - seen(display.Position()).y;
      EXPECT_NEAR(unit, display.Get<LockToScreenSize>()->sizeOnScreen, 0.5f) << row << (isClose ? " close" : "");
      heights.push_back(letters(display).height);
    }
  }
  // The four heights are far and close, at rows 0 and 9. This floor keeps the comparison below
  // from passing on four heights that are all zero.
  EXPECT_GT(heights.front(), 30);
  for (const float height : heights) EXPECT_NEAR(height, heights.front(), 1);

  // The edge checks need the whole field in view, so the zoom is undone and given time to finish
  // first.
  VexaMainCam::Instance()->ReturnToDefault();
  StepSeconds(1.5);
  // The outermost columns of a field eleven cells wide, where a long number centred on its figure
  // would run off the screen.
  for (const int column : {0, 10}) {
    const Rect number = letters(hit(standAt(column, 5)));
    EXPECT_GE(number.x, 0) << column;
    EXPECT_LE(number.Max().x, ScreenSize().x) << column;
  }
  // Nor does it lie under the buddy's button, in the field's corner.
  const Ref<SceneObject> button = battle.player->buddyBlastObj;
  // The button is shown before it is measured, and the figure then stands in the last column and
  // the last row.
  button->SetActive(true);
  const Rect corner = ScreenRectOf(*button);
  const Rect number = letters(hit(standAt(10, 9)));
  EXPECT_TRUE(number.Intersection(corner).IsEmpty()) << number.y << " under " << corner.Max().y;
}

// The numbers of one hit, near and far, stand apart, so that no two are read as one, clear of the word that follows
// them, and under their figure's name and bars rather than over them.
TEST_F(ReadOutTest, TheNumbersOfAHitStandApartAndUnderTheirFiguresPlate) {
  const auto seen = [](const SceneObject& object, const Rect& area) {
    // Sorting the corners on each axis gives a proper rectangle whichever way the projection turns
    // them.
    const auto at = [&](Vec2 corner) { return Vec2(Camera::Main()->WorldToScreen(object.ToWorld({corner, 0}))); };
    return Rect::Between(glm::min(at(area.Min()), at(area.Max())), glm::max(at(area.Min()), at(area.Max())));
  };
  PlayerModel& target = Model(kEnemy);
  for (const bool isClose : {false, true}) {
    if (isClose) VexaMainCam::Instance()->ZoomTo({battle.stage->GetPanel(target.Position())});
    // Lets the camera arrive, and on the second pass also lets the first read-out end, so that the
    // search below finds the new one.
    StepSeconds(3);
    DamageDisplay::ShowDamageDisplay(Target(),
                                     {.isCritical = true,
                                      .isShadow = true,
                                      .changedHp = -9988,
                                      .additionalDamage = 466,
                                      .dualWieldDamage = 68,
                                      .changedEp = -466},
                                     0, nullptr);
    StepSeconds(2.4f);  // Every number has risen, and the word after them.
    // Each by its letters' em, outline and all, without the blank of its line above and below.
    std::vector<Rect> numbers;
    for (const auto& label : Target().GetInChildren<DamageDisplay>()->Object().GetAllInChildren<Text>()) {
      if (label->GetText().empty()) continue;
      const Rect line = label->LetterArea();
      const float em = label->Style().size;
      numbers.push_back(seen(label->Object(), {line.x, line.Center().y - em / 2, line.width, em}));
    }
    // The five are 466 for changedEp, two shadow halves, 68 and 466. The halves come from 9988 -
    // 466 - 68 = 9454, which makes 4727 each. Stopping here keeps the overlap checks from passing
    // with too few numbers.
    ASSERT_EQ(numbers.size(), 5u);
    const auto& word = *Target().GetInChildren<DamageDisplay>()->criticalSprite->GetInChildren<SpriteRenderer>();
    const Rect critical = seen(word.Object(), word.Bounds());
    const Text& name = *target.nameLabel;
    const Rect plate = seen(name.Object(), name.LetterArea());
    const SceneObject& bar = target.healthBarFillGauge->Object();
    const Rect bars = seen(bar, bar.LocalRect());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      EXPECT_TRUE(numbers[i].Intersection(plate).IsEmpty()) << i << (isClose ? " close" : "");
      EXPECT_TRUE(numbers[i].Intersection(bars).IsEmpty()) << i << (isClose ? " close" : "");
      EXPECT_TRUE(numbers[i].Intersection(critical).IsEmpty()) << i << (isClose ? " close" : "");
      // Starting at i + 1 compares each pair once, ten pairs for five numbers.
      for (std::size_t j = i + 1; j < numbers.size(); ++j) {
        EXPECT_TRUE(numbers[i].Intersection(numbers[j]).IsEmpty()) << i << " and " << j << (isClose ? " close" : "");
      }
    }
  }
}

// In a crowded field the numbers of a hit stand over the plate of the figure in front: that plate grows faint while
// they do, so that they are read clear of its name, and comes back whole once they have gone. A plate far off stays.
TEST_F(ReadOutTest, APlateUnderTheNumbersOfAnotherGivesWayToThem) {
  const auto standAt = [&](int id, int x, int y) { Model(id).Object().SetPosition(Cell(x, y).Object().Position()); };
  standAt(kAlly, 3, 5);  // Just in front of the target.
  standAt(kUser, 9, 0);
  // Gives the alpha of each group the plate fades. Comparing the whole list with two values also
  // checks that there are exactly two groups.
  const auto alphaOf = [&](int id) {
    std::vector<float> alphas;
    for (const auto& group : Model(id).billboardRoot->Get<PlateGivesWay>()->groups) alphas.push_back(group->alpha);
    return alphas;
  };
  const auto seen = [](const SceneObject& object, const Rect& area) {
    const auto at = [&](Vec2 corner) { return Vec2(Camera::Main()->WorldToScreen(object.ToWorld({corner, 0}))); };
    return Rect::Between(glm::min(at(area.Min()), at(area.Max())), glm::max(at(area.Min()), at(area.Max())));
  };
  const std::vector<float> whole(2, 1.0f);
  const std::vector<float> faint(2, PlateGivesWay::kFaint);
  for (const bool isClose : {false, true}) {
    if (isClose) VexaMainCam::Instance()->ZoomTo({battle.stage->GetPanel(Model(kEnemy).Position())});
    StepSeconds(3);
    // The starting state matters on the second pass too: the plate must have recovered from the
    // first before it can be seen to fade again.
    EXPECT_EQ(alphaOf(kAlly), whole);
    DamageDisplay::ShowDamageDisplay(
        Target(), {.isCritical = true, .isShadow = true, .changedHp = -9988, .additionalDamage = 466}, 0, nullptr);
    StepSeconds(2.2f);  // Every number has risen, and the word after them.
    const Text& name = *Model(kAlly).nameLabel;
    const Rect front = seen(name.Object(), name.LetterArea());
    bool isCovered = false;
    for (const auto& label : Target().GetInChildren<DamageDisplay>()->Object().GetAllInChildren<Text>())
      isCovered |=
          !label->GetText().empty() && !seen(label->Object(), label->LetterArea()).Intersection(front).IsEmpty();
    // The fading proves nothing unless some number really lies over the ally's name, so the test
    // stops here if the scene no longer brings that about.
    ASSERT_TRUE(isCovered) << (isClose ? "close" : "far");
    EXPECT_EQ(alphaOf(kAlly), faint) << (isClose ? "close" : "far");
    EXPECT_EQ(alphaOf(kUser), whole) << (isClose ? "close" : "far");
    // That makes 3.7 seconds since the hit, enough for the read-out to be gone and for the plate
    // to have returned to full alpha.
    StepSeconds(1.5f);
    EXPECT_FALSE(Target().GetInChildren<DamageDisplay>());
    EXPECT_EQ(alphaOf(kAlly), whole) << (isClose ? "close" : "far");
  }
}

TEST_F(ReadOutTest, ASecondComboKeepsTheCounterUp) {
  const auto counter = battle.menus->ComboCounter();
  counter->ShowCombo(2);
  StepSeconds(0.5);
  // Comes half a second into the first combo and starts the time anew. The counter still stands
  // 0.9 seconds after this call, 1.4 after the first, and is gone at 1.1. Were the first call's
  // time still running, 37 would vanish about half a second after it came up.
  counter->ShowCombo(37);
  StepSeconds(0.9);
  EXPECT_TRUE(Sees("37"));
  StepSeconds(0.2);
  EXPECT_FALSE(Sees("37"));
}

TEST_F(ReadOutTest, AnEffectLastsForTheSumOfItsParticleSystems) {
  const Ref<SceneObject> effect = Target().AddChild("Effect");
  // The times add up across the object and its child, 1 + 2 = 3 seconds. The effect still stands
  // at 2.9, which the longer system alone would not explain, and is gone by 3.2.
  effect->Add<ParticleSystem>()->duration = 1;
  effect->AddChild("Sparks").Add<ParticleSystem>()->duration = 2;
  effect->Add<DestroyParticles>();
  StepSeconds(2.9);
  EXPECT_TRUE(effect);
  StepSeconds(0.3);
  EXPECT_FALSE(effect);
}

using GaugeTest = ReadOutTest;

TEST_F(GaugeTest, ABarDropsAtOnceAndItsTrailFollows) {
  const auto gauge = Model(kEnemy).healthBarFillGauge;
  Model(kEnemy).SetHP(400);
  Step();
  // 400 of 1000 shows on the bar within a frame, while the white trail has come down only 0.03
  // from full.
  EXPECT_FLOAT_EQ(gauge->Bar->fillAmount, 0.4f);
  EXPECT_FLOAT_EQ(gauge->WhiteBar->fillAmount, 0.97f);
  StepSeconds(4);
  // Compared without tolerance: the trail must land on the bar's own value, not merely come near
  // it.
  EXPECT_EQ(gauge->WhiteBar->fillAmount, gauge->Bar->fillAmount);
  EXPECT_NEAR(gauge->Bar->fillAmount, 0.4f, 0.01f);

  // A maximum of zero gives an empty bar. The negative change that follows is a gain, and it fills
  // the bar to 1 and no further.
  gauge->SetGaugeValue(5, 0);
  EXPECT_EQ(gauge->Bar->fillAmount, 0);
  gauge->ChangeGaugevalue(-600, 0.2f);
  StepSeconds(0.3);
  EXPECT_EQ(gauge->Bar->fillAmount, 1);
}

TEST_F(GaugeTest, APenaltyLowersTheCeilingThatTheCastlesGaugeShows) {
  using Gauge = Vexa::UI::GateGaugeSliderPresenter;
  Workbench bench;
  const auto castle = BuildSliderGauge<Gauge>(bench.Top(), "Castle", {});
  const auto penalty = BuildSliderGauge<Gauge>(bench.Top(), "Penalty", {.framed = false});
  // The penalty gauge passes its value and lowered ceiling on to this master, which is why the
  // castle reads 400/800 further down.
  penalty->masterGateGaugeSliderPresenter = castle;
  bench.Release(battle.canvas);
  EXPECT_FALSE(castle.Object().IsActiveSelf());

  castle->SetGaugeValue(12.7f, 30);
  // The value is cut down, not rounded: 12.7 reads 12.
  EXPECT_EQ(castle->valueText->GetText(), "12/30");
  penalty->SetPenaltyGaugevalue(200, 500, 800);
  // 200 of penalty beside a ceiling of 800 fills 200 / 1000 = 0.2, while the text shows the value
  // and the ceiling.
  EXPECT_FLOAT_EQ(penalty->mainSlider->Value(), 0.2f);
  EXPECT_EQ(penalty->valueText->GetText(), "500/800");
  EXPECT_TRUE(penalty->valueText->Object().IsActiveInScene());
  // Takes 100 from the 500 that the penalty gauge set. The text keeps the lowered ceiling of 800
  // although 1000 is passed, but the slider is measured against the 1000: 400 / 1000 = 0.4, where
  // 800 would give 0.5.
  castle->ChangeGaugevalue(100, 1000);
  EXPECT_EQ(castle->valueText->GetText(), "400/800");
  Step(3);
  EXPECT_TRUE(castle->damageSlider->Object().IsActiveInScene());
  StepSeconds(2);
  // The damage slider is up only while it catches up, then hides with its value on the new level.
  EXPECT_FALSE(castle->damageSlider->Object().IsActiveInScene());
  EXPECT_FLOAT_EQ(castle->damageSlider->Value(), 0.4f);
}

class StatusIconTest : public ReadOutTest {
 protected:
  StatusIconList& List() const { return *Model(kEnemy).iconLists; }
  // Every call advances a frame before it looks, and that holds for the calls made inside a
  // StepUntil condition as well.
  Texts Shown() {
    Step();
    Texts names;
    for (const auto& icon : List().Object().GetAllInChildren<StatusIcon>()) names.push_back(icon->img->sprite.name);
    return names;
  }
};

TEST_F(StatusIconTest, RowsTakeTurnsAndCloseUpAfterARemoval) {
  Records<NetworkData::Passive> passives{
      PassiveOf("kiba"),  PassiveOf("survive"), PassiveOf("flame", 0), nullptr,
      PassiveOf("regen"), PassiveOf("Eagle"),   PassiveOf("shadow"),   PassiveOf("additionalAttack")};
  // The fraction is dropped, so 2.7 picks the picture that ends in _2.
  passives[7]->value2 = 2.7f;
  // Of these eight entries four become icons. The null, survive, the flame with 0 and Eagle leave
  // neither an icon nor a gap, and adding kiba again below makes no second one. Three fit in a
  // row, so the fourth waits for the next row's turn.
  List().UpdateStatusList(passives);
  List().AddStatusIcon(PassiveType::kiba, 0);
  EXPECT_EQ(Shown(), (Texts{"kiba", "regen", "shadow"}));
  StepUntil([&] { return Shown() == Texts{"additionalAttack_2"}; }, 2.1);
  StepSeconds(1);
  EXPECT_EQ(Shown().size(), 3);

  List().RemoveStatusIcon(PassiveType::regen);
  // With regen gone three icons remain, so the one from the second row moves up and all of them
  // show at once.
  List().ResetStatusIconList();
  EXPECT_EQ(Shown(), (Texts{"kiba", "shadow", "additionalAttack_2"}));
}

TEST_F(StatusIconTest, ACastlesIconsCanBeLiftedAndComeBack) {
  List().UpdateCastleStatusList({PassiveOf("flame"), PassiveOf("reraise")});
  List().RemoveStatusIcon(PassiveType::flame);
  EXPECT_EQ(Shown(), Texts{"reraise"});
  List().AllClear();
  List().AddCastleStatusIcon(PassiveType::reraise, 0);
  // The second call is a repeat and must not add another icon.
  List().AddCastleStatusIcon(PassiveType::reraise, 0);
  EXPECT_EQ(Shown(), Texts{"reraise"});
}

TEST_F(StatusIconTest, ThePoolHasAPictureForEveryJobAndStatus) {
  const auto pool = GroupBattleIconPool::Instance();
  EXPECT_EQ(std::ranges::count_if(pool->jobIcons, [](const auto& job) { return static_cast<bool>(job.sprite); }), 24);
  // Walks the values from 0 up to perfect_foresight, so a type added after that one is not checked
  // until this bound moves. The equality works both ways: a status must have a picture, and any
  // other type must have none.
  for (int value = 0; value <= static_cast<int>(PassiveType::perfect_foresight); ++value) {
    const auto type = static_cast<PassiveType>(value);
    EXPECT_EQ(static_cast<bool>(pool->GetStatusIconSprite(type, 0)), StatusIconList::IsStatusPassive(type))
        << EnumCommon::ToString(type);
  }
}

TEST_F(StatusIconTest, ANumberThePoolLacksShowsTheFirstPictureAndJobZeroIsJobOne) {
  const auto pool = GroupBattleIconPool::Instance();
  const auto entry =
      std::ranges::find(pool->statusIcons, PassiveType::additionalAttack, &GroupBattleIconPool::StatusIcon::type);
  ASSERT_NE(entry, pool->statusIcons.end());
  const std::vector<Sprite>& levels = entry->sprite;
  ASSERT_GE(levels.size(), 2);
  // Numbers count from one, so 2 picks index 1. Zero, a negative number or one past the end falls
  // back to the first picture. At least two levels are required above, or the pick of 2 would read
  // past the list.
  const std::pair<int, std::size_t> picks[] = {{-1, 0}, {0, 0}, {1, 0}, {2, 1}, {std::ssize(levels) + 1, 0}};
  for (const auto& [num, level] : picks) {
    EXPECT_EQ(pool->GetStatusIconSprite(PassiveType::additionalAttack, num).name, levels[level].name) << num;
  }
  EXPECT_FALSE(pool->GetCastleStatusIconSprite(PassiveType::none, 1));
  // Makes sure job 1 has a picture, since two empty sprites would also compare equal.
  ASSERT_TRUE(pool->GetGroupBattleJobIconSprite(1));
  EXPECT_EQ(pool->GetGroupBattleJobIconSprite(0), pool->GetGroupBattleJobIconSprite(1));
  EXPECT_FALSE(pool->GetGroupBattleJobIconSprite(99));
}

}  // namespace
