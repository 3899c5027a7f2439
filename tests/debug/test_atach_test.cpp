#include "debug/samples/test_atach.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace {

platform::Bitmap Solid(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 200)};
}

class TestAtachTest : public EngineTest {
 protected:
  TestAtachTest() {
    const auto canvas = Ui(SceneObject::Create("Scene")).Canvas("Canvas");
    test = canvas.Add<TestAtach>();
    test->timeText = canvas.Text("Times", {});
    test->img = {canvas.Image("A"), canvas.Image("B")};
    test->texs.push_back(Solid(100, 50));
    test->texs.push_back(Solid(30, 40));
    Step();
  }
  Ref<TestAtach> test;
};

TEST_F(TestAtachTest, PackingAgainReplacesTheAtlasesAndTheImagesAreCutFromTheFirst) {
  log.ExpectError("Please Packing");
  test->ChangeAtach();
  EXPECT_FALSE(test->img[0]->sprite);

  test->packing_num = 2;
  test->Packing();
  ASSERT_EQ(test->atlases.size(), 2u);
  const auto first = test->atlases.front();
  test->Packing();
  ASSERT_EQ(test->atlases.size(), 2u);
  EXPECT_NE(test->atlases.front(), first);
  EXPECT_EQ(std::ranges::count(test->timeText->GetText(), '\n'), 6) << test->timeText->GetText();

  test->ChangeAtach();
  constexpr float kSide = TestAtach::kAtlasSide;
  EXPECT_EQ(test->img[1]->sprite.texture, test->atlases.front());
  EXPECT_EQ(test->img[0]->sprite.part, (Rect{2 / kSide, 1 - 52 / kSide, 100 / kSide, 50 / kSide}));
  EXPECT_EQ(test->img[1]->sprite.part, (Rect{104 / kSide, 1 - 42 / kSide, 30 / kSide, 40 / kSide}));
  EXPECT_EQ(test->img[1]->sprite.pivot, TestAtach::kPivot);
}

}  // namespace
