#include "protos/lucky_oar.h"
#include "activities/lucky_oar/lucky_oar_data_impl.h"
#include "core/game_app.h"
#include "sandbox/rules/assets.h"
#include "tests/support/journey.h"
#include "tests/support/running_activity.h"

namespace thornvale {
namespace {

constexpr int kToken = 43040048;
constexpr int kGroup = 4801;

class LuckyOarJourney : public Journey {
 protected:
  static Ref<ILuckyOarDataImpl> Oar() { return GameApp::Resolve<ILuckyOarDataImpl>(); }
};

// The board comes with the login, is paid for with three tokens and its cards turn one by one;
// the next login brings the turned card back.
TEST_F(LuckyOarJourney, TheBoardFromTheLoginIsPaidForAndKeepsItsTurnedCard) {
  server.SetLevel(4);
  server.Arrange([](sandbox::Player& farmer) {
    RunAlone(farmer, 48, 4801)->giftGroupId = kGroup;
    Grant(farmer, sandbox::Items(kToken, 4));
  });
  player.EnterIsland();
  player.WaitUntil("the board", [] { return Oar()->GetCurLuckyOarData() != nullptr; }, 10);
  EXPECT_TRUE(Oar()->IsActivityOpenAndLevelEnough());
  EXPECT_EQ(Oar()->GetCurLuckyOarData()->groupId, kGroup);
  EXPECT_EQ(Oar()->GetCurItemNum(), 4);
  EXPECT_EQ(Oar()->GetCostItemNum(), 3);

  Oar()->RequestCost(kGroup);
  player.WaitUntil("the tokens spent", [&] { return server.Stock(kToken) == 1; }, 5);
  Oar()->RequestUse(kGroup, 13);
  player.WaitUntil("the card turned", [&] { return server.Count<protos::TryQuantUse_C>() == 1; });
  player.WaitUntilQuiet(10);

  player.Restart();
  player.WaitUntil("the board after the restart", [] {
    const auto board = Oar()->GetCurLuckyOarData();
    return board && board->isCost;
  });
  EXPECT_EQ(Oar()->GetCurLuckyOarData()->getGrids, std::vector<int>{13});
  EXPECT_EQ(Oar()->GetCurLuckyOarData()->getRewardIds.size(), 1u);
}

}  // namespace
}  // namespace thornvale
