/*
 * Adds a building card to the server's reply to an unlock, clears the weeds on the island, and
 * follows the card to the view that names the building, until its button closes it.
 */
#include "protos/building.h"
#include "protos/envelope.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr char kView[] = "GetCustomOrBuildingView";
constexpr int kCoop = 818101;
constexpr char kUnlockTag[] = "BuildingUnLockTag";

using GotBuildingJourney = Journey;

// Clearing the weeds turns up a building, as a region's reward may.
TEST_F(GotBuildingJourney, ABuildingWonByClearingIsShownWithItsNameUntilConfirmed) {
  // Set before the tap, because the reply it changes comes after it. The inner message is parsed,
  // given one more card and serialized back, so the rest of the server's answer is kept.
  server.Rewrite<protos::BuildingUnLock_C>([](protos::Common_response_S& response) {
    const auto reply = protos::Parse<protos::BuildingUnLock_S>(*response.data->info);
    const auto card = MakeRef<protos::Assets>();
    card->AssetsType = 1;
    card->AssetsCid = kCoop;
    card->AssetsNum = 1;
    reply->dropFlyAssets.push_back(card);
    response.data->info = protos::Serialize(*reply);
  });
  player.EnterIsland();
  player.Tap(island::kWeeds);
  player.WaitFor(kUnlockTag);
  player.OpenBy(std::string(kUnlockTag) + "/repair", kView);
  // The building's card settles after its flight in.
  player.Wait(2);
  player.Shot("a coop won");

  EXPECT_EQ(player.Reads(std::string(kView) + "/title"), "A new building!");
  EXPECT_EQ(player.Reads(std::string(kView) + "/nameText"), "Chicken Coop");
  player.Tap(std::string(kView) + "/confirmBtn");
  player.WaitUntilGone(kView, 2);
}

}  // namespace
}  // namespace thornvale
