#include "activities/gifts/activity_gift_duplicate_module.h"
#include "hud/strip/activity_center_island_icon.h"
#include "hud/views/hud_gift_and_activity_view.h"
#include "tests/support/journey.h"
#include "tests/support/lantern_cove.h"
#include "tests/support/running_activity.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kIcon[] = "HudGiftAndActivityView/ActivityCenterIslandBtn";
constexpr int kThreeAndOne = 45;
constexpr int kThreeAndOneBatch = 4501;

// While the cove's run and the three-and-one gifts run, the strip on the cove shows the island's
// offers with the run's countdown; a tap opens them in the hub, on their page alone. At home the
// icon stays hidden.
TEST_F(Journey, TheCovesOffersStandOnTheStripOnlyOnTheCoveAndOpenInTheHub) {
  server.SetLevel(5);
  server.Arrange([](sandbox::Player& farmer) {
    lantern_cove::Runs(farmer);
    RunAlone(farmer, kThreeAndOne, kThreeAndOneBatch);
  });
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kIcon)) << "not at home";

  lantern_cove::LandPastTheGreeting(player);
  player.WaitFor(kIcon, 5);
  player.Wait(1);
  player.Shot("the cove's offers on the strip");
  EXPECT_NE(player.Reads(std::string(kIcon) + "/TimeBg/TimeText"), "0");
  EXPECT_EQ(player.Find(kIcon)->Get<ActivityCenterIslandIcon>()->InstanceId(), lantern_cove::kCove);

  player.OpenBy(kIcon, "ActivityGiftDuplicateView/ItemContent_CusParam");
  player.Shot("the cove's offers");
  EXPECT_EQ(player.Count("OperatingCenterView/BtnGroup/*"), 1) << "a page of their own";
  EXPECT_TRUE(Injected<ActivityGiftDuplicateModule>()->HasMainClick);
  EXPECT_EQ(player.Reads("ActivityGiftDuplicateView/ItemContent_CusParam/*[0]/TileText"),
            "Starter pouch");
  player.Back();
  player.WaitUntilGone("OperatingCenterView");
  EXPECT_TRUE(player.Sees(kIcon));
}

// With nothing of the island's offers on sale the icon stays away, where its tap would open an
// empty page of the hub.
TEST_F(Journey, WithoutOffersOnSaleTheCovesIconStaysAway) {
  server.SetLevel(5);
  server.Arrange([](sandbox::Player& farmer) { lantern_cove::Runs(farmer); });
  player.EnterIsland();
  player.WaitUntilQuiet();
  lantern_cove::LandPastTheGreeting(player);
  player.Wait(1);
  EXPECT_FALSE(player.Sees(kIcon));
  const auto strip = FindOpenView<HudGiftAndActivityView>();
  ASSERT_TRUE(strip);
  EXPECT_EQ(strip->Find("ActivityCenterIslandBtn")->Get<ActivityCenterIslandIcon>()->InstanceId(),
            lantern_cove::kCove)
      << "bound to the cove's run all the same";
}

}  // namespace
}  // namespace thornvale
