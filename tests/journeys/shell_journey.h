#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/scene/find.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/bundles.h"
#include "support/journey/journey.h"

// The fixture of the shell's journeys, which several files share.
class ShellJourney : public journey::Journey {
 protected:
  // A returning player whose bundles are on the device, at the title.
  void LaunchAtTitle() {
    Server().Post("accounts", {{"isNewPlayer", false}, {"display", {{"hp_interval", 1}}}});
    const int assetVersion = Server().Get("switches").at("assetVersion");
    Launch([assetVersion] { support::InstallBundles(assetVersion); });
    WaitFor("タップして開始");
  }

  std::string PagePath() { return Page("location.pathname").get<std::string>(); }

  void WaitForPage(const std::string& path) {
    WaitUntil([&] { return PagePath() == path; }, path);
    WaitForQuiet();
  }

  static std::string TextOf(std::string_view path) { return engine::FindObject(path)->Get<engine::Text>()->GetText(); }

  // The value before the slash of a read-out such as "860/1200".
  static int PointOf(std::string_view path) { return engine::ParseInt(engine::Split(TextOf(path), "/").at(0)); }

  // What a row of digit pictures shows. The purses' slot 0 is at the right, the level's at the left.
  static std::string DigitsShown(std::string_view row, int slots, bool fromRight = true) {
    std::string shown;
    for (int i = 0; i < slots; ++i) {
      const int slot = fromRight ? slots - 1 - i : i;
      const auto digit = engine::FindObject(fmt::format("{}/Digit{}", row, slot));
      if (!digit) continue;
      const engine::Sprite& picture = digit->Get<engine::Image>()->sprite;
      for (int n = 0; n < 10; ++n) {
        if (picture == engine::Resources::LoadSprite(fmt::format("Images/Header/Number/Num0{}", n)))
          shown += char('0' + n);
      }
    }
    return shown;
  }
};
