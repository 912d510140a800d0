/*
 * Resolves the four link rows of a slot-machine result into ring cells once, at construction, so
 * that the getters only return stored numbers. A row passes through Require and then through
 * ExploreUtility::SplitGridStr, for one cell with a double link and three with a triple. The steps
 * that dispose a reward package down to its grid tree are here too.
 */
#include "modes/explore/chapter/explore_slot_machine_data.h"

#include <stdexcept>

#include "modes/explore/chapter/explore_grid.h"
#include "modes/explore/chapter/explore_reward_package.h"
#include "modes/explore/chapter/explore_utility.h"
#include "tables/Explore.h"

namespace thornvale {
namespace {

const Explore_LinkGrid& Require(const Ref<Explore_LinkGrid>& row) {
  if (!row) throw std::out_of_range("link grid is null");
  return *row;
}

// Only the first cell counts for a double link: "12,7,30" gives 12.
int DoubleIndex(const Ref<Explore_LinkGrid>& row) {
  return ExploreUtility::SplitGridStr(Require(row).LinkGrids, 1).at(0);
}

std::array<int, 3> ThreeIndexes(const Ref<Explore_LinkGrid>& row) {
  const std::vector<int> cells = ExploreUtility::SplitGridStr(Require(row).LinkGrids, 3);
  return {cells.at(0), cells.at(1), cells.at(2)};
}

}  // namespace

// The cells are computed from the row members, since the parameters have been moved from by then.
// This relies on the rows being declared before the indexes in the class, as members are
// initialised in that order.
ExploreSlotMachineData::ExploreSlotMachineData(Ref<Explore_LinkGrid> curDoubleLinkGridData,
                                               Ref<Explore_LinkGrid> curThreeLinkGridData,
                                               Ref<Explore_LinkGrid> nextDoubleLinkGridData,
                                               Ref<Explore_LinkGrid> nextThreeLinkGridData,
                                               int selectGridIndex, int rewardGridIndex,
                                               Ref<IExploreGrid> rewardPackage)
    : _curDouble(std::move(curDoubleLinkGridData)),
      _curThreeData(std::move(curThreeLinkGridData)),
      _nextDouble(std::move(nextDoubleLinkGridData)),
      _nextThreeData(std::move(nextThreeLinkGridData)),
      _selectGridIndex(selectGridIndex),
      _rewardGridIndex(rewardGridIndex),
      _curDoubleLinkGridIndex(DoubleIndex(_curDouble)),
      _nextDoubleLinkGridIndex(DoubleIndex(_nextDouble)),
      _curThree(ThreeIndexes(_curThreeData)),
      _nextThree(ThreeIndexes(_nextThreeData)),
      _rewardPackage(std::move(rewardPackage)) {}

// The won grid may be null; unlike the link rows it is not checked at construction.
void ExploreSlotMachineData::Dispose() {
  if (_rewardPackage) _rewardPackage->Dispose();
}

void ExploreRewardPackageData::Dispose() {
  if (_slotMachine) _slotMachine->Dispose();
}

}  // namespace thornvale
