/*
 * Checks the shops' money rules and the text of a sale's id list by plain calls, without a scene.
 */
#include <gtest/gtest.h>

#include "gear/shops/owned_item_ids.h"
#include "gear/shops/shop_money.h"

namespace {

TEST(ShopRules, TheLargestQuantityCoversTheMoneyAndOneUnitMoreWithinOneToNinetyNine) {
  struct Case {
    float koban;
    int price;
    int most;
  };
  // The quotient is rounded up, then held within 1 to 99: 250 at 100 gives 3, 300 still 3, and 301
  // gives 4. A price of 0 or less gives 99.
  for (const auto [koban, price, most] : {Case{250, 100, 3}, Case{300, 100, 3}, Case{301, 100, 4}, Case{50, 100, 1},
                                          Case{0, 100, 1}, Case{1000, 5, 99}, Case{0, 0, 99}, Case{20, -3, 99}}) {
    EXPECT_EQ(gear::MaxQuantity(koban, price), most) << koban << " koban at " << price;
  }
}

TEST(ShopRules, APriceIsAWholeNumberOrNone) {
  EXPECT_EQ(gear::ReadPrice("3000"), 3000);
  for (const char* text : {"", "12.5", "free", "1e3"}) EXPECT_FALSE(gear::ReadPrice(text)) << text;
}

TEST(ShopRules, TheSaleListIsWrittenAsAListObjectWithSpareRoom) {
  EXPECT_EQ(gear::WriteOwnedItemIds({"812"}),
            "\n{\"_items\":[\"812\",null,null,null]\n, \"_size\":1, \"_version\":1, \"_syncRoot\":null}");
  EXPECT_EQ(gear::WriteOwnedItemIds({"3", "1", "2"}),
            "\n{\"_items\":[\"3\",\"1\",\"2\",null]\n, \"_size\":3, \"_version\":3, \"_syncRoot\":null}");
  // Nine ids are followed by seven nulls, 16 places in all, where one or three ids get 4.
  const auto nine = gear::WriteOwnedItemIds({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
  EXPECT_NE(nine.find("\"9\",null,null,null,null,null,null,null]"), std::string::npos);
  EXPECT_EQ(gear::WriteOwnedItemIds({"a\"b\\\u00e9"}),
            "\n{\"_items\":[\"a\\\"b\\\\\\u00e9\",null,null,null]\n, \"_size\":1, \"_version\":1, \"_syncRoot\":null}");
}

}  // namespace
