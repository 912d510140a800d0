/*
 * Drives WorldLockController through its singleton once a player has entered the island, reading
 * back the key cells, zone conditions and unlock tasks that it holds. Each test enters by EnterAs
 * first, since the developer setting decides whether the tables' key cells are there at all. The
 * tests then edit that shared state and read it again, and one follows it out to the markers drawn
 * on the ground.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/text.h"
#include "tests/support/journey.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

using KeyPoint = WorldLockController::KeyPoint;

constexpr int kHome = 100000;
constexpr int kWest = 10003;
constexpr int kEast = 10004;
constexpr int kPoint = 7;
constexpr Vec3i kWestKey{31, 150, 0};

class KeyPointJourney : public Journey {
 protected:
  void EnterAs(bool developer) {
    // Written before the island is entered, so that the setting holds when the key cells are
    // seeded.
    if (developer) player.settings = "[main]\ndeveloper = true\n";
    player.EnterIsland();
  }
  static WorldLockController& Locks() { return WorldLockController::Instance(); }
};

TEST_F(KeyPointJourney, OnlyADeveloperHasTheTablesKeyCellsToEdit) {
  EnterAs(false);
  EXPECT_TRUE(Locks().GetAllKeyPoint().empty());
  EXPECT_TRUE(Locks().GetAllZoneUnlcok().empty());
}

TEST_F(KeyPointJourney, TheRebuildSeedsEachGridRegionsKeyCellAndAnEmptyConditionPerZone) {
  EnterAs(true);
  const KeyPoint west = Locks().GetKeyPoint(kWestKey);
  // The text is the cell's x and y joined by an underscore, so 31 and 150 give "31_150".
  EXPECT_EQ(west, (KeyPoint{kHome, kPoint, "31_150", kWest, 31, 150}));
  EXPECT_EQ(Locks().GetAllKeyPoint().size(), 3u);
  EXPECT_TRUE(Locks().RefreshGroundLockInInstanceByPos(kWestKey));
  // One cell off in y is no match: only the exact key cell counts.
  EXPECT_FALSE(Locks().RefreshGroundLockInInstanceByPos({31, 151, 0}));
  EXPECT_TRUE(Locks().IsExistZoneUnlockConditoin(kWest));
  EXPECT_EQ(Locks().GetZoneUnlockConditoin(kWest), "");
  // A cell without a key point gives a default KeyPoint, not an error.
  EXPECT_EQ(Locks().GetKeyPoint({1, 1, 0}), KeyPoint());
}

// A key cell on locked ground shows its marker with the zone's number; red while no building
// stands on it.
TEST_F(KeyPointJourney, TheLockLayerMarksTheKeyCellsThatItHolds) {
  EnterAs(true);
  const Vec3i locked{18, 152, 0};
  // Added before the markers are shown, which are then looked up by the cell's text, "(18, 152)".
  Locks().AddKeyPoint({kHome, kPoint, "18_152", kWest, locked.x, locked.y});
  Locks().ShowKeyPointOnWord();
  const auto markers = WorldLockController::KeyPointMarkers(false);
  const Handle<Node> marker = markers.at("(18, 152)");
  ASSERT_TRUE(marker);
  EXPECT_TRUE(marker->ActiveSelf());
  // The text is searched for from the marker's parent, as it does not hang under the marker
  // itself.
  const auto resource = marker->Parent()->FindDeep<WorldText>("Resource");
  EXPECT_EQ(resource->GetText(), "3");
  EXPECT_TRUE(resource->GetNode()->ActiveSelf());
  EXPECT_EQ(marker->GetInChildren<SpriteRenderer>()->color, (Color{1, 0, 0, 1}));

  Locks().AddUnlockTask(kHome, kWest, "1201");
  Locks().ShowTaskPointOnWord(locked.x, locked.y);
  // The handle taken earlier reads the new text, so the task replaces the zone's number in place.
  EXPECT_EQ(resource->GetText(), "1201");
}

TEST_F(KeyPointJourney, AKeyPointIsHeldOnceAndADeletedOneIsNotTakenFromTheTableAgain) {
  EnterAs(true);
  const KeyPoint west = Locks().GetKeyPoint(kWestKey);
  // The rebuild already holds this point, so adding it again must leave the count at 1.
  Locks().AddKeyPoint(west);
  EXPECT_EQ(Locks().GetKeyPointCountByZoneId(kHome, kWest), 1);

  Locks().DeleteKeyPoint(west);
  EXPECT_EQ(Locks().GetUnlockTileInfoByPos(kWestKey), KeyPoint());
  EXPECT_EQ(Locks().GetKeyPointCountByZoneId(kHome, kWest), 0);
  Locks().AddKeyPoint(west);
  Locks().DeleteKeyPointByRegionId(kWest);
  // Deleting by region does not bar the cell from being added again.
  Locks().AddKeyPoint(west);
  EXPECT_EQ(Locks().GetUnlockTileInfoByPos(kWestKey), west);
}

// A zone of two key cells takes its texts' joiner; a zone of one keeps no condition.
TEST_F(KeyPointJourney, AZonesConditionComesFromTheJoinerOfItsKeyCells) {
  EnterAs(true);
  struct Case {
    std::string lockParam;
    std::string condition;
  };
  for (const Case& test : {Case{"3_4&5_6", "&"}, Case{"3_4|5_6", "|"}, Case{"3_4", ""}}) {
    Locks().DeleteKeyPointByRegionId(kEast);
    // A placeholder that no case expects, so a pass shows that the update really wrote the
    // condition.
    Locks().AddZoneUnlockConditoin(kEast, "?");
    Locks().AddKeyPoint({kHome, kPoint, test.lockParam, kEast, 3, 4});
    Locks().AddKeyPoint({kHome, kPoint, test.lockParam, kEast, 5, 6});
    Locks().UpdateUnlockCondition();
    EXPECT_EQ(Locks().GetZoneUnlockConditoin(kEast), test.condition) << test.lockParam;
  }
  ExpectError("unlick param error regionId10004");

  // With a single key cell the update leaves the condition as it stands: the "&" set here is still
  // there afterwards.
  Locks().DeleteKeyPointByRegionId(kEast);
  Locks().AddZoneUnlockConditoin(kEast, "&");
  Locks().AddKeyPoint({kHome, kPoint, "3_4", kEast, 3, 4});
  Locks().UpdateUnlockCondition();
  EXPECT_EQ(Locks().GetZoneUnlockConditoin(kEast), "&");
}

TEST_F(KeyPointJourney, AnUnlockTaskIsKeptUnderTheIslandAndRegion) {
  EnterAs(true);
  Locks().AddUnlockTask(kHome, kEast, "1201");
  EXPECT_EQ(Locks().GetUnlockTask(kHome, kEast), "1201");
  EXPECT_EQ(Locks().GetUnlockTask(kHome, kWest), "");
  // Deletion takes the region alone, while adding and reading take the island too.
  Locks().DeleteUnlockTask(kEast);
  EXPECT_EQ(Locks().GetUnlockTask(kHome, kEast), "");
  EXPECT_EQ(WorldLockController::GetLockPointString(12, 40), "(12, 40)");
}

}  // namespace
}  // namespace thornvale
