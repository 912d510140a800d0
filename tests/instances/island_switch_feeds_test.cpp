#include <gtest/gtest.h>

#include "core/event_system.h"
#include "core/game_app.h"
#include "instances/instance_data_module_impl.h"
#include "net/prediction/data_cache_provider.h"
#include "protos/farm.h"
#include "protos/login_data.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

// A reply that names no island switches none: only its parts are kept and told.
constexpr int kNoIsland = 0;
constexpr int kMonsters = protos::TryGetMonsterBuildingsInfo_C::kId;

using IslandSwitchFeeds = UiTest;

// The monsters that a switch brings along are kept under its island and told at once,
// as the monster wheel's own reply would be.
TEST_F(IslandSwitchFeeds, TheMonstersThatASwitchBringsAreKeptForTheIslandAndTold) {
  StartDataModules();
  struct Heard : RefCounted {
    int count = 0;
  };
  const auto heard = MakeRef<Heard>();
  Heard* counter = heard.get();
  EventSystem::Instance().Listen(kMonsters, {counter, [counter] { ++counter->count; }});
  const auto reply = MakeRef<protos::SwitchInstanceReqData_S>();
  reply->instanceId = kNoIsland;
  GameApp::Resolve<InstanceDataModuleImpl>()->SwitchInstanceCallback(reply);
  EXPECT_EQ(heard->count, 0) << "a switch without monsters tells of none";
  EXPECT_FALSE(DataCacheProvider::Instance().GetCacheData(kNoIsland, kMonsters));

  reply->tryGetMonsterBuildingsInfo = MakeRef<protos::TryGetMonsterBuildingsInfo_S>();
  reply->tryGetMonsterBuildingsInfo->protoId = kMonsters;
  GameApp::Resolve<InstanceDataModuleImpl>()->SwitchInstanceCallback(reply);
  EXPECT_EQ(heard->count, 1);
  EXPECT_TRUE(DataCacheProvider::Instance().GetCacheData(kNoIsland, kMonsters));
}

}  // namespace
}  // namespace thornvale
