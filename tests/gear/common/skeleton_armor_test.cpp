/*
 * Dresses a figure with one slot in a downloaded picture and checks what hangs on the slot
 * afterwards. Dress sets the piece's setting, starts IELoadArmor, answers its download and steps
 * until the piece is cut, copied into the atlas page and attached, or given up. A slot that was
 * not changed still holds the very same attachment, kOld, so the tests compare pointers.
 */
#include "gear/common/skeleton_armor.h"
#include "kits/skeleton/skeleton.h"
#include "support/engine_test.h"

namespace {

constexpr int kPage = 64;
const std::string kSlot = "parts/part30";

// A figure with one slot, whose region is 20 pixels square at (8, 8) from the page's top.
class SkeletonArmorTest : public EngineTest {
 protected:
  SkeletonArmorTest() {
    SceneObject& figure = SceneObject::Create("Figure");
    renderer = figure.Add<skeleton::SkeletonRenderer>();
    renderer->skeleton->slots.push_back({.name = kSlot, .attachment = kOld});
    // The region carries the slot's name, which ties the slot to its place on the page.
    renderer->atlases.push_back({.pagePixels = std::make_shared<skeleton::Pixels>(kPage, kPage),
                                 .regions = {{.name = kSlot, .x = 8, .y = 8, .width = 20, .height = 20}}});
    armor = figure.Add<SkeletonArmor>();
    settings = SceneObject::Create("Settings").Add<SkeletonArmorSettings>();
  }

  void Dress(ArmorSetting setting, std::string png) {
    setting.targetSkeletonSlot = kSlot;
    settings->armorSettings = {setting};
    armor->Run(armor->IELoadArmor({NetworkDataOld::AvatarPart{30, "", "http://pictures.test/part.png"}}));
    auto& download = phone.http.Waiting("/part.png");
    // An empty png stands for a download that fails with 404.
    png.empty() ? download.Fail(404) : download.Reply(std::move(png));
    Step(3);
  }

  const std::shared_ptr<skeleton::RegionAttachment>& Shown() { return renderer->skeleton->FindSlot(kSlot).attachment; }

  const std::shared_ptr<skeleton::RegionAttachment> kOld = std::make_shared<skeleton::RegionAttachment>();
  Ref<skeleton::SkeletonRenderer> renderer;
  Ref<SkeletonArmor> armor;
  Ref<SkeletonArmorSettings> settings;
};

TEST_F(SkeletonArmorTest, APieceIsCutFromTheScaledPictureAndHungOnItsSlot) {
  Dress({.spriteOffset = {500, 500}, .cutStart = {100, 100}, .offsetRotation = 90},
        support::SolidPng(200, 200, {1, 0, 0, 1}));
  ASSERT_TRUE(armor->finished);
  ASSERT_NE(Shown(), kOld);
  const engine::Sprite& sprite = Shown()->sprite;
  // The pivot is the centre even though the setting has a spriteOffset of 500.
  EXPECT_EQ(sprite.pivot, Vec2(0.5f));
  EXPECT_FLOAT_EQ(sprite.pixelsPerUnit, 45);
  EXPECT_FLOAT_EQ(Shown()->rotation, 90);
  // The region lies 8 from the top, so 36 from the bottom.
  EXPECT_EQ(sprite.part.x * kPage, 8);
  EXPECT_EQ(sprite.part.y * kPage, 36);
  EXPECT_TRUE(sprite.texture->IsFilled());
  const auto& page = armor->myEquipAtlas.Bitmap();
  // Four bytes to a pixel, rows counted from the top, so the index lands on the red byte.
  const auto redAt = [&](int x, int rowFromTop) { return page.rgba[(rowFromTop * kPage + x) * 4] == 255; };
  // The region covers 8 to 27 both ways, as 8 + 20 - 1 = 27; columns 7 and rows from 28 on must
  // stay untouched.
  EXPECT_TRUE(redAt(8, 8) && redAt(27, 27));
  EXPECT_FALSE(redAt(7, 8) || redAt(8, 28));
}

TEST_F(SkeletonArmorTest, APieceThatDoesNotFitLeavesTheSlotAsItWas) {
  struct Case {
    IntVector2 cutStart;
    int pictureSize;
  };
  // A cut of 100 scales to 45, and with the 20-pixel region needs 65 of the scaled picture.
  for (const auto [cutStart, pictureSize] : {Case{{-10, 0}, 200}, Case{{300, 0}, 200}, Case{{100, 100}, 140}}) {
    // A picture of 200 scales to 90: a cut at 300 starts at 135, past its edge, and one at -10
    // starts before it. A picture of 140 scales to 63, short of the 65 needed.
    log.ExpectError("Incorrect setting for parts/part30");
    Dress({.cutStart = cutStart}, support::SolidPng(pictureSize, pictureSize));
    EXPECT_EQ(Shown(), kOld) << cutStart.x << " " << pictureSize;
    EXPECT_TRUE(armor->finished);
  }
}

TEST_F(SkeletonArmorTest, TheScaleIsTakenInSinglePrecision) {
  // 640 scales to 288 (not 287), and a cut of 596 to 268: the 20-pixel region then ends on the picture's last column.
  Dress({.cutStart = {596, 0}}, support::SolidPng(640, 60, {1, 0, 0, 1}));
  EXPECT_NE(Shown(), kOld);
}

TEST_F(SkeletonArmorTest, AFailedDownloadIsCountedAndKeepsTheSlot) {
  Dress({}, "");
  EXPECT_TRUE(armor->finished);
  EXPECT_EQ(Shown(), kOld);
  // The flag belongs to the class, not to one figure, so a failure that left it set would outlast
  // this armor.
  EXPECT_FALSE(SkeletonArmor::nowAttaching);
}

}  // namespace
