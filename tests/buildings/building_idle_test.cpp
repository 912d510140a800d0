#include <gtest/gtest.h>

#include <functional>

#include "buildings/building_data.h"
#include "protos/building.h"

namespace thornvale {
namespace {

protos::Building Record(bool idle) {
  protos::Building record;
  record.uid = 7;
  record.idle = idle ? 1 : 0;
  return record;
}

// What the editor made of a building holds against the server's records until the server has it,
// and no longer: once put back, saved or changed by the server, the building follows the server.
TEST(BuildingIdle, TheEditorsMarkHoldsOnlyUntilTheServerHasIt) {
  struct Case {
    const char* what;
    bool idleOnTheServer;
    std::function<void(BuildingData&)> edit;
    bool idleNextOnTheServer;
    bool shown;
  };
  const Case cases[] = {
      {"stored, and the server speaks of it standing", false,
       [](BuildingData& b) { b.SetIdleInTheEditor(true); }, false, true},
      {"taken out, and the server speaks of it stored", true,
       [](BuildingData& b) { b.SetIdleInTheEditor(false); }, true, false},
      {"stored and put back, then stored on the server", false,
       [](BuildingData& b) {
         b.SetIdleInTheEditor(true);
         b.SetIdleInTheEditor(false);
       },
       true, true},
      {"stored and saved, then taken out on the server", false,
       [](BuildingData& b) {
         b.SetIdleInTheEditor(true);
         b.SavedByTheEditor();
       },
       false, false},
      {"stored, then replaced by the server", false,
       [](BuildingData& b) {
         b.SetIdleInTheEditor(true);
         b.FollowTheServer();
       },
       false, false},
  };
  for (const auto& [what, idleOnTheServer, edit, idleNextOnTheServer, shown] : cases) {
    BuildingData building{Record(idleOnTheServer)};
    edit(building);
    building.UpdateData(Record(idleNextOnTheServer));
    EXPECT_EQ(building.IsIdle(), shown) << what;
  }
}

// A replace puts the building as the server has it at once, before any record comes.
TEST(BuildingIdle, AReplaceShowsWhatTheServerHas) {
  BuildingData building{Record(false)};
  building.SetIdleInTheEditor(true);
  building.FollowTheServer();
  EXPECT_FALSE(building.IsIdle());
}

}  // namespace
}  // namespace thornvale
