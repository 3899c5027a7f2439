/*
 * Builds controls on the fixture's screen, works them with taps, drags, text and keys, and checks
 * their values and their areas. Handlers write what they hear into a list, so the order of events
 * and the absence of unwanted ones are checked together. Expected caret positions follow from the
 * fake font at size 20: 10 units for an ASCII letter, 20 for a Japanese one.
 */
#include <cmath>

#include "engine/ui/widget_test.h"

namespace engine {
namespace {

using platform::Key;
using testing::ElementsAre;
using ControlsTest = WidgetTest;

// Centred at 375, the field starts at 257. The carets below show its text running from 275 to 475.
constexpr FieldStyle kTestField{{}, kTestText.Aligned(Align::Left), {236, 60}};

TEST_F(ControlsTest, OneToggleOfAGroupStaysOn) {
  const auto group = screen.Add<ToggleGroup>();
  std::vector<std::string> heard;
  const auto add = [&](std::string name, float y) {
    const auto toggle = screen.Toggle(name, name, {.label = kTestText}).Y(y);
    toggle->SetGroup(group);
    return toggle.OnChange(&owner, [&heard, name](bool on) { heard.push_back(name + (on ? "+" : "-")); });
  };
  const auto a = add("a", 0);
  const auto b = add("b", 100);
  a->SetOn(true);
  Tap("b");
  // The group holds its last toggle on, so this second tap is not heard.
  Tap("b");
  EXPECT_THAT(heard, ElementsAre("a+", "a-", "b+"));
  EXPECT_FALSE(a->mark->IsActiveSelf());
  EXPECT_TRUE(b->mark->IsActiveSelf());
  group->allowSwitchOff = true;
  Tap("b");
  EXPECT_FALSE(b->IsOn());
}

TEST_F(ControlsTest, SliderHoldsItsValueAndOnlyOneWithAHandleIsDragged) {
  const auto gauge = screen.Slider("Gauge", {}).Y(200);
  // Values are held within the range: 3 becomes 1 here, and NaN falls to the lower end below.
  gauge->SetValue(3);
  Tap(kScreenCenter + Vec2(0, 200));
  EXPECT_EQ(gauge->Value(), 1);
  gauge->SetRange(0, 4);
  // The value 1 survives the new range and is now a quarter of it.
  EXPECT_EQ(gauge->fill->fillAmount, 0.25f);
  gauge->SetValue(std::nanf(""));
  EXPECT_EQ(gauge->Value(), 0);

  const auto slider = screen.Slider("Slider", {.handle = "Theme/Knob", .size = {200, 24}, .inset = 0});
  slider->wholeNumbers = true;
  slider->SetRange(0, 10);
  Drag(kScreenCenter, kScreenCenter + Vec2(63, 300));
  // The finger is at 163 of 200, which is 8.15 and rounds to 8. The handle goes to the rounded
  // value, 160 of 200, and not to the finger.
  EXPECT_EQ(slider->Value(), 8);
  EXPECT_FLOAT_EQ(ScreenRectOf(*slider->handle).Center().x, kScreenCenter.x + 60);
}

TEST_F(ControlsTest, DropdownListsItsOptionsUntilOneIsChosenOrItIsLeft) {
  std::vector<int> heard;
  const auto dropdown = screen.Dropdown("Choice", kTestField).OnChange(&owner, [&](int i) { heard.push_back(i); });
  dropdown->SetOptions({"one", "two", "three"});
  // A closed dropdown shows its chosen option, so a tap on that text opens the list.
  Tap("one");
  Tap("three");
  EXPECT_FALSE(Sees("one"));
  Tap("three");
  Tap(Vec2(5, 5));
  EXPECT_FALSE(Sees("two"));
  Tap("three");
  // Hiding the dropdown must take its open list along.
  dropdown.Hidden();
  EXPECT_FALSE(Sees("two"));
  EXPECT_THAT(heard, ElementsAre(2));
}

TEST_F(ControlsTest, FieldEditsAtTheCaretWithTheInputMethod) {
  const auto field = screen.InputField("Name", kTestField, "name");
  std::vector<std::string> heard;
  field->onSubmit.Add(&owner, [&](const std::string& text) { heard.push_back("submit " + text); });
  field->onEndEdit.Add(&owner, [&](const std::string& text) { heard.push_back("end " + text); });
  Type("unheard");
  Tap(kScreenCenter);
  Type("織田家");
  PressKey(Key::Left);
  // Text being composed is shown at the caret but is not yet part of the field's text.
  Inject(platform::TextInput{.composing = "のぶ"});
  Step();
  EXPECT_EQ(field->GetText(), "織田家");
  EXPECT_TRUE(Sees("織田のぶ家"));
  // Two letters before the caret and two composed ones make 80.
  EXPECT_THAT(phone.window.textEntry.value(), IsArea(275 + 80, 657, 2, 20));
  Type("信長");
  PressKey(Key::Delete);
  // The nearest gap to 43 is at 40, after the second letter, which Backspace then removes.
  Tap(Vec2(275 + 43, 667));
  PressKey(Key::Backspace);
  PressKey(Key::Enter);
  EXPECT_FALSE(phone.window.textEntry);
  // Leaving the field ends the edit without a submit, whereas Enter above gave both.
  Tap(kScreenCenter);
  Tap(Vec2(5, 5));
  EXPECT_THAT(heard, ElementsAre("submit 織信長", "end 織信長", "end 織信長"));
}

TEST_F(ControlsTest, FieldAdmitsOnlyItsContentUpToItsLimit) {
  using enum InputField::Content;
  const auto field = screen.InputField("Field", kTestField);
  field->characterLimit = 4;
  field->Focus();
  const std::tuple<InputField::Content, std::string, std::string> cases[] = {
      {Alphanumeric, "a-あ1 Bcd", "a1Bc"}, {Integer, "-1-2.x3", "-123"}, {Any, "a\nbc😀", "abc"}};
  for (const auto& [content, typed, kept] : cases) {
    field->SetText("");
    field->content = content;
    Type(typed);
    EXPECT_EQ(field->GetText(), kept);
  }
}

TEST_F(ControlsTest, FieldKeepsItsCaretInSight) {
  const auto field = screen.InputField("Field", kTestField);
  field->Focus();
  Type(std::string(45, 'a'));
  // The 450 units of text are wider than the field, so it scrolls until the caret, 2 wide, ends at
  // 475.
  EXPECT_THAT(phone.window.textEntry.value(), IsArea(473, 657, 2, 20));
  field->multiLine = true;
  PressKey(Key::Enter);
  Type("bb");
  EXPECT_THAT(phone.window.textEntry.value(), IsArea(295, 645, 2, 20));
  field.Hidden();
  // A hidden field must also let go of the phone's text entry.
  EXPECT_FALSE(phone.window.textEntry);
}

TEST_F(ControlsTest, ScrollViewFollowsGlidesAndStopsAtItsEdges) {
  const auto view = screen.ScrollView("List", ScrollView::Direction::Vertical, "Theme/ScrollThumb").Size(200, 400);
  // The content is 1400 high in a view of 400, so 1000 are left to scroll and 100 pixels change
  // the position by 0.1. It starts at 1, the top.
  const Ui tall = Ui(*view->content).Column().Group("Tall").Height(1400);
  Vec2 reported(0);
  view.OnChange(&owner, [&](Vec2 position) { reported = position; });
  Step();
  Press(kScreenCenter);
  MoveTo(kScreenCenter + Vec2(40, 100));
  Step(20);
  Release();
  Step(20);
  EXPECT_EQ(reported, Vec2(0, 0.9f));  // A finger that has rested gives no push.

  Inject(platform::WheelInput{kScreenCenter, {0, 100}});
  Step();
  EXPECT_FLOAT_EQ(reported.y, 0.8f);

  Drag(kScreenCenter, kScreenCenter + Vec2(0, 400), 3);
  // The drag itself leads from 0.8 to about 0.4; the glide after the release does the rest and
  // stops at 0.
  EXPECT_GT(reported.y, 0);
  Step(60);
  EXPECT_EQ(reported.y, 0);
  EXPECT_NEAR(ScreenRectOf(*view->thumb).y, AreaOf(view).y, 5);

  tall.Height(100);
  Step(2);
  // Content shorter than the view rests at the top, with no thumb to show.
  EXPECT_FLOAT_EQ(AreaOf(tall).Max().y, AreaOf(view).Max().y);
  EXPECT_FALSE(view->thumb->IsActiveSelf());
}

TEST_F(ControlsTest, ARowsSizeDeltaIsWhatIsLeftToScroll) {
  const auto view = screen.ScrollView("Row", ScrollView::Direction::Horizontal).Size(300, 100);
  const Ui wide = Ui(*view->content).Row().Group("Wide").Width(1000);
  Step();
  EXPECT_EQ(view->content->Anchoring().sizeDelta.x, 700);
  // Pulls 900 where only 700 are left, so the row stops at its end.
  Drag(kScreenCenter, kScreenCenter - Vec2(900, 0));
  EXPECT_EQ(view->NormalizedPosition().x, 1);
  EXPECT_FLOAT_EQ(AreaOf(wide).Max().x, AreaOf(view).Max().x);
}

}  // namespace
}  // namespace engine
