#include "characters/pack/buy_elves_building_view.h"

#include "core/event_system.h"
#include "engine/widgets/layout_check.h"
#include "engine/widgets/text.h"
#include "tables/ShopMall.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

constexpr int kFern = 18023;

using BuyElvesBuildingViewTest = UiTest;

Handle<Node> Slot(const Ref<BaseUIView>& view, const char* row, int index) {
  return view->Find(row)->Child(index);
}

// Fern's pack shows three of its rewards, two on the first row and one on the second; buying it
// hands the pack and its price to the gift module, and Fern's coming closes it.
TEST_F(BuyElvesBuildingViewTest, ShowsThePacksRewardsAcrossBothRowsAndClosesWhenTheElfComes) {
  StartDataModules();
  std::vector<std::string> orders;
  struct Listener : RefCounted {};
  const auto listener = MakeRef<Listener>();
  EventSystem::Instance().Listen(LocalMessageType::DuplicateActivityGiftPay,
                                 {listener.get(), [&orders](const EventObject& event) {
                                    orders.push_back(event.Data<std::string>());
                                  }});
  const auto view = OpenView<BuyElvesBuildingView>(kFern);
  Frames(2);
  ASSERT_TRUE(view->IsOpen());
  EXPECT_EQ(FindLayoutFaults(view->gameobject), std::vector<std::string>());
  Picture("BuyElvesBuildingView");
  EXPECT_EQ(view->Find<Text>("discountText")->GetText(), "60%");
  EXPECT_TRUE(Slot(view, "LeftTopReward", 0)->ActiveSelf());
  EXPECT_TRUE(Slot(view, "LeftTopReward", 1)->ActiveSelf());
  EXPECT_TRUE(Slot(view, "LeftTopReward1", 0)->ActiveSelf());
  EXPECT_FALSE(Slot(view, "LeftTopReward1", 1)->ActiveSelf()) << "three rewards are shown";
  EXPECT_EQ(Slot(view, "LeftTopReward1", 0)->FindDeep<Text>("num")->GetText(), "5");
  EXPECT_FALSE(view->Find("timeText")->ActiveSelf()) << "no duplicate runs here";

  Tap(view->Find("BuyBtn"));
  EXPECT_EQ(orders, std::vector<std::string>{"2701|4.99"});
  EventSystem::Instance().Dispatch(LocalMessageType::AddCharacter, 1);
  EXPECT_FALSE(view->IsOpen());
}

// A character that no sale lists has no pack to show.
TEST_F(BuyElvesBuildingViewTest, ACharacterWithoutASaleHasNoPack) {
  EXPECT_TRUE(BuyElvesBuildingView::getAssets(18020).empty());
  ASSERT_EQ(BuyElvesBuildingView::getAssets(kFern).size(), 1u);
  EXPECT_EQ(BuyElvesBuildingView::getAssets(kFern).front()->ID, 2701);
}

}  // namespace
}  // namespace thornvale
