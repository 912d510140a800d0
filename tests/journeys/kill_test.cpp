#include "core/game.h"
#include "engine/device/files.h"
#include "player/item_data_module.h"
#include "player/user_data_module.h"
#include "protos/login.h"
#include "protos/order.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/order_board.h"
#include "tests/support/plots.h"
#include "util/json.h"

namespace thornvale {
namespace {

namespace fs = std::filesystem;

using KillJourney = Journey;

int64_t ClientsUid() { return Injected<IUserDataModule>()->UiD; }

// The server has given the account a new token that the killed client never heard of.
TEST_F(KillJourney, AClientKilledBeforeTheFirstLoginIsAnsweredComesBackToItsIsland) {
  server.Hold<protos::LoginByAuth_C>();
  player.Launch();
  player.Tap("UserAgreementView/Confirm");
  player.WaitUntil("the login is sent", [&] { return server.Count<protos::LoginByAuth_C>() == 1; });
  player.Kill();
  server.Release();
  player.EnterIsland();

  EXPECT_EQ(ClientsUid(), server.Uid());
}

TEST_F(KillJourney, AClientKilledOnTheIslandComesBackToIt) {
  player.EnterIsland();
  player.Kill();
  player.EnterIsland();

  EXPECT_EQ(ClientsUid(), server.Uid());
}

// The kill comes while the save is written and while the analytics gain a line.
TEST_F(KillJourney, TheStartAfterAKillMidWriteFindsTheLastSaveWholeAndNothingHalfWritten) {
  player.EnterIsland();
  player.Kill([](const fs::path& disk) {
    const std::string save = ReadWholeFile(disk / "preferences.json").value();
    WriteFileAtomically(disk / ("preferences.json" + std::string(kDraftMark) + "Kx7Q2p"),
                        save.substr(0, save.size() / 2));
    const fs::path analytics = disk / "phone/analytics.jsonl";
    WriteFileAtomically(analytics, ReadWholeFile(analytics).value() + R"({"call":"Tra)");
  });
  player.EnterIsland();

  EXPECT_EQ(ClientsUid(), server.Uid());
  for (const auto& entry : fs::recursive_directory_iterator(player.DataFolder()))
    EXPECT_FALSE(Contains(entry.path().filename().string(), kDraftMark)) << entry.path();
  std::istringstream analytics(
      ReadWholeFile(player.DataFolder() / "phone/analytics.jsonl").value());
  for (std::string line; std::getline(analytics, line);)
    EXPECT_NO_THROW(std::ignore = json::Parse(line)) << line;
}

// Six plots are reaped, one by a double click on the sickle and five by a sweep, and an order sent
// before the kill takes two of the wheat, whether its reply came or was on its way: the warehouse
// after the restart holds what the server does, each harvest counted once.
class HarvestKillJourney : public Journey, public testing::WithParamInterface<bool> {};

TEST_P(HarvestKillJourney, TheWarehouseAfterAKillHoldsTheHarvestAndTheOrderOnce) {
  using namespace island;
  constexpr int kWheat = 1001;
  constexpr int kOrderWheat = 2;
  const bool replyOnItsWay = GetParam();
  player.EnterIsland();
  plots::Sow(player, {kPlotA, kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  const int wheat = server.Stock(kWheat);
  player.Tap(kPlotA);
  player.WaitFor(plots::kSickle, 2);
  player.DoubleClick(plots::kSickle);
  player.Wait(2);
  player.Drag(plots::kSickle, {kPlotB, kPlotC, kPlotD, kPlotE, kPlotF});
  player.Wait(3);
  player.WaitUntilQuiet();
  ASSERT_EQ(Game::DataItem()->getItemNumById(kWheat), wheat + 6);
  OpenOrderBoard(player);
  if (replyOnItsWay) server.Hold<protos::TryCompletedOrder_C>();
  player.Tap("OrderView/CompletedBtn");
  player.Wait(1);
  player.Kill();
  server.Release();
  player.EnterIsland();

  EXPECT_EQ(server.Stock(kWheat), wheat + 6 - kOrderWheat);
  EXPECT_EQ(Game::DataItem()->getItemNumById(kWheat), server.Stock(kWheat));
}

INSTANTIATE_TEST_SUITE_P(ReplyLandedOrOnItsWay, HarvestKillJourney, testing::Bool(),
                         [](const auto& info) { return info.param ? "OnItsWay" : "Landed"; });

}  // namespace
}  // namespace thornvale
