#include "protos/user.h"
#include "sandbox/rules/assets.h"
#include "tests/support/journey.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

using AccountResetJourney = Journey;

TEST_F(AccountResetJourney, StartingAfreshEmptiesTheAccountAndTheGameBeginsAsForANewPlayer) {
  player.EnterIsland();
  const int64_t uid = server.Uid();
  const int startingCoins = server.Coins();
  server.Set(sandbox::Coins(startingCoins + 500));
  player.Sync();

  OpenView("AboutGameView");
  player.Wait(1);
  player.Tap("AboutGameView/ResetGame");
  player.Wait(1);
  player.Shot("reset offered");
  player.Tap("TipsPopupAccountResetView/CancelBtn");
  player.WaitFor("UserAgreementView");
  player.Tap("UserAgreementView/Confirm");
  player.WaitFor("hud_main/CoText");
  player.WaitUntilQuiet();

  EXPECT_EQ(server.Count<protos::ReSetAccount_C>(), 1);
  EXPECT_EQ(server.Uid(), uid);
  EXPECT_EQ(server.Coins(), startingCoins);
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(startingCoins));
}

TEST_F(AccountResetJourney, BindingLeadsToTheSettingsAndKeepsTheAccount) {
  player.EnterIsland();
  OpenView("TipsPopupAccountResetView");
  player.Wait(1);
  player.Tap("TipsPopupAccountResetView/ConfirmBtn");
  player.Wait(1);
  EXPECT_FALSE(player.Sees("TipsPopupAccountResetView"));
  EXPECT_EQ(server.Count<protos::ReSetAccount_C>(), 0);
}

}  // namespace
}  // namespace thornvale
