#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/inspect.h"
#include "engine/ui/text.h"
#include "gear/common/paged_list.h"
#include "support/api_replies.h"
#include "support/game_test.h"

// What the shops' tests share: items as the server writes them, and a look at the screen.
namespace shop_test {

// One item of a list. `more` adds members, as in R"("rarity": "2")".
inline std::string Item(int id, std::string_view zeni, std::string_view koban, std::string_view more = {}) {
  return fmt::format(
      R"({{"item_id":{0},"item_id_str":"{0}","item_name":"品{0}","image":"http://pictures.test/{0}.png",)"
      R"("parts_kind":"3","job_id":"1","rarity":"0","cost":{1},"price":"{2}","mobacoin":"{3}"{4}{5}}})",
      id, id % 100, zeni, koban, more.empty() ? "" : ",", more);
}

// The common part with the player's money.
inline std::string Money(float zeni, float koban) {
  return fmt::format(R"("player_status":{{"cost":5,"cost_card":""}},"display_setting_info":{{"gold":{},"koban":{}}})",
                     zeni, koban);
}

// The replies' display settings then send nobody back to the title for bundles.
inline void HaveBundles(support::HeadlessPlatform& phone) { phone.preferences.SetInt("clientBundleVersion", 1); }

// The fields that the game added to the form, in order, after the three that every request starts with.
inline std::vector<std::string> FieldsOf(const support::Exchange& exchange) {
  std::vector<std::string> fields;
  for (const auto& [name, value] : exchange.request.form.value_or(platform::Fields{})) {
    if (name != "device_id" && name != "ua" && name != "app_version")
      fields.push_back(fmt::format("{}={}", name, value));
  }
  return fields;
}

inline std::string Shown(std::string_view path) { return engine::FindObject(path)->Get<engine::Text>()->PlainText(); }
inline bool IsShown(std::string_view path) {
  const auto object = engine::FindObject(path);
  return object && object->IsActiveInScene();
}

// A shop's scene, started with the bundles in place and every picture empty.
class ShopTest : public GameTest {
 protected:
  ShopTest(std::string scene, std::string listPath) : scene_(std::move(scene)), listPath_(std::move(listPath)) {}

  void SetUp() override {
    phone.http.Answer("*.png", "");
    log.AllowError("Could not download image");
    HaveBundles(phone);
    Launch(scene_);
  }

  // The shop's list comes with this reply.
  void Open(std::string reply) {
    phone.http.Waiting(listPath_).Reply(std::move(reply));
    Step(2);
  }

  // The cell at that place of the list, as the shop's own kind of cell.
  template <class Cell>
  static Ref<Cell> CellAt(int index) {
    return engine::FindObject("PagedList")->Get<PagedList>()->weaponButtons.at(index).template As<Cell>();
  }

 private:
  std::string scene_;
  std::string listPath_;
};

}  // namespace shop_test
