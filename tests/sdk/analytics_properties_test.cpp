/*
 * Checks that GetEnergyBP gives the battle pass's curScore, and 0 while the module has not started
 * or no pass data has come.
 */
#include "activities/battle_pass/battle_pass_data_module.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "net/net_response_package.h"
#include "protos/battle_pass.h"
#include "sdk/sdk_service_impl.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using EnergyBPTest = UiTest;

TEST_F(EnergyBPTest, IsThePassesScoreOnceItsModuleAndDataAreThere) {
  EXPECT_EQ(SDKServiceImpl::GetEnergyBP(), 0);
  StartDataModules();
  EXPECT_EQ(SDKServiceImpl::GetEnergyBP(), 0);

  // Even an empty reply is enough for GetData to hand out an object, whose score the test then
  // sets by hand.
  EventSystem::Instance().Dispatch(protos::TryGetBattlePassData_C::kId,
                                   NetResponsePackage::Of(protos::TryGetBattlePassData_S{}));
  const Ref<BattlePassData> data = GameApp::Resolve<BattlePassDataModule>()->GetData();
  ASSERT_TRUE(data);
  data->curScore = 140;
  EXPECT_EQ(SDKServiceImpl::GetEnergyBP(), 140);
}

}  // namespace
}  // namespace thornvale
