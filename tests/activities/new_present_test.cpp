/*
 * Checks CheckNeedItems() for gifts that match on all or on any of their items. Each case pairs a
 * gift, held by reference, with a list of needs and the verdict expected.
 */
#include <gtest/gtest.h>

#include "activities/shop_mall/shop_mall_data_module.h"

namespace thornvale {
namespace {

using Operation = NewPresentGift::Operation;

// The needs must keep the order given here, as the second and third cases differ in nothing else.
PresentNeedItems Needs(std::initializer_list<std::pair<int, int>> items) {
  PresentNeedItems need{.type = NewPresentType::Repaire};
  for (const auto& [item, count] : items) need.items[item] = count;
  return need;
}

constexpr int kA = 101, kB = 102, kC = 103;

TEST(NewPresentGiftTest, AnyOfItsItemsAnswersOrTheLastHeldOneDecidesForAll) {
  const NewPresentGift all{.operation = Operation::AND, .Items = {{kA, 5}, {kB, 3}}};
  const NewPresentGift any{.operation = Operation::OR, .Items = {{kA, 5}, {kB, 3}}};
  struct Case {
    const char* what;
    const NewPresentGift& gift;
    PresentNeedItems need;
    bool matches;
  };
  // A need matches when its count reaches the gift's: 3 of kB against 3 does, 2 does not.
  const Case cases[] = {
      {"all: a need the gift lacks leaves the verdict", all, Needs({{kA, 5}, {kC, 9}}), true},
      {"all: the last held need decides", all, Needs({{kA, 5}, {kB, 2}}), false},
      {"all: in the other order", all, Needs({{kB, 2}, {kA, 5}}), true},
      {"all: nothing held", all, Needs({{kC, 9}}), false},
      {"any: enough of one", any, Needs({{kB, 3}}), true},
      {"any: too few of it", any, Needs({{kB, 2}}), false},
      {"any: no needs", any, Needs({}), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.gift.CheckNeedItems(c.need), c.matches) << c.what;
}

}  // namespace
}  // namespace thornvale
