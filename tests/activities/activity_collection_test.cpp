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

}  // namespace
}  // namespace thornvale
