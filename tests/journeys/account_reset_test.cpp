#include "core/game.h"
#include "core/storage_service.h"
#include "protos/user.h"
#include "sandbox/rules/assets.h"
#include "tests/support/journey.h"
#include "ui/common/tip.h"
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

// A toast still rising over the island when the game starts afresh lies beneath the loading screen
// that comes up after it: the agreement opens over that screen, where it can be read and agreed to.
TEST_F(AccountResetJourney, TheAgreementOpensOverTheLoadingScreenThatCoveredAToast) {
  player.EnterIsland();
  OpenView("TipsPopupAccountResetView");
  player.Wait(1);
  player.Tap("TipsPopupAccountResetView/CancelBtn");
  player.Wait(1.5);
  Tip::T("Reset");
  player.WaitFor("UserAgreementView");
  player.Shot("the agreement after a toast");
  player.Tap("UserAgreementView/Confirm");
  player.WaitFor("hud_main/CoText");
  EXPECT_FALSE(Game::Storage()->ConfigureLoad(StorageTag::UserAgreement, true));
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
