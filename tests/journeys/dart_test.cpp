#include "protos/dart.h"
#include "activities/dart/dart_activity_data.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "engine/widgets/slider.h"
#include "net/net_manager.h"
#include "protos/offer_records.h"
#include "sandbox/dart_and_fane.h"
#include "sandbox/rules/assets.h"
#include "tables/DartActivity.h"
#include "tests/support/journey.h"
#include "tests/support/running_activity.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr int kDart = 43040058;
constexpr int kGroup = 5801;
constexpr char kView[] = "DartActivityView";

class DartJourney : public Journey {
 protected:
  void DartRuns(int darts) {
    server.SetLevel(6);
    server.Arrange([darts](sandbox::Player& farmer) {
      RunAlone(farmer, 58, kGroup)->giftGroupId = kGroup;
      Grant(farmer, sandbox::Items(kDart, darts));
    });
  }
  static Ref<IDartActivityDataImpl> Dart() { return GameApp::Resolve<IDartActivityDataImpl>(); }
  void OpenTheBoard() {
    player.WaitFor("FeaturesView/DartActivityBtn/mainBtn", 10);
    player.Shot("the dart's button");
    player.Tap("FeaturesView/DartActivityBtn/mainBtn");
    player.WaitFor("DartActivityTipsView/button", 5);
    player.Wait(1);  // Until it has opened.
    player.Shot("the dart's help");
    player.Tap("DartActivityTipsView/button");
    player.WaitUntilGone("DartActivityTipsView", 5);
  }
  static std::string Cell(int index, const char* part) {
    return std::string(kView) + "/gridParent/*[" + std::to_string(index) + "]/" + part;
  }
  // The board shown again, by a cell still closed: the server's draw may have opened any other.
  void WaitForTheBoard() {
    const auto& grid = Dart()->GetDartActivityGridData();
    const auto closed = std::ranges::find_if(grid, [](const auto& entry) { return !entry.isGet; });
    ASSERT_NE(closed, grid.end());
    player.WaitFor(Cell(static_cast<int>(closed - grid.begin()), "shell"), 5);
  }
  // The cells the client shows open, against the rows the server says were won.
  void ExpectOpenCellsMatchTheServer() {
    const auto& grid = Dart()->GetDartActivityGridData();
    const auto won =
        server.Look([](sandbox::Player& farmer) { return farmer.Part<sandbox::DartBoard>().won; });
    for (int index = 0; index < static_cast<int>(grid.size()); ++index) {
      const int id = grid[index].DartActivityGridConfig->id;
      const bool isWon = std::ranges::count(won, id) > 0;
      EXPECT_EQ(grid[index].isGet, isWon) << id;
      EXPECT_EQ(player.Sees(Cell(index, "bg")), isWon) << id;
      EXPECT_EQ(player.Sees(Cell(index, "shell")), !isWon) << id;
    }
  }
};

// A tap throws one dart: the dart is spent, the cell the server chose opens with its prize in the
// inventory, and the board comes back so after closing.
TEST_F(DartJourney, ATapThrowsOneDartAndOpensTheCellThatTheServerChose) {
  DartRuns(1);
  player.EnterIsland();
  OpenTheBoard();
  EXPECT_EQ(player.Reads(std::string(kView) + "/goBtnItemNumText"), "1");
  player.Shot("the dart board");
  const int coins =
      server.Look([](sandbox::Player& farmer) { return sandbox::Balance(farmer, 1); });

  player.Tap(std::string(kView) + "/goBtn");
  player.WaitUntil("the throw", [] { return Dart()->GetGridDataFishGetNum() == 1; }, 10);
  EXPECT_EQ(server.Count<protos::TryDartUse_C>(), 1);
  player.Wait(2);
  player.Shot("a cell opened");
  ExpectOpenCellsMatchTheServer();
  const auto& grid = Dart()->GetDartActivityGridData();
  const auto won = std::ranges::find_if(grid, [](const auto& entry) { return entry.isGet; });
  const AssetsEntry prize = CovertToAssets(won->DartActivityGridConfig->Assets_);
  if (prize.type == AssetsType::Currency && prize.id == 1) {
    EXPECT_EQ(server.Look([](sandbox::Player& farmer) { return sandbox::Balance(farmer, 1); }),
              coins + prize.count);
  }
  const int darts = prize.id == kDart ? prize.count : 0;
  EXPECT_EQ(server.Stock(kDart), darts);

  player.Tap(std::string(kView) + "/btnClose");
  player.WaitUntilGone(kView, 5);
  OpenView(kView);
  WaitForTheBoard();
  ExpectOpenCellsMatchTheServer();
}

// Held down, the button throws on its own, one dart a throw, until the darts run out; then it
// says so and stops.
TEST_F(DartJourney, HoldingTheButtonThrowsUntilTheDartsRunOut) {
  DartRuns(3);
  player.EnterIsland();
  OpenTheBoard();
  player.LongPress(std::string(kView) + "/goBtn", 1.6);
  // The third prize reaches the first stage, whose rewards wait to be taken.
  player.WaitFor("RewardView/confirmBtn", 30);
  player.Shot("a stage reached");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntil(
      "the darts spent",
      [&] {
        if (player.Sees("RewardView/confirmBtn")) player.Tap("RewardView/confirmBtn");
        return server.Stock(kDart) == 0 && !player.Sees(std::string(kView) + "/goLongBtn");
      },
      60);
  player.WaitUntilQuiet(10);
  const int thrown = server.Count<protos::TryDartUse_C>();
  EXPECT_GE(thrown, 3);
  EXPECT_EQ(Dart()->GetGridDataFishGetNum(), thrown);
  EXPECT_TRUE(player.SeesText("No darts left! Energy spent on the farm adds up to new darts."));
  player.Shot("the darts run out");
  ExpectOpenCellsMatchTheServer();
}

// The back key in the middle of a throw closes the board at once; the throw still counts, and the
// board opens again as the server has it, ready for the next throw.
TEST_F(DartJourney, TheBackKeyDuringAThrowLeavesTheBoardAsTheServerHasIt) {
  DartRuns(2);
  player.EnterIsland();
  OpenTheBoard();
  player.Tap(std::string(kView) + "/goBtn");
  player.Back();
  player.WaitUntilGone(kView, 5);
  player.WaitUntil("the throw", [] { return Dart()->GetGridDataFishGetNum() == 1; }, 10);
  player.Tap("FeaturesView/DartActivityBtn/mainBtn");
  WaitForTheBoard();
  ExpectOpenCellsMatchTheServer();
  player.Tap(std::string(kView) + "/goBtn");
  player.WaitUntil("the second throw", [] { return Dart()->GetGridDataFishGetNum() == 2; }, 10);
  EXPECT_EQ(server.Count<protos::TryDartUse_C>(), 2);
}

// Progress records that come while one plays wait their turn; each granting one counts its darts in
// and leaves its own count on the label.
TEST_F(DartJourney, TheButtonPlaysEachProgressRecordInTurn) {
  DartRuns(2);
  player.EnterIsland();
  const std::string button = "FeaturesView/DartActivityBtn/";
  player.WaitFor(button + "mainBtn", 10);
  EXPECT_EQ(player.Reads(button + "netCountText"), "2");
  const auto record = [](int cur, int granted, int shown) {
    const auto bean = MakeRef<protos::CommonCostViGiftBean>();
    bean->type = 58;
    bean->curCostVi = cur;
    bean->maxVi = 40;
    bean->getItemNum = granted;
    bean->showNum = shown;
    return bean;
  };
  Game::Event().Dispatch(LocalMessageType::CommonCostViGiftBean, record(10, 1, 3));
  player.Wait(0.1);
  Game::Event().Dispatch(LocalMessageType::CommonCostViGiftBean, record(20, 2, 5));
  player.Wait(1.5);
  player.Shot("a dart counted in");
  player.WaitUntil(
      "both records played", [&] { return player.Reads(button + "getbaitNumText") == "+5"; }, 10);
  EXPECT_EQ(player.Reads(button + "netCountText"), "5");
  player.Wait(1);
  EXPECT_NEAR(player.Find(button + "slider")->Get<Slider>()->Value(), 0.5f, 0.01f);
}

// The board's data fetched again while the island is shown: once every prize is won, the button
// goes.
TEST_F(DartJourney, TheButtonGoesWhenFreshDataShowsEveryPrizeWon) {
  DartRuns(2);
  player.EnterIsland();
  player.WaitFor("FeaturesView/DartActivityBtn/mainBtn", 10);
  std::vector<int> prizes;
  for (const auto& row : Dart()->GetDartActivityGridData()) {
    prizes.push_back(row.DartActivityGridConfig->id);
  }
  ASSERT_FALSE(prizes.empty());
  server.Arrange([&](sandbox::Player& farmer) { farmer.Part<sandbox::DartBoard>().won = prizes; });
  NetManager::Post(protos::TryGetDartData_C{});
  player.WaitUntilGone("FeaturesView/DartActivityBtn/mainBtn", 5);
  EXPECT_FALSE(Dart()->IsRunning(0));
}

}  // namespace
}  // namespace thornvale
