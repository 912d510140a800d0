#include <algorithm>
#include <map>

#include "activities/lottery/lottery_ticket_data.h"
#include "core/game.h"
#include "core/game_app.h"
#include "protos/lottery_ticket.h"
#include "sandbox/rules/assets.h"
#include "tables/LotteryTicket.h"
#include "tests/support/grid_prizes.h"
#include "tests/support/journey.h"
#include "tests/support/over_the_islands.h"
#include "tests/support/running_activity.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr int kTicket = 43040036;
constexpr int kGroup = 3601;
constexpr int kPrice = 5;
constexpr char kEntrance[] = "HudGiftAndActivityView/LotteryTicketBtn";
constexpr char kView[] = "LotteryTicketView";

class LotteryTicketJourney : public Journey {
 protected:
  void DrawRuns(int tickets) {
    server.SetLevel(3);
    server.Arrange([tickets](sandbox::Player& farmer) {
      RunAlone(farmer, 36, 3601)->giftGroupId = kGroup;
      Grant(farmer, sandbox::Items(kTicket, tickets));
    });
  }
  struct Holdings {
    std::map<int, int> balances, stock;
  };
  Holdings Held() {
    return server.Look([](sandbox::Player& farmer) {
      return Holdings{sandbox::AllBalances(farmer), sandbox::AllStock(farmer)};
    });
  }
  // The one prize that the board has just paid, checked to be held beside what was held `before`.
  int ThePrizeWon(Holdings before) {
    EXPECT_EQ(Board()->getRewardIds.size(), 1u);
    if (Board()->getRewardIds.empty()) return 0;
    const int prize = Board()->getRewardIds[0];
    const AssetsEntry won = CovertToAssets(LotteryTicket_Grid::Get(prize)->Assets_);
    Holdings after = Held();
    const auto& kind = won.type == AssetsType::Currency ? &Holdings::balances : &Holdings::stock;
    EXPECT_EQ((after.*kind)[won.id] - (before.*kind)[won.id], won.count) << prize;
    return prize;
  }
  static Ref<ILotteryTicketDataImpl> Draw() { return GameApp::Resolve<ILotteryTicketDataImpl>(); }
  static Ref<protos::LotteryTicketBean> Board() { return Draw()->GetTicketBean(0); }
  static std::string In(const std::string& path) { return std::string(kView) + "/" + path; }
  static std::string Cell(int index, const std::string& part) {
    return In("gridsRoot/*[" + std::to_string(index) + "]/" + part);
  }
  void OpenTheDraw() {
    player.WaitFor(kEntrance, 10);
    player.Tap(kEntrance);
    player.WaitFor(In("costNumText"), 5);
    player.Wait(1);  // Until it has opened.
  }
  void CloseTheDraw() {
    player.Tap(In("closebutton"));
    player.WaitUntilGone(kView, 5);
  }
  void WaitForBoard(const std::string& what,
                    const std::function<bool(const protos::LotteryTicketBean&)>& seen) {
    player.WaitUntil(what, [&] { return Board() && seen(*Board()); }, 10);
  }
};

// Paid for with five tickets, the board opens cell by cell, each cell paying the prize that the
// server drew; after a restart the opened cell is still open and its prize won.
TEST_F(LotteryTicketJourney, APaidBoardOpensCellByCellAndStaysOpenAfterARestart) {
  DrawRuns(6);
  player.EnterIsland();
  WaitForBoard("the board", [](const auto& board) { return board.groupId == kGroup; });
  EXPECT_FALSE(Board()->isCost);
  player.Shot("the lucky draw on the strip");
  player.WaitUntilQuiet(10);
  // The board of the login is asked for again once the island is entered; of two more asks in
  // one moment only the first goes out.
  EXPECT_EQ(server.Count<protos::TryGetLotteryTicketData_C>(), 1);
  for (int ask = 0; ask < 2; ++ask)
    Game::Event().Dispatch(LocalMessageType::ActivityDataGetEnd, {});
  player.WaitUntilQuiet(10);
  EXPECT_EQ(server.Count<protos::TryGetLotteryTicketData_C>(), 2);
  EXPECT_EQ(Draw()->GetRed("", 0), 1);
  EXPECT_EQ(Draw()->GetPayGiftNum(0, 0), 6);

  Draw()->RequestCost(kGroup);
  WaitForBoard("the board paid", [](const auto& board) { return board.isCost; });
  player.WaitUntil("the tickets spent", [&] { return server.Stock(kTicket) == 6 - kPrice; }, 5);
  EXPECT_EQ(Draw()->GetRed("", 0), 1);

  Holdings before = Held();
  Draw()->RequestUse(kGroup, 4);
  WaitForBoard("the cell opened", [](const auto& board) { return !board.getGrids.empty(); });
  EXPECT_EQ(Board()->getGrids, std::vector<int>{4});
  const int prize = ThePrizeWon(before);

  player.Restart();
  WaitForBoard("the board after the restart", [](const auto& board) { return board.isCost; });
  EXPECT_EQ(Board()->getGrids, std::vector<int>{4});
  EXPECT_EQ(Board()->getRewardIds, std::vector<int>{prize});
}

// The calendar and the island entry open the board without asking whether its data has come: with
// no lottery running the view closes again and the island stays as it was.
TEST_F(LotteryTicketJourney, TheBoardOpenedBeforeItsLotteryClosesAgain) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  ASSERT_FALSE(GameApp::Resolve<ILotteryTicketDataImpl>()->GetTicketBean(0));
  OpenView("LotteryTicketView", 0);
  player.Wait(1);
  EXPECT_FALSE(Game::UI()->IsOpened("LotteryTicketView"));
  EXPECT_TRUE(player.Sees("FeaturesView/OrderBtn"));
}

// Opened from the islands' ticket button, the board covers the islands' frame.
TEST_F(LotteryTicketJourney, OverTheIslandsOneCloseShows) {
  DrawRuns(0);
  player.EnterIsland();
  player.Tap("CommonView/DuplicateShowBtn");
  player.WaitFor("InstanceEntryView/LotteryBtn", 5);
  player.Tap("InstanceEntryView/LotteryBtn");
  player.WaitFor(In("costNumText"), 5);
  player.Wait(1);  // Until it has opened.
  player.Shot("the draw over the islands");
  ExpectOneCloseOverTheIslands(player, kView, "closebutton");
}

// The share card shows the background and title of the board's group, and closes by its button.
TEST_F(LotteryTicketJourney, TheShareCardShowsTheBoardsGroup) {
  DrawRuns(0);
  player.EnterIsland();
  WaitForBoard("the board", [](const auto& board) { return board.groupId == kGroup; });
  OpenView("LotteryTicketShareView");
  player.WaitFor("LotteryTicketShareView/tileText", 5);
  player.Wait(1);  // Until it has opened.
  EXPECT_EQ(player.Reads("LotteryTicketShareView/tileText"), "Look what I won in the lucky draw!");
  EXPECT_TRUE(player.Sees("LotteryTicketShareView/shareBgRoot/*[0]"));
  player.Shot("the lucky draw's share card");
  player.Tap("LotteryTicketShareView/closeBtn");
  player.WaitUntilGone("LotteryTicketShareView", 5);
}

// Through its view: the first visit shows the rules and then the hand; a cell tapped before paying
// asks for the price; paid, a tapped cell flies the prize that the server granted, and the board
// comes back with that cell open.
// Two cells tapped in quick turn each show the prize that the server granted for them.
TEST_F(LotteryTicketJourney, TwoCellsTappedInQuickTurnEachShowTheirPrize) {
  DrawRuns(6);
  player.EnterIsland();
  OpenTheDraw();
  player.Tap(In("tipcloseBtn"));
  player.Tap(In("costBtn"));
  player.WaitUntil("the tickets spent", [&] { return server.Stock(kTicket) == 6 - kPrice; }, 5);
  player.WaitUntilQuiet(5);

  player.Tap(Cell(2, "frontCardBtn"));
  player.Tap(Cell(3, "frontCardBtn"));
  ConfirmPrizesInTurn(player, 2);
  WaitForBoard("both cells open", [](const auto& board) { return board.getGrids.size() == 2; });
  EXPECT_TRUE(player.Sees(kView));
}

// The activity centre lists the draw on a card of its own colour.
TEST_F(LotteryTicketJourney, TheActivityCentreShowsTheDrawsCard) {
  DrawRuns(0);
  player.EnterIsland();
  player.WaitFor("HudGiftAndActivityView/ActivityCenterBtn", 10);
  player.Tap("HudGiftAndActivityView/ActivityCenterBtn");
  player.WaitFor("ActivityCenterView/Content/*[0]/activityBgImage", 5);
  player.Wait(1);
  EXPECT_EQ(player.Reads("ActivityCenterView/Content/*[0]/activityNameText"), "Tickets");
  // The card of what is still to come has nothing to count down or go to.
  EXPECT_TRUE(player.Sees("ActivityCenterView/Content/*[1]/waiteState"));
  EXPECT_FALSE(player.Sees("ActivityCenterView/Content/*[1]/TimePill"));
  EXPECT_FALSE(player.Sees("ActivityCenterView/Content/*[1]/unlockButton"));
  player.Shot("the draw in the activity centre");
}

// A double tap on the price pays for the board once and asks nothing more of the server.
TEST_F(LotteryTicketJourney, ADoubleTapOnThePricePaysOnce) {
  DrawRuns(12);
  player.EnterIsland();
  OpenTheDraw();
  player.Tap(In("tipcloseBtn"));
  // The second tap comes before the answer to the first.
  server.Hold<protos::TryLotteryTicketCost_C>();
  player.Tap(In("costBtn"));
  player.Tap(In("costBtn"));
  server.Release();
  player.WaitUntilQuiet(5);
  EXPECT_EQ(server.Count<protos::TryLotteryTicketCost_C>(), 1);
  EXPECT_EQ(server.Stock(kTicket), 12 - kPrice);
  EXPECT_TRUE(player.Sees(In("bottomDescTxt")));
}

TEST_F(LotteryTicketJourney, TheViewPaysForTheBoardAndOpensTheCellTapped) {
  DrawRuns(6);
  player.EnterIsland();
  OpenTheDraw();
  EXPECT_TRUE(player.Sees(In("tipsRoot")));
  player.Shot("the lucky draw's rules");
  player.Tap(In("tipcloseBtn"));
  player.Wait(0.5);
  EXPECT_TRUE(player.Sees(In("Hand")));
  player.Wait(3.5);
  EXPECT_FALSE(player.Sees(In("Hand")));
  EXPECT_EQ(player.Reads(In("costNumText")), "6");
  EXPECT_TRUE(player.Sees(In("costBtn")));
  EXPECT_FALSE(player.Sees(In("bottomDescTxt")));
  EXPECT_EQ(player.Count(In("rewardContent/*")), 9);
  player.Shot("the lucky draw");

  player.Tap(Cell(0, "frontCardBtn"));
  player.WaitUntilQuiet(5);
  EXPECT_TRUE(player.SeesText("Pay for the board with your tickets first"));
  EXPECT_EQ(server.Count<protos::TryLotteryTicketUse_C>(), 0);

  player.Tap(In("costBtn"));
  player.WaitUntil("the tickets spent", [&] { return server.Stock(kTicket) == 6 - kPrice; }, 5);
  player.WaitUntilQuiet(5);
  EXPECT_FALSE(player.Sees(In("costBtn")));
  EXPECT_TRUE(player.Sees(In("bottomDescTxt")));
  EXPECT_EQ(player.Reads(In("costNumText")), "1");

  Holdings before = Held();
  player.Tap(Cell(4, "frontCardBtn"));
  player.WaitFor("RewardView/confirmBtn", 10);
  player.Shot("a prize of the lucky draw");
  const int prize = ThePrizeWon(before);
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView", 5);
  EXPECT_TRUE(player.Sees(Cell(4, "Opened")));
  EXPECT_FALSE(player.Sees(Cell(4, "rewardRoot")));
  const auto& rows = LotteryTicket_Grid::All();
  const int listed = static_cast<int>(
      std::ranges::find_if(rows, [&](const auto& row) { return row->id == prize; }) - rows.begin());
  EXPECT_TRUE(player.Sees(In("rewardContent/*[" + std::to_string(listed) + "]/getPromptParent")));

  // An opened cell takes no second tap.
  player.Tap(Cell(4, "frontCardBtn"));
  player.WaitUntilQuiet(5);
  EXPECT_EQ(server.Count<protos::TryLotteryTicketUse_C>(), 1);

  CloseTheDraw();
  OpenTheDraw();
  EXPECT_FALSE(player.Sees(In("tipsRoot")));
  EXPECT_TRUE(player.Sees(Cell(4, "Opened")));
  EXPECT_FALSE(player.Sees(Cell(0, "Opened")));
  EXPECT_TRUE(player.Sees(In("rewardContent/*[" + std::to_string(listed) + "]/getPromptParent")));
}

// Short of tickets, the price leads to the ticket pack; bought, the pack brings its tickets and the
// pack's tab goes, as the player now holds enough.
TEST_F(LotteryTicketJourney, ShortOfTicketsThePriceOffersTheTicketPack) {
  DrawRuns(0);
  player.EnterIsland();
  OpenTheDraw();
  player.Tap(In("tipcloseBtn"));
  EXPECT_TRUE(player.Sees(In("GiftTog")));
  EXPECT_EQ(player.Reads(In("costBtnNumText")), "<color=red>5</color>");
  player.Tap(In("costBtn"));
  player.WaitFor(In("payButton"), 5);
  EXPECT_FALSE(player.Sees(In("LotteryParent")));
  EXPECT_EQ(player.Reads(In("rewardTxt1")), "+10");
  EXPECT_EQ(player.Reads(In("payNumText")), "Tickets held: 0/5");
  EXPECT_EQ(player.Reads(In("paynumText")), "$1.99");
  player.Shot("the lucky draw's ticket pack");
  EXPECT_EQ(server.Count<protos::TryLotteryTicketCost_C>(), 0);

  player.Tap(In("payButton"));
  player.WaitFor("PopupTipTwoBtn/ConfirmBtn", 5);
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitUntil("the pack's tickets", [&] { return server.Stock(kTicket) == 10; }, 10);
  player.WaitFor("RewardView/confirmBtn", 5);
  player.Tap("RewardView/confirmBtn");
  player.WaitUntil("the grids again", [&] { return player.Sees(In("LotteryParent")); }, 10);
  EXPECT_FALSE(player.Sees(In("GiftTog")));
  EXPECT_EQ(player.Reads(In("costNumText")), "10");
  EXPECT_EQ(player.Reads(In("costBtnNumText")), "5");
}

}  // namespace
}  // namespace thornvale
