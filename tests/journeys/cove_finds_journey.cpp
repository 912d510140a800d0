#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/timed_building_data.h"
#include "protos/building.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "tests/support/journey.h"
#include "tests/support/lantern_cove.h"

namespace thornvale {
namespace {

constexpr int kLanternCart = 842201;   // Claimed for 60 coins within three hours.
constexpr int kFloatNet = 842202;      // For a video within two.
constexpr int kDriftLantern = 842203;  // For nothing within one.
constexpr char kVideo[] = "PopupTipTwoBtn";

// What the tide leaves on Lantern Cove waits there a while from the first landing, each under its
// countdown, and is claimed the way its kind asks.
class CoveFindsJourney : public lantern_cove::CoveJourney {
 protected:
  void SetUp() override {
    CoveJourney::SetUp();
    lantern_cove::LandPastTheGreeting(player);
  }
  static Ref<BuildingLimitedTimeData> Find(int cid) {
    for (const auto& [sid, data] : BuildingDataModule()->GetAllLimitedTimeDatas()) {
      if (data->buildingdata->cid == cid) return data;
    }
    return nullptr;
  }
  // The panel of the find's tag, opened by a tap on the tag that counts down over it.
  Handle<Node> OpenPanel(int cid) {
    const auto find = Find(cid);
    if (!find) return nullptr;
    const Handle<Entity> tag = Injected<IEntityService>()->GetEntity(find->entitySerialId);
    if (!tag) return nullptr;
    player.Tap(tag->GetNode()->FindDeep("autoParent"));
    player.WaitUntilQuiet();
    return tag->GetNode()->FindDeep("clickParent");
  }
};

TEST_F(CoveFindsJourney, EachFindCountsDownAndIsClaimedItsOwnWay) {
  for (const int cid : {kLanternCart, kFloatNet, kDriftLantern}) {
    const auto find = Find(cid);
    ASSERT_TRUE(find) << cid;
    EXPECT_GT(find->entitySerialId, 0) << "a tag counts down over " << cid;
  }
  player.Shot("cove finds");

  const Handle<Node> cart = OpenPanel(kLanternCart);
  ASSERT_TRUE(cart && cart->ActiveInTree());
  player.Shot("lantern cart panel");
  const int coins = server.Coins();
  player.Tap(cart->FindDeep("consumeBtn"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Owned(kLanternCart), 0);
  EXPECT_EQ(server.Coins(), coins - 60 + 90);

  const Handle<Node> net = OpenPanel(kFloatNet);
  ASSERT_TRUE(net && net->ActiveInTree());
  player.Tap(net->FindDeep("adBtn"));
  player.WaitFor(std::string(kVideo) + "/ConfirmBtn");
  player.Tap(std::string(kVideo) + "/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Owned(kFloatNet), 0);
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 2);
}

// Unclaimed, the drift lantern goes when its hour is up, and stays gone.
TEST_F(CoveFindsJourney, AnUnclaimedFindGoesWhenItsTimeIsUp) {
  ASSERT_TRUE(Find(kDriftLantern));
  player.Wait(3601);
  player.WaitUntilQuiet();
  EXPECT_FALSE(Find(kDriftLantern));
  EXPECT_EQ(server.Owned(kDriftLantern), 0);
  EXPECT_EQ(server.Owned(kLanternCart), 1);
}

}  // namespace
}  // namespace thornvale
