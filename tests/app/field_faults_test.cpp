// Which faults a fault run plays: every field of a message once, and the long run dealt into shares.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "support/field_faults.h"

using engine::Json;
using support::FieldFault;

namespace {

// One Dropped fault stands for one field, and the order of the faults is kept, which ElementsAre
// below depends on.
std::vector<std::string> DroppedFields(const std::vector<FieldFault>& faults) {
  std::vector<std::string> fields;
  for (const auto& fault : faults)
    if (fault.kind == FieldFault::Kind::Dropped) fields.push_back(fault.field);
  return fields;
}

// A member that only a later element of a list carries is broken there, and each other field once.
TEST(FieldFaults, EachFieldOfAListIsBrokenOnceInTheFirstElementThatHasIt) {
  // The second element's id is not broken again, as the first has one; only its skills are new.
  const Json message = Json::parse(R"({"items": [{"id": 1}, {"id": 2, "skills": [{"name": "a"}, {"name": "b"}]}]})");
  const auto faults = support::AllFieldFaults({message});
  // Each field is broken in three ways, so the six fields below make 18 faults.
  EXPECT_EQ(faults.size(), 3 * DroppedFields(faults).size());
  EXPECT_THAT(DroppedFields(faults), testing::ElementsAre("/items", "/items/0", "/items/0/id", "/items/1/skills",
                                                          "/items/1/skills/0", "/items/1/skills/0/name"));
  // Dropping a list's element closes the gap: "b" moves up to index 0.
  EXPECT_EQ(
      support::Broken(message, {0, "/items/1/skills/0", FieldFault::Kind::Dropped}).at("/items/1/skills"_json_pointer),
      Json::parse(R"([{"name": "b"}])"));
  // A string of the wrong type becomes the number 7.
  EXPECT_EQ(support::Broken(message, {0, "/items/1/skills/0/name", FieldFault::Kind::WrongType})
                .at("/items/1/skills/0/name"_json_pointer),
            7);
}

// Five fields (a, b, c, its element and d) make 15 faults. Their order among the shares is free,
// but a fault played twice or left out fails the match.
TEST(FieldFaults, TheSharesOfALongRunPlayEveryFaultOnceBetweenThem) {
  const auto all = support::AllFieldFaults({Json::parse(R"({"a": 1, "b": {"c": [true]}, "d": "e"})")});
  std::vector<std::string> played;
  for (const char* share : {"1/3", "2/3", "3/3"})
    for (const auto& fault : support::ChosenFaults(all, share, 2, 5)) played.push_back(fault.Describe());
  std::vector<std::string> expected;
  expected.reserve(all.size());
  for (const auto& fault : all) expected.push_back(fault.Describe());
  EXPECT_THAT(played, testing::UnorderedElementsAreArray(expected));
  // "all" overrides the short run's count of 2, which an empty setting keeps.
  EXPECT_EQ(support::ChosenFaults(all, "all", 2, 5).size(), all.size());
  EXPECT_EQ(support::ChosenFaults(all, "", 2, 5).size(), 2u);
  // Shares count from 1 to N, and nothing may follow the N.
  for (const char* wrong : {"some", "0/3", "4/3", "1/", "1/3x"}) {
    EXPECT_THROW(support::ChosenFaults(all, wrong, 2, 5), std::invalid_argument) << wrong;
  }
}

}  // namespace
