#include "core/game.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

using ActivityCollectionJourney = Journey;

bool Selected(const Ref<BaseUIView>& view, const char* tab) {
  return view->Find(std::string(tab) + "/selectEffect")->ActiveSelf();
}

// The frame marks the tab of the page asked for, falls back to the first-purchase gift for a page
// it does not hold, and offers the tabs of features that do not run only while they run.
TEST_F(ActivityCollectionJourney, TheTabOfThePageAskedForIsMarked) {
  player.EnterIsland();
  auto view = OpenView("ActivityCollectionView");
  player.Wait(0.5);
  EXPECT_TRUE(Selected(view, "ActivityGiftBtn"));
  EXPECT_FALSE(view->Find("BlindBoxActivityBtn")->ActiveSelf());
  EXPECT_FALSE(view->Find("Three_Red_Node__")->ActiveSelf());
  EXPECT_EQ(view->Find<Text>("threeNum")->GetText(), "0");
  player.Shot("collection");
  view->CloseView();
  player.Wait(0.5);

  for (const auto& [page, tab] :
       {std::pair{"SixgridactivityView", "SixgridBtn"}, {"NoSuchView", "IceGiftNewBtn"}}) {
    view = OpenView("ActivityCollectionView", std::string(page));
    player.Wait(0.5);
    EXPECT_TRUE(Selected(view, tab)) << page;
    EXPECT_FALSE(Selected(view, "ActivityGiftBtn")) << page;
    view->CloseView();
    player.Wait(0.5);
  }
}

// A page draws no veil of its own over the frame, whose tabs stay in reach.
TEST_F(ActivityCollectionJourney, APageLeavesTheTabsInReach) {
  player.EnterIsland();
  const auto view = OpenView("ActivityCollectionView", std::string("IceGiftNewView"));
  player.Wait(1);
  ASSERT_TRUE(player.Sees("IceGiftNewView"));
  player.Tap("ActivityCollectionView/ActivityGiftBtn");
  player.Wait(1);
  EXPECT_TRUE(Selected(view, "ActivityGiftBtn"));
}

}  // namespace
}  // namespace thornvale
