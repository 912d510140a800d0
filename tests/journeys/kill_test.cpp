#include "player/user_data_module.h"
#include "protos/login.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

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

}  // namespace
}  // namespace thornvale
