#include "core/game_app.h"
#include "instances/instance_data_module.h"
#include "launch/client_state.h"
#include "protos/envelope.h"
#include "protos/login_data.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr int kHome = 100000;
constexpr int kWillow = 102001;

class IslandsJourney : public Journey {
 protected:
  void SetUp() override {
    player.EnterIsland();
    server.SetLevel(3);
    player.Sync();
    player.WaitUntilQuiet();
  }
  Ref<IInstanceDataModule> Islands() { return GameApp::Resolve<IInstanceDataModule>(); }
  void SwitchTo(int island) {
    Islands()->TrySwitchInstance(island);
    player.WaitFor("hud_main", 30);
    player.WaitUntilQuiet();
  }
};

TEST_F(IslandsJourney, AnIslandOfTheMainLineIsEnteredInItsOwnStateAndHomeComesFromTheCache) {
  SwitchTo(kWillow);
  player.Shot("willow");
  EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_INSTANCE));
  EXPECT_EQ(Islands()->InstanceId(), kWillow);
  EXPECT_EQ(server.Profile()->instanceId, kWillow);
  EXPECT_FALSE(Islands()->IsSwitching);

  server.Forget();
  SwitchTo(kHome);
  EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_BUILDFARM));
  EXPECT_EQ(server.Count<protos::SwitchInstanceReqData_C>(), 0) << "home came from the cache";
  player.Shot("home");
}

}  // namespace
}  // namespace thornvale
