#include "core/game.h"
#include "core/game_app.h"
#include "core/storage_service.h"
#include "protos/login.h"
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

// A second return to the login while the agreement is up asks it again, and nothing of the login
// goes on behind it until it is agreed to.
TEST_F(AccountResetJourney, AReturnToTheLoginWhileTheAgreementIsUpWaitsForItAgain) {
  player.EnterIsland();
  OpenView("TipsPopupAccountResetView");
  player.Wait(1);
  player.Tap("TipsPopupAccountResetView/CancelBtn");
  player.WaitFor("UserAgreementView");
  const int logins = server.Count<protos::LoginByAuth_C>() + server.Count<protos::LoginByToken_C>();
  GameApp::Instance()->QuitGameToLogin(false);
  player.WaitUntil("the return to the login",
                   [] { return !Game::UI()->IsOpened("ScreenMaskView"); });
  player.WaitFor("UserAgreementView/Confirm");
  player.Wait(4);
  EXPECT_EQ(player.Reads("LoadingView/Title"), "0%");
  EXPECT_EQ(server.Count<protos::LoginByAuth_C>() + server.Count<protos::LoginByToken_C>(), logins);

  player.Tap("UserAgreementView/Confirm");
  player.WaitFor("hud_main/CoText");
  EXPECT_EQ(server.Count<protos::LoginByAuth_C>() + server.Count<protos::LoginByToken_C>(),
            logins + 1);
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
