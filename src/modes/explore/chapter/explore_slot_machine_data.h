#pragma once

#include <array>

#include "core/prelude.h"

namespace thornvale {

struct Explore_LinkGrid;
class IExploreGrid;

// The server's slot-machine result for one wave node: where the roll starts and stops, the links
// shown now and next, and the grid tree won.
class ExploreSlotMachineData : public RefCounted {
 public:
  // Throws for a link row that is missing or lists too few cells.
  ExploreSlotMachineData(Ref<Explore_LinkGrid> curDoubleLinkGridData,
                         Ref<Explore_LinkGrid> curThreeLinkGridData,
                         Ref<Explore_LinkGrid> nextDoubleLinkGridData,
                         Ref<Explore_LinkGrid> nextThreeLinkGridData, int selectGridIndex,
                         int rewardGridIndex, Ref<IExploreGrid> rewardPackage);

  int SelectGridIndex() const { return _selectGridIndex; }
  int RewardGridIndex() const { return _rewardGridIndex; }
  int CurDoubleLinkGridIndex() const { return _curDoubleLinkGridIndex; }
  const std::array<int, 3>& CurThreeLinkGridDataIndexes() const { return _curThree; }
  int NextDoubleLinkGridIndex() const { return _nextDoubleLinkGridIndex; }
  const std::array<int, 3>& NextThreeLinkGridDataIndexes() const { return _nextThree; }
  Ref<Explore_LinkGrid> CurDoubleLinkGridData() const { return _curDouble; }
  Ref<Explore_LinkGrid> CurThreeLinkGridData() const { return _curThreeData; }
  Ref<Explore_LinkGrid> NextDoubleLinkGridData() const { return _nextDouble; }
  Ref<Explore_LinkGrid> NextThreeLinkGridData() const { return _nextThreeData; }
  Ref<IExploreGrid> RewardPackage() const { return _rewardPackage; }
  void Dispose();

 private:
  Ref<Explore_LinkGrid> _curDouble;
  Ref<Explore_LinkGrid> _curThreeData;
  Ref<Explore_LinkGrid> _nextDouble;
  Ref<Explore_LinkGrid> _nextThreeData;
  int _selectGridIndex;
  int _rewardGridIndex;
  int _curDoubleLinkGridIndex;
  int _nextDoubleLinkGridIndex;
  std::array<int, 3> _curThree{};
  std::array<int, 3> _nextThree{};
  Ref<IExploreGrid> _rewardPackage;
};

}  // namespace thornvale
