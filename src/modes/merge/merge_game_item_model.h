#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace protos {
struct Currency;
struct Item;
}  // namespace protos

namespace thornvale {

struct Merge_Reward;

// One cell of the merge board and the item in it; kept for the cell's whole visit.
class MergeGameItemModel : public RefCounted {
 public:
  MergeGameItemModel(int x, int y) : x(x), y(y) {}

  int X() const { return x; }
  int Y() const { return y; }
  const Ref<Merge_Reward>& CfgData() const { return cfgData; }
  int Index() const { return index; }

  // The row's ID; -1 for an empty cell.
  int GetCfgId() const;
  bool IsEmpty() const { return !cfgData; }
  Vec3i GetV3Int() const { return {x, y, 0}; }
  Vec3 GetWorldPos() const;
  bool HasNextStep() const;
  Ref<Merge_Reward> GetNextStep() const;
  std::string GetRewardStr() const;
  void GetReward(std::vector<Ref<protos::Item>>& itemList,
                 std::vector<Ref<protos::Currency>>& currencyList) const;
  // Whether the merge level allows what this item merges into.
  bool IsReachLevel() const;
  // No kind of item walks on this board.
  bool IsMoveItem() const { return false; }
  // Picks a free neighbour to walk to, outside `exceptList`, and claims it there.
  bool ReadyMove(std::vector<Vec3i>& exceptList);
  void DoMove();

  int x = 0;
  int y = 0;
  Ref<Merge_Reward> cfgData;
  int index = 0;
  bool skipOneRound = false;
  bool isMerging = false;
  Vec3i moveTarget{0};
};

}  // namespace thornvale
