/*
 * Checks what text and images become when drawn: styled runs, the areas of quads and the parts of
 * the picture they show. The fake fonts count the paragraphs they set, so the tests also guard the
 * cost of text, which must not be set again for a mere change of place or opacity.
 */
#include "engine/ui/rich_text.h"
#include "engine/ui/widget_test.h"

namespace engine {
namespace {

using platform::TextRun;
using testing::ElementsAre;
using GraphicsTest = WidgetTest;

Sprite TestSprite(Vec2 size, Insets slice = {}) {
  // The texture has a picture from the start, so an image with it is drawn at once.
  return {.texture = std::make_shared<Texture>(size, std::make_shared<platform::Picture>()), .slice = slice};
}

TEST(RichText, TagsNestAndWhatIsNoTagIsText) {
  const Color white = colors::kWhite;
  const Color red = colors::kRed;
  // Neighbouring runs of the same style merge, and closing tags may cross. A known tag with a bad
  // value vanishes without effect, while an unknown tag, or a closing one that nothing opened,
  // stays as text. An opening tag at the very end leaves no empty run.
  const std::pair<std::string, std::vector<TextRun>> cases[] = {
      {"a<color=red>b<color=#00FF0000>c</color>d</color>e",
       {{"a", 26, white}, {"b", 26, red}, {"c", 26, {0, 1, 0, 0}}, {"d", 26, red}, {"e", 26, white}}},
      {"<COLOR=\"#f00\">a</COLOR><color=#ff0000>b", {{"ab", 26, red}}},
      {"<size=40><b>a<i>b</b></size>c",
       {{"a", 40, white, true}, {"b", 40, white, true, true}, {"c", 26, white, false, true}}},
      {"<color=#12345>a</color><size=x>b</size>", {{"ab", 26, white}}},
      {"1<2 <u>(>_<)</b><<b>", {{"1<2 <u>(>_<)</b><", 26, white}}},
  };
  for (const auto& [text, runs] : cases) EXPECT_EQ(ParseRichText(text, {}), runs) << text;
}

TEST_F(GraphicsTest, PlainTextKeepsItsTags) {
  const auto text = screen.Text("Name", kTestText.Plain(), "<b>a</b>");
  EXPECT_EQ(text->PlainText(), "<b>a</b>");
  EXPECT_EQ(text->PreferredSize(0), Vec2(80, 20));
}

TEST_F(GraphicsTest, TextIsSetAgainOnlyWhenItsLettersChange) {
  const auto text = screen.Text("Label", kTestText, "abc").Size(200, 40);
  Draw();
  text->SetText("abc");
  // Both fades multiply into the quad's tint, 0.5 * 0.5, and leave the paragraph alone.
  text->SetAlpha(0.5f);
  text->opacity = 0.5f;
  text.At(10, 10).Size(20, 40);
  Step();
  EXPECT_EQ(Draw().quads.at(0).tint.a, 0.25f);
  EXPECT_EQ(phone.fonts.paragraphsSet, 1);

  // A colour, unlike the opacity, is part of the runs, so the paragraph is set anew.
  text->color = colors::kRed;
  const auto& picture = dynamic_cast<const support::TextPicture&>(*Draw().quads.at(0).picture);
  EXPECT_EQ(picture.paragraph.runs.at(0).color, colors::kRed);
}

TEST_F(GraphicsTest, LabelsDeepInAClippedListAreNeverSet) {
  const auto view = screen.ScrollView("List", ScrollView::Direction::Vertical).Size(200, 200);
  const Ui column = Ui(*view->content).Column();
  for (int i = 0; i < 1000; ++i) column.Text("Row", kTestText, std::to_string(i)).Height(50);
  view->SetNormalizedPosition({0, 0});
  Step();
  Draw();
  // Four rows of 50 fit the view, so 8 leaves some room but still rules out setting all thousand.
  EXPECT_LE(phone.fonts.paragraphsSet, 8);
  EXPECT_TRUE(Sees("999"));
}

TEST_F(GraphicsTest, TextOverflowsAsItsStyleSays) {
  const auto text = screen.Text("Label", kTestText, "あいうえおかきくけこ").Size(100, 30).Left().Bottom();
  const auto drawnWith = [&](Overflow overflow) {
    text->SetStyle(kTestText.Aligned(Align::TopLeft).Overflowing(overflow));
    return DrawnAreas().at(0);
  };
  // Ten letters of 20 make 200 by 20, twice the width there is. The text hangs from the top at y =
  // 30, so shrunk to half it starts at 20, and wrapped to two lines it reaches down to -10.
  EXPECT_THAT(drawnWith(Overflow::Spill), IsArea(0, 10, 200, 20));
  EXPECT_THAT(drawnWith(Overflow::Shrink), IsArea(0, 20, 100, 10));
  EXPECT_THAT(drawnWith(Overflow::Wrap), IsArea(0, -10, 100, 40));
  // The two wrapped lines, 100 by 40, are scaled as a whole by 30 / 40 and not wrapped again at
  // the smaller size, hence the width of 75.
  EXPECT_THAT(drawnWith(Overflow::WrapAndShrink), IsArea(0, 0, 75, 30));
}

TEST_F(GraphicsTest, SliceBordersKeepTheirSizeUntilThereIsNoRoom) {
  const auto image = screen.Image("Panel", TestSprite({100, 100}, Insets::All(20))).Size(300, 200).Left().Bottom();
  ASSERT_EQ(DrawnAreas().size(), 9u);
  // Quad 4 of the nine is the middle, 20 in from each side.
  EXPECT_THAT(DrawnAreas()[4], IsArea(20, 20, 260, 160));
  EXPECT_THAT(Draw().quads[4].part, IsArea(0.2f, 0.2f, 0.6f, 0.6f));
  image.Size(300, 20);
  ASSERT_EQ(DrawnAreas().size(), 6u);
  // Two borders of 20 do not fit into a height of 20, so they are halved in both directions and
  // the middle row disappears.
  EXPECT_THAT(DrawnAreas()[0], IsArea(0, 0, 10, 10));
}

TEST_F(GraphicsTest, ImagesFillKeepTheirAspectAndWaitForTheirTexture) {
  const auto image = screen.Image("Icon", TestSprite({100, 50})).Size(200, 200).Left().Bottom().KeepAspect();
  image->fillAmount = 0.25f;
  image->fillFrom = Image::FillFrom::Top;
  // At two to one the image is 200 by 100, from y = 50 to 150. Its top quarter starts at 125.
  EXPECT_THAT(DrawnAreas(), ElementsAre(IsArea(0, 125, 200, 25)));
  EXPECT_THAT(Draw().quads.at(0).part, IsArea(0, 0.75f, 1, 0.25f));
  image->sprite.texture->Clear();
  EXPECT_TRUE(DrawnAreas().empty());
}

}  // namespace
}  // namespace engine
