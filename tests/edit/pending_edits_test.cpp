/*
 * Tests the stores that hold building and tile edits until they are taken or undone, and the
 * manager that tracks the edit mode. Both stores ignore edits until Ready opens them. Buildings
 * are kept by their sid and tiles by cell and layer, so a later edit of the same thing replaces
 * the earlier one.
 */
#include <gtest/gtest.h>

#include "core/game.h"
#include "edit/edit_mode_manager.h"
#include "edit/temp_building_data.h"
#include "edit/temp_tile_data.h"
#include "protos/building.h"
#include "tables/Ground.h"
#include "tests/support/core_test.h"

namespace thornvale {
namespace {

constexpr int kGroundLayer = 3;
constexpr int kRoadLayer = 200;

using PendingEdits = CoreTest;

std::vector<std::string> SidsInOrder() {
  std::vector<std::string> sids;
  for (const auto& handle : TempBuildingData::SortedHandles()) sids.push_back(handle.BuildingSid);
  return sids;
}

TEST_F(PendingEdits, BuildingsAreRecordedOnlyAfterReadyAndSortByTheirLastMove) {
  TempBuildingData::Build("7", {1, 1, 0}, false, 850001);
  EXPECT_FALSE(TempBuildingData::HasChange());

  TempBuildingData::Ready();
  TempBuildingData::Build("7", {1, 1, 0}, false, 850001);
  TempBuildingData::Build("8", {5, 5, 0}, false, 850002);
  // The second placement of 7 replaces its first and moves it behind 8, so the list has two
  // entries and not three.
  TempBuildingData::Build("7", {3, 4, 0}, true, 850001);
  EXPECT_EQ(SidsInOrder(), (std::vector<std::string>{"8", "7"}));
  EXPECT_EQ(TempBuildingData::SortedHandles().back().CellPos, Vec3i(3, 4, 0));
}

TEST_F(PendingEdits, APurchaseTakesThePlacementOnceAndClosesTheStore) {
  TempBuildingData::Ready();
  TempBuildingData::Build("850001999999", {12, 30, 0}, true, 0);
  // Taking the row also empties and closes the store, which is why the second call below gives
  // nothing. The turn flag arrives as 1 and a placed building has options 2.
  const auto row = TempBuildingData::GetHandler();
  ASSERT_TRUE(row);
  EXPECT_EQ(row->sid, "850001999999");
  EXPECT_EQ(std::tuple(row->x, row->y, row->isTurn, row->options, row->cid),
            std::tuple(12, 30, 1, 2, 0));
  EXPECT_FALSE(TempBuildingData::HasChange());
  EXPECT_FALSE(TempBuildingData::GetHandler());

  TempBuildingData::Build("9", {2, 2, 0}, false, 850003);
  EXPECT_FALSE(TempBuildingData::HasChange());
  TempBuildingData::Ready();
  const auto empty = TempBuildingData::GetHandler();
  // An open store with nothing placed still gives a row, with an empty sid and options 0. No row
  // at all means that the store is closed.
  ASSERT_TRUE(empty);
  EXPECT_EQ(std::tuple(empty->sid, empty->options), std::tuple(std::string(), 0));
}

// The editor rebuilds its box and its counts once the undo is done.
TEST_F(PendingEdits, AnUndoAnswersWhenItIsDone) {
  TempBuildingData::Ready();
  TempBuildingData::Build("7", {1, 1, 0}, false, 850001);
  int answers = 0;
  TempBuildingData::CancelHandle({kNoOwner, [&answers] { ++answers; }});
  // The answer comes within the call, with no frame run in between.
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(TempBuildingData::HasChange());
}

TEST_F(PendingEdits, PaintingALayerDropsWhatWaitsBelowItInThatCell) {
  const auto grass = MakeRef<Ground_tile>();
  grass->ID = 1003;
  const auto road = MakeRef<Ground_tile>();
  road->ID = 3001;
  // Lists the layers waiting in a cell, with a minus sign where the entry has no tile and so
  // stands for an erasure. A cell without pending entries makes the lookup throw.
  const auto layersAt = [](Vec3i cell) {
    std::vector<int> layers;
    for (const auto& [layer, handle] : TempTileData::PendingTiles().at(cell.x).at(cell.y))
      layers.push_back(handle.cfgData ? layer : -layer);
    return layers;
  };

  TempTileData::CreateTempTile(grass, {1, 1, 0}, kGroundLayer);
  EXPECT_FALSE(TempTileData::HasChange());

  TempTileData::Ready();
  TempTileData::CreateTempTile(grass, {1, 1, 0}, kGroundLayer);
  TempTileData::CreateTempTile(road, {1, 1, 0}, kRoadLayer);
  // The road on layer 200 has removed the waiting grass on layer 3.
  EXPECT_EQ(layersAt({1, 1, 0}), std::vector<int>{kRoadLayer});

  TempTileData::CreateTempTile(road, {2, 2, 0}, kRoadLayer);
  TempTileData::CreateTempTile(grass, {2, 2, 0}, kGroundLayer);
  // Painting the lower layer second leaves the higher one alone, and the layers come out in
  // ascending order although the road was painted first.
  EXPECT_EQ(layersAt({2, 2, 0}), (std::vector<int>{kGroundLayer, kRoadLayer}));

  // Erased, then painted again: only the later stays.
  TempTileData::CreateTempTile({3, 3, 0}, kRoadLayer);
  // Erasing is itself a pending edit, kept as an entry without a tile, so it is not the same as
  // having no entry.
  EXPECT_EQ(layersAt({3, 3, 0}), std::vector<int>{-kRoadLayer});
  TempTileData::CreateTempTile(road, {3, 3, 0}, kRoadLayer);
  EXPECT_EQ(layersAt({3, 3, 0}), std::vector<int>{kRoadLayer});
  EXPECT_TRUE(TempTileData::HasChange());
}

TEST_F(PendingEdits, TheEditModeFollowsItsEventAndRemembersTheModeBefore) {
  using enum CConst::EditMode;
  EditModeManager& modes = EditModeManager::Instance();
  Game::Event().Dispatch(LocalMessageType::OnEditModeChange, OneBuilding);
  modes.SetMode(OneBuilding);  // Again: nothing changes.
  // Had the repeated call counted as a change, the mode before would now be OneBuilding and the
  // way back to Normal would be lost.
  EXPECT_EQ(std::tuple(modes.CurrentMode(), modes.LastMode()), std::tuple(OneBuilding, Normal));
  Game::Event().Dispatch(LocalMessageType::OnEditModeChange, modes.LastMode());
  EXPECT_EQ(std::tuple(modes.CurrentMode(), modes.LastMode()), std::tuple(Normal, OneBuilding));
}

}  // namespace
}  // namespace thornvale
