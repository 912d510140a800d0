/*
 * Checks that landing on an island with a business shop creates the shop's tag and runs one
 * biology countdown for it, and that removing the tag ends both. The tag logic is reached through
 * static calls, so its tag data and timer id are shared across the client. The first test watches
 * the countdown through events, the second opens the gifts from the tag on screen.
 */
#include "buildings/building_data_module.h"
#include "buildings/tags/build_business_shop_tag.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "instances/instance_data_module.h"
#include "tables/ShopMall.h"
#include "tests/support/journey.h"
#include "tests/support/lantern_cove.h"
#include "tests/support/replace_table.h"

namespace thornvale {
namespace {

constexpr int kWillow = 102001;

// Counts the biology countdown's announcements.
struct BiologyEvents : RefCounted, EventObserver {
  void handleEvent(const EventObject& event) override {
    if (event.Is(LocalMessageType::StartBiologyTimer)) ++started;
    if (event.Is(LocalMessageType::CloseBiologyTimer)) ++closed;
  }
  int started = 0;
  int closed = 0;
};

// Willow Isle's ruin is a business shop whose offer is of the biology kind.
class BusinessShopTagJourney : public Journey {
 protected:
  void SetUp() override {
    // Set before EnterIsland, so that the client starts with these rows. Both carry the ID 7001,
    // and the second ties it to instance 102001, which is kWillow, with biology type 1, read back
    // below as pigType.
    player.prepare = [] {
      ReplaceTable<ShopMall_Purchase>("ID,Source,GiftPackBiology", {"7001,32,842001"});
      ReplaceTable<ShopMall_DuplicateActivity>("ID,DuplicateID,BiologyType", {"7001,102001,1"});
    };
    player.EnterIsland();
    server.SetLevel(3);
    player.Sync();
    player.WaitUntilQuiet();
  }
};

TEST_F(BusinessShopTagJourney, AnIslandsBusinessShopHasItsTagAndKeepsTheBiologyCountdown) {
  // Subscribed before the switch, because landing is what starts the countdown and its
  // announcement would otherwise be missed.
  const auto events = MakeRef<BiologyEvents>();
  for (const auto kind : {LocalMessageType::StartBiologyTimer, LocalMessageType::CloseBiologyTimer})
    Game::Event().subscribeEvent(kind, events.get());
  GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(kWillow);
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  player.Shot("business shop");

  const auto tag = BuildBusinessShopTagLogic::GetBusinessShopTagData();
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->biologyType, BiologyType::pigType);
  EXPECT_GT(tag->entitySerialId, 0);
  EXPECT_GT(BuildBusinessShopTagLogic::timerId(), 0);
  EXPECT_GE(events->started, 1);

  // Landing may announce the start more than once, so the checks from here on compare with a count
  // taken just before each call.
  const int started = events->started;
  BuildBusinessShopTagLogic::StartBiologyTimer();
  EXPECT_EQ(events->started, started) << "a running countdown is not started again";

  const int closed = events->closed;
  BuildBusinessShopTagLogic::RemoveBuildBusiness(tag->sid);
  EXPECT_FALSE(BuildBusinessShopTagLogic::GetBusinessShopTagData());
  EXPECT_EQ(BuildBusinessShopTagLogic::timerId(), 0);
  EXPECT_EQ(events->closed, closed + 1);
  // The second removal finds no tag for this sid. It must not announce another close, so the count
  // stays one above the value taken before the first removal.
  BuildBusinessShopTagLogic::RemoveBuildBusiness(tag->sid);
  EXPECT_EQ(events->closed, closed + 1) << "a shop without a tag changes nothing";
  Game::Event().UnsubscribeAll(events.get());
}

// On Lantern Cove the pig's stall sells the lanterns' gift: its tag shows where the player lands,
// and a tap on the tag, or on the stall, opens the cove's creature gifts.
class PigStallJourney : public lantern_cove::CoveJourney {
 protected:
  static constexpr char kTag[] = "BuildingShopBusinessManTag/TipRoot/TipParent/TipBtn";
  static constexpr char kGifts[] = "ActivityGiftDuplicateView/ItemContent_GiftPackBiology";
};

// Unlike the test above, this fixture replaces no table rows itself and goes through the screen:
// the tag has to be visible before its data is read.
TEST_F(PigStallJourney, ThePigsStallOpensTheCovesCreatureGifts) {
  lantern_cove::LandPastTheGreeting(player);
  player.WaitFor(kTag);
  const auto tag = BuildBusinessShopTagLogic::GetBusinessShopTagData();
  ASSERT_TRUE(tag);
  EXPECT_EQ(tag->biologyType, BiologyType::pigType);
  EXPECT_GT(BuildBusinessShopTagLogic::timerId(), 0);
  player.Shot("the pig's stall");

  player.OpenBy(kTag, kGifts);
  player.Shot("its gifts");
  player.Back();
  player.WaitUntilGone("ActivityGiftDuplicateView");
}

}  // namespace
}  // namespace thornvale
