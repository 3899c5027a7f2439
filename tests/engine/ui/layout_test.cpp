/*
 * Checks where placement words, rows, columns and grids put their children. Plain placement can be
 * read at once, but layouts are arranged during Step, so a test steps after a change before it
 * reads an area.
 */
#include "engine/ui/widget_test.h"

namespace engine {
namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, PlacementWordsChainInAnyOrder) {
  const Ui panel = screen.Group("Panel").Size(400, 300).Left(10).Bottom(20);
  // The panel's upper right corner is (410, 320): 410 - 10 - 50 = 350 and 320 - 5 - 40 = 275.
  EXPECT_THAT(AreaOf(panel.Group("A").Top(5).Right(10).Size(50, 40)), IsArea(350, 275, 50, 40));
  EXPECT_THAT(AreaOf(panel.Group("B").Size(50, 40).Right(10).Top(5)), IsArea(350, 275, 50, 40));
  EXPECT_THAT(AreaOf(panel.Group("C").StretchX(10, 30).Height(20).Y(10)), IsArea(20, 170, 360, 20));
}

TEST_F(LayoutTest, RowFollowsOrderVisibilityAndWhatChildrenAsk) {
  const Ui row = screen.Group("Row").Size(400, 100).Left().Bottom().Row(10, Align::Left, Insets::All(5));
  const Ui first = row.Group("First").Size(50, 20);
  // With a width but no height of its own, it fills the row's height between the insets: 100 - 5 -
  // 5 = 90.
  const Ui second = row.Group("Second").Width(70);
  const Ui loose = row.Group("Loose").Size(10, 10);
  loose.Add<LayoutElement>()->ignoreLayout = true;
  Step();
  EXPECT_THAT(AreaOf(first), IsArea(5, 40, 50, 20));
  EXPECT_THAT(AreaOf(second), IsArea(65, 5, 70, 90));
  EXPECT_THAT(AreaOf(loose), IsArea(195, 45, 10, 10));

  first.Add<LayoutElement>()->preferredWidth = 30;
  first.Object().SetAsLastSibling();
  Step();
  // It now follows the second child: 5 + 70 + 10 = 85.
  EXPECT_THAT(AreaOf(first), IsArea(85, 40, 30, 20));

  second.Hidden();
  Step();
  EXPECT_THAT(AreaOf(first), IsArea(5, 40, 30, 20));
}

TEST_F(LayoutTest, WrappedTextSizesNestedColumnsInOneFrame) {
  const Ui list = screen.Group("List").Width(100).Left().Top().Column(4).FitHeight();
  const Ui entry = list.Group("Entry").Column(0, Align::Top, Insets::All(10)).FitHeight();
  const auto text = entry.Text("Text", kTestText.Overflowing(Overflow::Wrap), "あいうえおかきくけ").FitHeight();
  const Ui footer = list.Group("Footer").Height(30);
  Step();
  // The insets leave 80, four letters to a line, so nine letters need three lines of 20. The entry
  // is then 80 high, and with the gap of 4 and the footer of 30 the list comes to 114. Widths must
  // be settled before heights for this to work in one step.
  EXPECT_THAT(AreaOf(text), IsArea(10, 1334 - 70, 80, 60));
  EXPECT_THAT(AreaOf(footer), IsArea(0, 1334 - 114, 100, 30));

  list.Width(200);
  Step();
  EXPECT_THAT(AreaOf(list), IsArea(0, 1334 - 74, 200, 74));

  // At 180 nine letters just fit one line; the tenth starts a second and adds 20.
  text->SetText("あいうえおかきくけこ");
  Step();
  EXPECT_THAT(AreaOf(list), IsArea(0, 1334 - 94, 200, 94));
}

TEST_F(LayoutTest, GridReflowsWhenAParentResizesAlsoInTheWorld) {
  const Ui canvas = Ui(owner).WorldCanvas("World", {320, 400}, 0.01f);
  const Ui grid = canvas.Group("Grid").Grid(0, {100, 50}, {10, 10}, Align::TopLeft);
  for (int i = 0; i < 3; ++i) grid.Group("Cell");
  Step();
  // Three cells and two gaps take exactly 320. One unit less sends the third cell to a second row,
  // with its centre at 50 + 10 + 25 = 85 below the top.
  EXPECT_EQ(grid.Object().Child(2).Anchoring().position, Vec2(270, -25));
  canvas.Width(319);
  Step();
  EXPECT_EQ(grid.Object().Child(2).Anchoring().position, Vec2(50, -85));
}

TEST_F(LayoutTest, RunsOnlyWhereSomethingChanged) {
  struct CountedLine : LineLayout {
    int runs = 0;
    void Arrange() override { ++runs; }
  };
  const Ui list = screen.Group("List");
  const auto line = list.Add<CountedLine>();
  const auto label = list.Text("Label", kTestText, "1");
  const Ui neighbour = screen.Group("Neighbour");
  Step(3);
  neighbour.Size(10, 10);
  // The new digit is as wide as the old one, so the list has nothing to arrange again; moving it
  // whole changes nothing inside either.
  label->SetText("2");
  list.Object().SetAnchoredPosition({0, 50});
  Step(3);
  EXPECT_EQ(line->runs, 1);
}

}  // namespace
}  // namespace engine
