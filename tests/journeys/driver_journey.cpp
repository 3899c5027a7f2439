/*
 * Tries the journey driver on a small scene of its own. Button, text field and pause events write
 * to one Witness, so a single list shows which gestures arrived and in what order.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "foundation/theme/theme.h"
#include "support/journey/journey.h"

namespace {

class DriverJourney : public journey::Journey {};

// Notes what happens to it.
class Witness : public Component {
 public:
  std::vector<std::string> seen;

 private:
  void OnApplicationPause(bool paused) override { seen.push_back(paused ? "left" : "returned"); }
};

Ref<Witness> BuildGate(Ui scene) {
  auto screen = scene.Canvas("Gate");
  auto witness = screen.Add<Witness>();
  screen.Text("Heading", theme::kHeading, "開門").Height(60).Top(40);
  auto open = screen.Button("Open", "開門", theme::kPrimary).Bottom(100);
  open.OnClick(witness, [witness] { witness->seen.push_back("opened"); });
  screen.InputField("Password", theme::kField)->onSubmit.Add(witness, [witness](const std::string& text) {
    witness->seen.push_back(text);
  });
  // Blocks the controls at first and goes after 5 seconds, so the first tap must wait for it.
  screen.Solid("Mist", theme::kShade).Blocking().Object().Destroy(5);
  return witness;
}

TEST_F(DriverJourney, ATapWaitsForTheControlAndADragAwayIsNoTap) {
  Ref<Witness> witness;
  Launch([&] {
    Scenes().Register("Gate", [&](SceneObject& scene) { witness = BuildGate(scene); });
    Scenes().Load("Gate");
  });

  Tap("開門");
  Drag(Locate("Gate/Open"), {20, 900});
  Tap("Password");
  Type("山と川");
  Press(platform::Key::Enter);
  LeaveAndReturn();
  // The exact match also shows that the drag, which began on the button and ended away from it,
  // added no second "opened".
  EXPECT_THAT(witness->seen, testing::ElementsAre("opened", "山と川", "left", "returned"));

  // With no patience left the tap fails at once, and its message must name the button that is
  // there.
  patience = {};
  EXPECT_THAT([&] { Tap("閉門"); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Gate/Open")));
}

}  // namespace
