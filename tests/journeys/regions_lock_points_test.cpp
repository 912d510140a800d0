#include <algorithm>
#include <fstream>

#include "engine/device/files.h"
#include "protos/building.h"
#include "tables/GroundLock.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/replace_table.h"
#include "util/json.h"

namespace thornvale {
namespace {

using LockPointJourney = Journey;

// What the phone's analytics module was told to track.
std::vector<JsonValue> Tracked() {
  std::ifstream file(engine::DataFolder() / "phone" / "analytics.jsonl");
  std::vector<JsonValue> tracked;
  for (std::string line; std::getline(file, line);) {
    const JsonValue call = json::Parse(line);
    if (call["call"] == "Track") tracked.push_back(call["data"]);
  }
  return tracked;
}

// A lock point that cannot be read stands under the weeds: their tap shows nothing, and that it
// came to nothing is reported with the weeds and their cell.
TEST_F(LockPointJourney, ATapOnALockedThingThatShowsNothingIsReported) {
  ReplaceTable<GroundLock_LockPoint>("id,InstanceId,Point", {"7,100000,32-134"});
  player.EnterIsland();
  ExpectError("Special point error id:7.");
  player.Tap(island::kWeeds);
  player.Wait(1);

  EXPECT_FALSE(player.Sees("BuildingUnLockTag"));
  EXPECT_EQ(server.Count<protos::BuildingUnLock_C>(), 0);
  EXPECT_TRUE(std::ranges::any_of(Tracked(), [](const JsonValue& data) {
    return data["eventName"] == "AppFreeze" && data["AppFreezeType"] == "点击没有气泡出现" &&
           data["BuildingCid"] == 860004 && data["CellPos"] == "32_134_0";
  }));
}

}  // namespace
}  // namespace thornvale
