#include "engine/device/files.h"
#include "engine/device/protected_store.h"
#include "protos/gateway.h"
#include "protos/login.h"
#include "protos/login_data.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

TEST_F(SmokeJourney, AFirstRunLeadsThroughTheAgreementAndAGuestLoginToTheIsland) {
  player.Launch();
  player.WaitFor("UserAgreementView");
  player.Wait(1);
  EXPECT_EQ(server.Count<protos::GetServerInfo_C>(), 1);
  EXPECT_EQ(server.Count<protos::LoginByAuth_C>(), 0);

  player.Tap("UserAgreementView/Confirm");
  player.WaitUntilGone("UserAgreementView");
  const std::string before = player.Reads("LoadingView/Title");
  player.Wait(0.5);
  EXPECT_NE(player.Reads("LoadingView/Title"), before);
  player.Shot("loading");

  player.EnterIsland();
  player.Shot("island");
  EXPECT_FALSE(player.Sees("LoadingView"));
  EXPECT_EQ(server.Only<protos::LoginByAuth_C>()->platformId, 999);
  EXPECT_EQ(server.Count<protos::LoginReqData_C>(), 1);
}

}  // namespace
}  // namespace thornvale
