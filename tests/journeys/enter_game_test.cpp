#include "activities/enter_game/enter_game_popup.h"
#include "activities/enter_game/enter_game_popup_module.h"
#include "core/container.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "engine/base/format.h"
#include "farm/warehouse/warehouse_space.h"
#include "player/item_data_module.h"
#include "sandbox/sign_in.h"
#include "services/guide/guide_service.h"
#include "tables/Guide2.h"
#include "tests/support/flying_drops.h"
#include "tests/support/journey.h"
#include "tests/support/replace_table.h"

namespace thornvale {
namespace {

constexpr char kCalendar[] = "SignTyroView";
constexpr char kGift[] = "LeaveReturnRewardView";
constexpr int kCalendarLevel = 3;
constexpr int kTyroGroup = 1;
constexpr double kYearSeconds = 365.0 * 24 * 60 * 60;

class EnterGameJourney : public Journey {
 protected:
  // A player who has reached the newbie calendar, whose first day waits.
  void ReachTheCalendar() {
    server.SetLevel(kCalendarLevel);
    server.Arrange(
        [](sandbox::Player& farmer) { farmer.Part<sandbox::SignIn>().group = kTyroGroup; });
  }
  bool ChainRuns() { return Injected<IEnterGamePopupImpl>()->IsPopped(); }
  void CloseTheCalendar() {
    player.Tap(std::string(kCalendar) + "/closeBtn");
    player.WaitUntilGone(kCalendar);
    player.WaitUntilQuiet();
  }
};

// The calendar's row may show once a day: on the same date of the next year it shows again,
// after the gift that a year away has earned.
TEST_F(EnterGameJourney, ARowOfOnceADayShowsAgainOnTheSameDateAYearLater) {
  ReachTheCalendar();
  player.EnterIsland();
  player.WaitFor(kCalendar);
  EXPECT_TRUE(ChainRuns());
  CloseTheCalendar();
  EXPECT_FALSE(ChainRuns());

  player.Restart(kYearSeconds);
  player.WaitFor(kGift, 30);
  EXPECT_FALSE(player.Sees(kCalendar));
  player.Tap(std::string(kGift) + "/BuyBtn");
  player.WaitFor(kCalendar);
  EXPECT_TRUE(ChainRuns());
  CloseTheCalendar();
  EXPECT_FALSE(ChainRuns());
}

// A new player is at level 1, where the chain ends at once and holds nothing back.
TEST_F(EnterGameJourney, TheChainEndsAtOnceForANewPlayer) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  EXPECT_FALSE(ChainRuns());
  EXPECT_FALSE(player.Sees(kCalendar));
}

// The last paid offer is kept per player on the device; before any has shown, the asker's own
// row stands in, and another player's offer is not this one's.
TEST_F(EnterGameJourney, TheLastPaidOfferShownIsThePlayersOwn) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  const auto queue =
      RefCast<EnterGamePopupModule>(Ref<IEnterGamePopupImpl>(Injected<IEnterGamePopupImpl>()));
  ASSERT_TRUE(queue);
  const auto storage = Game::Storage();
  EXPECT_EQ(queue->GetType5Id(7), 7);
  storage->ConfigureSave(Format("entergame_{0}_popup5", server.Uid() + 1), 12);
  EXPECT_EQ(queue->GetType5Id(7), 7);
  storage->ConfigureSave(Format("entergame_{0}_popup5", server.Uid()), 9);
  EXPECT_EQ(queue->GetType5Id(7), 9);
}

// The gift flies before the server has granted it, so the warehouse shows what it holds now and
// rises as the goods land, never less than it holds.
TEST_F(EnterGameJourney, TheComeBackGiftsGoodsRaiseTheWarehouseNumberFromWhatItHolds) {
  ReachTheCalendar();
  player.EnterIsland();
  player.WaitFor(kCalendar);
  CloseTheCalendar();
  player.Restart(kYearSeconds);
  player.WaitFor(kGift, 30);
  const int held = Game::DataItem()->CurWareHouseCapacity();
  player.Tap(std::string(kGift) + "/BuyBtn");
  player.WaitUntil("the warehouse number", [] { return !WarehouseNumber().empty(); }, 60);
  EXPECT_EQ(WarehouseNumber(),
            std::to_string(held) + "/" + std::to_string(WareHouseSpace::GetWareHouseSumCapacity()));
}

// A guide that starts while the popups show waits for its place among them, after the offers;
// there it starts, and once it is over the popups go on to their end.
TEST_F(EnterGameJourney, AGuideHeldBackByThePopupsStartsInItsPlaceAndThePopupsGoOnAfterIt) {
  constexpr int kLevelThatHoldsGuides = 4;
  constexpr char kDialog[] = "WorkNodeView_StoryDialogView2";
  player.prepare = [] {
    // A guide of one line of Hazel's.
    ReplaceTable<Guide2_GuideData>("ID,nextId,returnId,Group,TriggerScene,type,StoryDialogID",
                                   {"901,-1,0,heldguide,-1,34,2130003"});
  };
  ReachTheCalendar();
  server.SetLevel(kLevelThatHoldsGuides);
  player.EnterIsland();
  player.WaitFor(kCalendar);
  EXPECT_FALSE(Game::Guide()->StartGuide("heldguide"));
  EXPECT_FALSE(Game::Guide()->HasGoingGuide()) << "held back while the popups show";

  CloseTheCalendar();
  player.WaitFor(std::string(kDialog) + "/TextContent");
  player.Shot("the held guide in its place");
  EXPECT_TRUE(ChainRuns());
  player.Tap(std::string(kDialog) + "/FullScreenBtn");
  player.WaitUntilGone(kDialog);
  player.WaitUntil("the popups' end", [&] { return !ChainRuns(); });
}

}  // namespace
}  // namespace thornvale
