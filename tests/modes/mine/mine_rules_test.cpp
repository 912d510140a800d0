/*
 * Checks the mine's digging, searching, walking, layer and server record rules on small drawn
 * grids. Layer turns rows of signs into a storage, InitWithStorage loads it into the module, and
 * Drawing turns the grid back into text, so a test can compare whole pictures before and after a
 * step. The fixture swaps the Mine_Data table before the data modules start, and the tests share
 * its one module pointer. Points are (x, y) with y growing upwards, so the last row drawn is y =
 * 0.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/game_app.h"
#include "modes/mine/mine_data_module_impl.h"
#include "modes/mine/mine_protobuf_helper.h"
#include "modes/mine/mine_tools.h"
#include "tables/Mine.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// A layer drawn with its top row first: '#' stone, '.' closed, '?' diggable, 'o' open, 'R' open
// with the role on it, 'N' an open character.
MineStorage Layer(std::vector<std::string> rows, int layer = 1) {
  // Both lists start present but empty; the cells are appended through the optional below, which
  // must hold a list by then.
  MineStorage storage{layer, std::vector<int>{}, std::vector<Ref<MineGridData>>{}};
  const int height = static_cast<int>(rows.size());
  // Columns are the outer loop, so the cell (x, y) lands at index x * height + y: in a grid two
  // high, (1, 1) is at 3. The first row sets the width, and a shorter row would make at() throw.
  for (int x = 0; x < static_cast<int>(rows.front().size()); ++x) {
    for (int y = 0; y < height; ++y) {
      // Flips the picture: with four rows, rows[1] is y = 2.
      const char sign = rows.at(height - 1 - y).at(x);
      const auto kind = sign == '#'   ? MineGridType::StoneGrid
                        : sign == 'N' ? MineGridType::NpcGrid
                                      : MineGridType::NullGrid;
      const auto cell = MakeRef<MineGridData>(x, y, kind, 0);
      // Stone falls through to Lock like a closed cell; only its kind tells the two apart.
      cell->SetTapStatusInternal(sign == '?' ? MineGridTapStatus::CanTap
                                 : sign == 'o' || sign == 'R' || sign == 'N'
                                     ? MineGridTapStatus::Unlocked
                                     : MineGridTapStatus::Lock);
      cell->IsExistRole = sign == 'R';
      storage.mineGridDatas->push_back(cell);
    }
  }
  return storage;
}

// Reads the grid back in the signs of Layer, one line per row. A character has no sign of its own
// here and comes out as 'o' when unlocked.
std::string Drawing(const IMineDataModule& mine) {
  std::string picture;
  for (int y = mine.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < mine.Width(); ++x) {
      const auto cell = mine.GetMineGridData(x, y);
      // The order matters: the role stands on an unlocked cell, so it must be tested before
      // IsUnlock or it would be drawn as 'o'.
      picture += cell->GridTypeInternal == MineGridType::StoneGrid ? '#'
                 : cell->IsExistRole                               ? 'R'
                 : cell->IsUnlock()                                ? 'o'
                 : cell->IsCanTap()                                ? '?'
                                                                   : '.';
    }
    picture += '\n';
  }
  return picture;
}

class MineRules : public UiTest {
 protected:
  void SetUp() override {
    // Each row serves the layers up to its CtrlMaxLayer: 1 to 10, 11 to 20 and 21 to 30. Consume
    // differs in each row, so it shows which one was taken.
    ReplaceTable<Mine_Data>("Id,CtrlMaxLayer,Consume", {"1,10,1", "2,20,2", "3,30,3"});
    StartDataModules();
    mine = RefCast<MineDataModuleImpl>(GameApp::Resolve<IMineDataModule>());
  }

  Ref<MineDataModuleImpl> mine;
};

TEST_F(MineRules, ADigOpensTheCellAndLetsItsClosedSidesBeDugButNotStoneOrCorners) {
  mine->InitWithStorage(Layer({".....",  //
                               "#?o..",  //
                               "..R..",  //
                               "....."}));
  // The '?' is at (1, 2), in the second row from the top of four.
  EXPECT_TRUE(mine->TapMineGrid(1, 2));
  EXPECT_TRUE(mine->GetMineGridData(1, 2)->IsConsumeCurrency);
  // (1, 3) and (1, 1) became diggable. The stone at (0, 2) stayed, and so did the corners, even
  // (2, 3), which touches the open cell (2, 2): only the sides of the cell just dug change.
  EXPECT_EQ(Drawing(*mine), ".?...\n#oo..\n.?R..\n.....\n");
  // Neither a closed cell nor an open one is dug, and neither is marked.
  EXPECT_FALSE(mine->TapMineGrid(4, 0));
  EXPECT_FALSE(mine->TapMineGrid(2, 2));
  EXPECT_FALSE(mine->GetMineGridData(4, 0)->IsConsumeCurrency);
  // The grid is five wide, so x = 5 is off it; that throws, where a cell that can't be dug only
  // gives false.
  EXPECT_THROW(mine->TapMineGrid(5, 0), std::runtime_error);
  // A tool opens even a closed cell, without the mark, but never stone.
  EXPECT_TRUE(mine->DestroyMineGridByTool(MineToolType::Bomb, 4, 0));
  EXPECT_FALSE(mine->GetMineGridData(4, 0)->IsConsumeCurrency);
  EXPECT_FALSE(mine->DestroyMineGridByTool(MineToolType::Bomb, 0, 2));
  // The bombed corner (4, 0) is open, and its two sides on the grid, (4, 1) and (3, 0), can now be
  // dug.
  EXPECT_EQ(Drawing(*mine), ".?...\n#oo..\n.?R.?\n...?o\n");
}

TEST_F(MineRules, TheRingsGoUpTheLeftThenRoundAndTheCrossGoesOnPastClosedCells) {
  mine->InitWithStorage(Layer({"ooooo", "ooooo", "ooRoo", "ooooo", "ooooo"}));
  // The ring starts just above its bottom left corner, climbs, goes clockwise and ends on that
  // corner. The centre is left out.
  EXPECT_THAT(mine->FindUnlockPointByCentre({2, 2}, MineDir::EightDir, 1),
              ElementsAre(MinePoint(1, 2), MinePoint(1, 3), MinePoint(2, 3), MinePoint(3, 3),
                          MinePoint(3, 2), MinePoint(3, 1), MinePoint(2, 1), MinePoint(1, 1)));
  // Two rings are the 5 by 5 square without its centre, 8 + 16 = 24 points. The outer ring begins
  // at index 8 and again just above its corner (0, 0).
  const auto two = mine->FindUnlockPointByCentre({2, 2}, MineDir::EightDir, 2);
  ASSERT_EQ(two.size(), 24u);
  EXPECT_THAT(std::vector(two.begin() + 8, two.begin() + 13),
              ElementsAre(MinePoint(0, 1), MinePoint(0, 2), MinePoint(0, 3), MinePoint(0, 4),
                          MinePoint(1, 4)));
  EXPECT_TRUE(mine->FindUnlockPointByCentre({2, 2}, MineDir::EightDir, 0).empty());

  mine->InitWithStorage(Layer({"..o..", "..#..", "o.R.o", ".....", "..o.."}));
  // The arms are searched left, up, right, down. With -1 they reach the cells two steps off, past
  // the closed (1, 2) and the stone (2, 3), which are not returned themselves.
  EXPECT_THAT(mine->FindUnlockPointByCentre({2, 2}, MineDir::FourDir, -1),
              ElementsAre(MinePoint(0, 2), MinePoint(2, 4), MinePoint(4, 2), MinePoint(2, 0)));
  // (2, 4) and (4, 2) are both 2 steps from (4, 4), the other two 6. The tie goes to the one found
  // first, and up comes before right.
  EXPECT_EQ(mine->FindUnlockPointWithDistanceMin({2, 2}, {4, 4}, MineDir::FourDir),
            MinePoint(2, 4));
  mine->InitWithStorage(Layer({"...", ".R.", "..."}));
  // The role's own open cell doesn't count as a find, so nothing is left and the result is None.
  EXPECT_EQ(mine->FindUnlockPointWithDistanceMin({1, 1}, {2, 2}, MineDir::EightDir),
            MinePoint::None);
}

TEST_F(MineRules, TheRoleWalksOverOpenFloorToBesideTheTargetAndNeverThroughACharacter) {
  mine->InitWithStorage(Layer({"?oo.",  //
                               "#No.",  //
                               "Roo?"}));
  // The target only has to be diggable. The short way to (1, 2) leads through the character at (1,
  // 1), so the walk must go round by (2, 1).
  const auto path = mine->UpdateRolePoint({0, 2});
  ASSERT_TRUE(path);
  EXPECT_EQ(path->front(), MinePoint(0, 0));
  EXPECT_EQ(path->back(), MinePoint(1, 2));
  // The role's point moves to the end of the path within the call itself.
  EXPECT_EQ(mine->GetRolePoint(), MinePoint(1, 2));
  for (const MinePoint step : *path) EXPECT_NE(step, MinePoint(1, 1));
  // Its own cell, and a closed cell, give no walk.
  EXPECT_FALSE(mine->UpdateRolePoint({1, 2}));
  // (3, 2) has the open cell (2, 2) beside it and still gives no walk, because it is neither open
  // nor diggable.
  EXPECT_FALSE(mine->UpdateRolePoint({3, 2}));
  EXPECT_EQ(mine->GetRolePoint(), MinePoint(1, 2));
}

TEST_F(MineRules, ALayerTakesTheFirstRowThatReachesItElseTheLast) {
  // 12 is past row 1's limit of 10 and within row 2's 20. The limit is inclusive, so 10 stays in
  // row 1, and 31 is past them all and takes the last row.
  EXPECT_EQ(MineDataModuleImpl::GetMineDataByLayer(12)->Id, 2);
  EXPECT_EQ(MineDataModuleImpl::GetMineDataByLayer(10)->Id, 1);
  EXPECT_EQ(MineDataModuleImpl::GetMineDataByLayer(31)->Id, 3);
  EXPECT_THROW(MineDataModuleImpl::GetMineDataByLayer(0), std::invalid_argument);

  // A record of layers without cells keeps the grid it found.
  mine->InitWithStorage(Layer({"R?"}, 12));
  EXPECT_EQ(mine->MineStatus(), MineStatus::Running);
  EXPECT_EQ(mine->MineData()->Consume, 2);
  // The layer and the list of layers are replaced although the cells are absent; the width of 2 is
  // that of "R?" loaded before.
  mine->InitWithStorage(MineStorage{25, std::vector<int>{5, 10}, std::nullopt});
  EXPECT_EQ(mine->Layer(), 25);
  EXPECT_THAT(mine->StorageLayer(), ElementsAre(5, 10));
  EXPECT_EQ(mine->Width(), 2);
}

// The grid is walked column by column; an empty cell is drawn from all of them, the last as well;
// a cell whose assets were taken becomes empty floor.
TEST_F(MineRules, TheGridIsWalkedByColumnsAndEveryEmptyCellMayBeDrawn) {
  // Walking needs a loaded grid; before InitWithStorage it throws instead of giving an empty list.
  EXPECT_THROW(mine->ForeachCount(), std::runtime_error);
  mine->InitWithStorage(Layer({"#.",  //
                               "R#"}));
  EXPECT_THAT(mine->ForeachCount(),
              ElementsAre(MinePoint(0, 0), MinePoint(0, 1), MinePoint(1, 0), MinePoint(1, 1)));
  // True means that the point lies on the grid.
  EXPECT_TRUE(mine->CheckOutOfRange(1, 1));
  for (const MinePoint outside : {MinePoint(2, 0), MinePoint(0, 2), MinePoint(-1, 0)}) {
    EXPECT_FALSE(mine->CheckOutOfRange(outside.X, outside.Y)) << outside.ToString();
  }

  // The empty cells are (0, 0), where the role stands, and (1, 1), the last one walked. If both
  // are equally likely, 40 draws miss one of them about once in 2^39 runs. The sum of 40 shows
  // that stone is never drawn.
  int first = 0;
  int last = 0;
  for (int draw = 0; draw < 40; ++draw) {
    const MinePoint drawn = mine->GetRandomNullMineGridData()->Point;
    first += drawn == MinePoint(0, 0) ? 1 : 0;
    last += drawn == MinePoint(1, 1) ? 1 : 0;
  }
  EXPECT_GT(first, 0);
  EXPECT_GT(last, 0);
  EXPECT_EQ(first + last, 40);

  const auto stone = mine->GetMineGridData(0, 1);
  // This overload draws from the cells it is given. Stone is passed over, and a list with nothing
  // empty gives null.
  EXPECT_EQ(MineDataModuleImpl::GetRandomNullMineGridData({stone, mine->GetMineGridData(1, 1)}),
            mine->GetMineGridData(1, 1));
  EXPECT_FALSE(MineDataModuleImpl::GetRandomNullMineGridData({stone}));

  const auto holding = MakeRef<MineGridData>(0, 0, MineGridType::ItemGrid, 0);
  MineDataModuleImpl::OnAssetsGridByTap(holding);
  EXPECT_TRUE(holding->IsNullGrid());
}

TEST_F(MineRules, CellsGoToTheServerColumnByColumnAndComeBackUnmarked) {
  mine->InitWithStorage(Layer({"?.", "R?"}));
  // Assets go on (1, 1) and the dig's mark on (0, 1), so that records 3 and 1 each have something
  // to carry.
  mine->GetMineGridData(1, 1)->SetAssets(MineItemType::Item, 7, 2);
  mine->TapMineGrid(0, 1);
  std::vector<Ref<MineGridData>> cells;
  mine->GetAllGridDates(cells);
  const auto records = MineProtobufHelper::Client2Protobuf(cells);
  std::vector<std::pair<int, int>> order;
  for (const auto& record : records) order.emplace_back(record->x, record->y);
  EXPECT_THAT(order,
              ElementsAre(std::pair(0, 0), std::pair(0, 1), std::pair(1, 0), std::pair(1, 1)));
  EXPECT_TRUE(records[1]->isConsumeCurrency);
  // A cell holding nothing is sent with no assets record at all, not with one of count 0.
  EXPECT_FALSE(records[0]->assets);
  EXPECT_EQ(records[3]->assets->count, 2);

  const auto data = MakeRef<protos::MineData>();
  data->mineGridDates = records;
  const auto storage = MineProtobufHelper::Protobuf2Storage(data);
  EXPECT_FALSE(storage->storageLayer);
  // The mark was sent as true in record 1, but reading it back drops it, while the assets of
  // record 3 survive whole.
  EXPECT_FALSE(storage->mineGridDatas->at(1)->IsConsumeCurrency);
  EXPECT_EQ(storage->mineGridDatas->at(3)->Assets, (MineAssets{MineItemType::Item, 7, 2}));
  EXPECT_FALSE(MineProtobufHelper::Protobuf2Storage(nullptr));

  // A count of 0 is refused before anything is written, so the cell still holds nothing.
  EXPECT_THROW(cells[0]->SetAssets(MineItemType::Item, 7, 0), std::invalid_argument);
  EXPECT_TRUE(cells[0]->Assets.IsNone());
}

TEST_F(MineRules, ABombTakesWhatLiesWithinTwoStepsAndABroachDrillsOnPastStone) {
  mine->InitWithStorage(Layer({"?....",  //
                               "..#..",  //
                               "o....",  //
                               "R?...",  //
                               "?o..."}));
  // The tools are handed no grid, yet they answer for the layer just loaded.
  const BombMineToolImpl bomb(1);
  // Of the six cells within two steps, the open ones (0, 1), (0, 2) and (1, 0) are left out; the
  // closed (2, 0) is taken as well as the diggable ones.
  EXPECT_THAT(bomb.GetTargetPoint({0, 0}, {}),
              ElementsAre(MinePoint(0, 0), MinePoint(1, 1), MinePoint(2, 0)));
  const BroachMineToolImpl broach(2);
  // The second point is where the drill is driven from, so (0, 1) to (1, 1) means rightwards. It
  // takes three cells and leaves (4, 1).
  EXPECT_THAT(broach.GetTargetPoint({1, 1}, {0, 1}),
              ElementsAre(MinePoint(1, 1), MinePoint(2, 1), MinePoint(3, 1)));
  // Driven upwards, it meets stone at (2, 3), which is left out without stopping the drill.
  EXPECT_THAT(broach.GetTargetPoint({2, 2}, {2, 1}), ElementsAre(MinePoint(2, 2), MinePoint(2, 4)));
  // Only from beside the cell.
  EXPECT_TRUE(broach.GetTargetPoint({2, 2}, {1, 1}).empty());
}

TEST(MinePoints, RoundHalvesToEvenAndMeasureBothAxes) {
  // A half goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and -0.5 gives 0.
  EXPECT_EQ(MinePoint(2.5f, -0.5f), MinePoint(2, 0));
  EXPECT_EQ(MinePoint(3.5f, 1.5f), MinePoint(4, 2));
  EXPECT_EQ(MinePoint(-2.5f, 0.f), MinePoint(-2, 0));
  // Distance adds both axes, 1 + 1. IsClosest is content with being one apart on one axis, even
  // when the other is 6 apart.
  EXPECT_EQ(MinePoint(2, 3).Distance({3, 4}), 2);
  EXPECT_TRUE(MinePoint(2, 3).IsClosest({3, 9}));
  EXPECT_FALSE(MinePoint(2, 3).IsClosest({4, 5}));
  EXPECT_EQ(MinePoint(2, 3).ToString(), "[2,3]");
}

}  // namespace
}  // namespace thornvale
