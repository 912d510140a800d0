#include "buildings/building_feeds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/run_local.h"
#include "protos/building.h"
#include "protos/farm.h"
#include "protos/login_data.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

constexpr int kThornTroll = 872001;
constexpr int kCottage = 800001;

// What the feeds below asked, in order.
engine::RunLocal<std::vector<std::string>> asked;

Ref<protos::batchBuildInfo> Of(int cid) {
  const auto building = MakeRef<protos::batchBuildInfo>();
  building->cid = cid;
  return building;
}

// Each kind's route is asked once for buildings of its kind, however many come, and in the order
// in which the kinds were added when an island is entered afresh.
TEST(BuildingFeeds, EachKindIsAskedOnceForItsBuildings) {
  BuildingFeeds feeds;
  feeds.Add({[](int cid) { return cid == 1; }, [] { asked->push_back("ones"); }});
  feeds.Add({[](int cid) { return cid == 2; }, [] { asked->push_back("twos"); }});
  feeds.RequestForAny(std::vector{Of(2), Of(3), Of(2)});
  EXPECT_EQ(*asked, std::vector<std::string>{"twos"});
  feeds.RequestForAny(std::vector{Of(3)});
  EXPECT_EQ(*asked, std::vector<std::string>{"twos"});
  feeds.RequestAll();
  EXPECT_EQ(*asked, (std::vector<std::string>{"twos", "ones", "twos"}));
  asked.Reset();
}

using BuildingFeedsOfTheGame = UiTest;

// The monster wheel keeps its monsters' hit points, and hears of the monsters that replies bring.
TEST_F(BuildingFeedsOfTheGame, TheMonsterWheelFollowsItsMonsters) {
  const auto& feeds = BuildingFeeds::Instance().All();
  ASSERT_EQ(feeds.size(), 1u);
  EXPECT_TRUE(feeds.front().isOfKind(kThornTroll));
  EXPECT_FALSE(feeds.front().isOfKind(kCottage));
  EXPECT_TRUE(feeds.front().updated);
  EXPECT_TRUE(BuildingFeeds::Instance().Feeds(kThornTroll));
  EXPECT_FALSE(BuildingFeeds::Instance().Feeds(kCottage));
}

// An island's switch brings the monsters' reply along, which the islands keep under the monster
// route's id; a switch without one brings none.
TEST_F(BuildingFeedsOfTheGame, TheMonsterWheelTakesItsMonstersFromAnIslandsSwitch) {
  const BuildingFeeds::Feed& wheel = BuildingFeeds::Instance().All().front();
  EXPECT_EQ(wheel.switchReply, protos::TryGetMonsterBuildingsInfo_C::kId);
  protos::SwitchInstanceReqData_S reply;
  EXPECT_FALSE(wheel.fromSwitch(reply));
  reply.tryGetMonsterBuildingsInfo = MakeRef<protos::TryGetMonsterBuildingsInfo_S>();
  EXPECT_EQ(wheel.fromSwitch(reply), reply.tryGetMonsterBuildingsInfo);
}

}  // namespace
}  // namespace thornvale
