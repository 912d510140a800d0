#include <gtest/gtest.h>

#include "engine/widgets/button.h"
#include "tests/support/bubble_faces.h"
#include "tests/support/ui_test.h"
#include "ui/common/shortage_offers.h"

namespace thornvale {
namespace {

using GridGiftHandOvers = UiTest;

// The holiday building's bubble leaves its tap to the grid gift, which hides the bubble rather
// than open its page while the gift is closed.
TEST_F(GridGiftHandOvers, TheHolidayBubblesTapHidesItWhileTheGiftIsClosed) {
  StartDataModules();
  const auto face = BubbleFaceOf(BuildingRedTips::Behaviour::HolidayBuilding);
  ASSERT_TRUE(face);
  const Handle<Node> bubble = Node::Create("bubble");
  const Handle<Button> button = Node::Create("bgButton", bubble)->Add<Button>();
  face(bubble, Node::Create("building"), 1);
  ASSERT_TRUE(bubble->ActiveSelf());
  button->onClick.Invoke();
  EXPECT_FALSE(bubble->ActiveSelf());
}

// A shortage of diamonds offers the grid gift before the direction gift.
TEST_F(GridGiftHandOvers, TheGridGiftIsTheFirstWayToDiamonds) {
  const auto& ways = ShortageOffers::Instance().Ways(CurrencyType::Di);
  ASSERT_EQ(ways.size(), 2u);
  EXPECT_LT(ways.front().rank, DiamondWayRank::kDirectionGift);
  EXPECT_EQ(ways.back().rank, DiamondWayRank::kDirectionGift);
}

}  // namespace
}  // namespace thornvale
