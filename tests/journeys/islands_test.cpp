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
constexpr char kIslandsButton[] = "CommonView/DuplicateShowBtn";
constexpr char kWillowCell[] =
    "InstanceEntryView/DuplicateRoot_0_Explore_Adventure/DuplicateRoot1GoParent/*[0]";
constexpr char kAmberCell[] =
    "InstanceEntryView/DuplicateRoot_0_Explore_Adventure/DuplicateRoot1GoParent/*[1]";

class IslandsJourney : public Journey {
 protected:
  void SetUp() override {
    player.EnterIsland();
    server.SetLevel(3);
    player.Sync();
    player.WaitUntilQuiet();
  }
  Ref<IInstanceDataModule> Islands() { return GameApp::Resolve<IInstanceDataModule>(); }
  void WaitForIsland() {
    player.WaitFor("hud_main", 30);
    player.WaitUntilQuiet();
  }
  void OpenIslands() {
    player.Tap(kIslandsButton);
    player.WaitFor("InstanceEntryView");
    player.Wait(2);
  }
};

TEST_F(IslandsJourney, TheIslandsButtonShowsTheMainLineAndEntersAnIslandInItsOwnState) {
  OpenIslands();
  player.Shot("islands");
  EXPECT_EQ(player.Reads(std::string(kWillowCell) + "/Name"), "Willow Isle");
  EXPECT_EQ(player.Reads(std::string(kAmberCell) + "/Name"), "Amber Reef");
  EXPECT_EQ(player.Reads(std::string(kAmberCell) + "/DisBtn/Text"), "Finish a task");

  player.Tap(std::string(kWillowCell) + "/Btn");
  WaitForIsland();
  player.Shot("willow");
  EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_INSTANCE));
  EXPECT_EQ(Islands()->InstanceId(), kWillow);
  EXPECT_EQ(server.Profile()->instanceId, kWillow);
  EXPECT_FALSE(Islands()->IsSwitching);
  EXPECT_FALSE(player.Sees("InstanceEntryView"));

  server.Forget();
  OpenIslands();
  player.Tap("InstanceEntryView/GoHomeButton");
  WaitForIsland();
  EXPECT_TRUE(ClientState::IsCurrent(ClientState::STATE_BUILDFARM));
  EXPECT_EQ(server.Count<protos::SwitchInstanceReqData_C>(), 0) << "home came from the cache";
  EXPECT_EQ(server.Profile()->instanceId, kHome);
  player.Shot("home");
}

}  // namespace
}  // namespace thornvale
