#include "buildings/tags/building_tip_tag.h"
#include "protos/building.h"
#include "sandbox/characters.h"
#include "tests/support/elf_food_button.h"
#include "tests/support/journey.h"
#include "tests/support/screen_search.h"
#include "tests/support/willow_isle.h"
#include "tests/support/willow_ruin.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

constexpr char kTag[] = "BuildingTipTag_Duplicate(Clone)";
constexpr char kView[] = "BuildingTipTagView";
constexpr int kPlank = 1503;

// Willow Isle's ruin stays until it is kept, at a price of three of an item that the player
// lacks, or for free.
class BuildingTipTagJourney : public Journey {
 protected:
  void Land(const std::string& expend) {
    willow_ruin::Land(player, server, "-1", "0_1_30", expend);
    player.WaitFor(std::string(kTag) + "/autoParent");
  }
  std::string Part(const std::string& path) { return std::string(kTag) + "/" + path; }
};

// Short of the price, the button is blue with the count in red; it opens the popup with the
// count owned and needed and closes the tag.
TEST_F(BuildingTipTagJourney, APriceThePlayerCannotPayOpensThePopup) {
  Land("1_52009998_3");
  player.Tap(Part("autoParent"));
  player.WaitFor(Part("clickParent/noConsumeBtn"));
  player.Shot("building tip tag");
  EXPECT_EQ(player.Reads(Part("clickParent/rewardContent/*[0]/count")), "30");
  EXPECT_FALSE(player.Sees(Part("clickParent/consumeBtn")));
  EXPECT_TRUE(player.Sees(Part("clickParent/noConsumeBtn/noConsumeBtnbluebg")));
  EXPECT_FALSE(player.Sees(Part("clickParent/noConsumeBtn/noConsumeBtnyellowlbg")));
  EXPECT_EQ(player.Reads(Part("clickParent/noConsumeBtn/parent/consumeText")),
            "<color=red>3</color>");

  player.OpenBy(Part("clickParent/noConsumeBtn"), kView);
  player.Shot("building tip popup");
  EXPECT_EQ(player.Reads(std::string(kView) + "/count"), "<color=red>0</color>/3");
  EXPECT_FALSE(player.Sees(kTag)) << "the tag closes while the popup is open";
  player.Tap(std::string(kView) + "/closeButton");
  player.WaitUntilGone(kView);
}

// With the price in hand, the panel that a tap opens offers the price, not the popup: the button
// that names what is missing stays hidden.
TEST_F(BuildingTipTagJourney, APriceThePlayerCanPayIsPaidFromThePanel) {
  Land("0_1_20");
  player.Tap(Part("autoParent"));
  player.WaitFor(Part("clickParent/consumeBtn"));
  player.Shot("building tip tag paid");
  EXPECT_FALSE(player.Sees(Part("clickParent/noConsumeBtn")));
  EXPECT_EQ(player.Reads(Part("clickParent/consumeBtn/parent/consumeText")),
            "<color=white>20</color>");
  server.Forget();
  player.Tap(Part("clickParent/consumeBtn"));
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kView));
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 1);
}

// A free building shows the yellow button, which keeps it at once.
TEST_F(BuildingTipTagJourney, AFreeBuildingIsKeptAtOnce) {
  Land("");
  player.Tap(Part("autoParent"));
  player.WaitFor(Part("clickParent/noConsumeBtn"));
  EXPECT_FALSE(player.Sees(Part("clickParent/noConsumeBtn/parent")));
  EXPECT_TRUE(player.Sees(Part("clickParent/noConsumeBtn/noConsumeBtnyellowlbg")));
  server.Forget();
  player.Tap(Part("clickParent/noConsumeBtn"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 1);
}

// The island's showing of its tags anew puts an open panel away, and the back key's hold on it
// with it: the next press reaches the island, which offers to quit, where it went to a panel no
// longer shown and did nothing.
TEST_F(BuildingTipTagJourney, APanelPutAwayByTheIslandLetsTheBackKeyReachTheIsland) {
  Land("");
  player.Tap(Part("autoParent"));
  player.WaitFor(Part("clickParent/noConsumeBtn"));
  BuildingTipTagLogic_Duplicate::ShowAllBuildingLimitedTag();
  player.Wait(0.5);
  ASSERT_FALSE(player.Sees(Part("clickParent")));
  player.Back();
  player.WaitFor("Popup_tip_twoBtnOneX", 2);
}

// Willow Isle's driftwood hut stays until it is cleared: its tag offers what clearing brings, for
// the twenty coins that it costs.
TEST_F(BuildingTipTagJourney, WillowIslesDriftwoodHutIsClearedForItsPriceFromItsTag) {
  player.EnterIsland();
  willow_ruin::Visit(player, server);
  player.WaitFor(Part("autoParent"));
  player.Tap(Part("autoParent"));
  player.WaitFor(Part("clickParent/consumeBtn"));
  player.Shot("the driftwood hut's tag");
  EXPECT_EQ(player.Reads(Part("clickParent/consumeBtn/parent/consumeText")),
            "<color=white>20</color>");
  EXPECT_EQ(player.Count(Part("clickParent/rewardContent/*")), 2);
  const int coins = server.Coins();
  const int planks = server.Stock(kPlank);
  player.Tap(Part("clickParent/consumeBtn"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 1);
  EXPECT_EQ(server.Coins(), coins - 20);
  EXPECT_EQ(server.Stock(kPlank), planks + 2);
  EXPECT_FALSE(player.Sees(kTag));
}

// An elf's food button steps aside from the hut's open panel, as it does from any price: a cup
// hung over the price hid it and took the tap meant for the hut.
TEST_F(BuildingTipTagJourney, AnElfsFoodStepsAsideFromTheHutsPrice) {
  server.Arrange(sandbox::GiveStartingFarmCharacters);
  player.EnterIsland();
  willow_ruin::Visit(player, server);
  player.WaitFor(Part("autoParent"));
  player.Tap(Part("autoParent"));
  player.WaitFor(Part("clickParent/consumeBtn"));
  Handle<ClickBehaviourShowView> food;
  for (const Handle<Node>& shown : Game::UI()->PendNode()->Children()) {
    if (const auto view = shown->Get<ClickBehaviourShowView>(); view && view->Target()) food = view;
  }
  ASSERT_TRUE(food) << "an elf walks on Willow Isle";
  const Handle<Node> elf = food->Target();
  const Vec2 price = ScreenRect(player.Find(Part("clickParent/consumeBtn"))).center();
  for (int step = 0; step < 5; ++step) {
    const Vec2 button = ScreenRect(food->GetNode()->FindDeep("FoodBtn")).center();
    const Vec3 shift = WorldUtil::Screen2WorldPos(price) - WorldUtil::Screen2WorldPos(button);
    elf->SetPosition(elf->Position() + Vec3(shift.x, shift.y, 0));
    player.Step();
  }
  ASSERT_TRUE(ScreenRect(food->GetNode()->FindDeep("FoodBtn")).Contains(price));
  player.Shot("an elf by the hut's price");
  EXPECT_FALSE(screen_search::IsVisible(food->GetNode()->FindDeep("FoodBtn")));
  const int coins = server.Coins();
  player.Click(ScreenPoint{price.x, price.y});
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Coins(), coins - 20);
  EXPECT_FALSE(player.Sees("ElfFeedView"));
}

// The driftwood hut's tag stays on Willow Isle: home, reached from the list of islands, shows no
// price for a building that is not there, whose button would buy nothing.
TEST_F(BuildingTipTagJourney, TheDriftwoodHutsTagStaysBehindOnWillowIsle) {
  player.EnterIsland();
  willow_ruin::Visit(player, server);
  player.WaitFor(Part("autoParent"));
  willow_isle::SailHome(player);
  player.Shot("home after willow isle");
  EXPECT_FALSE(player.Sees(kTag));
}

}  // namespace
}  // namespace thornvale
