#pragma once

#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "ui/common/rewards/reward_module.h"

namespace thornvale {

struct ItemBox_Data;
class ItemData;

// The ship's animation state, as its boat announces it.
enum class ShipState { None = 0, Come = 1, Idle = 2, Go = 3 };

enum class BigOrder_GridState { CompleteState = 0, UnCompleteState = 1, CancelState = 2 };

// One good that the ship asks for.
class BigOrder_ConsumableData : public RefCounted {
 public:
  explicit BigOrder_ConsumableData(const protos::ShipOrderConsumables& record);

  int id = 0;
  // Its place in the queue; 0 to 3 are the slots of the same position.
  int index = 0;
  Ref<ItemData> itemdata;
  // Set by the slot's buttons just before the view routes the request.
  bool IsUsingTicket = false;
};

// One cell of the track that each delivery fills.
class BigOrder_GridData : public RefCounted {
 public:
  explicit BigOrder_GridData(const protos::ShipOrderGiftGrid& record);

  void UpdateBoxGift(const protos::ShipOrderGiftBox& box, int boxIndex);
  int BoxIndex() const { return _boxIndex; }
  bool HasBoxGift() const { return _hasBoxGift; }

  int index = 0;
  Ref<protos::Assets> gridGift;
  BigOrder_GridState gridstate = BigOrder_GridState::UnCompleteState;
  // The cell's own gift first, then the contents of its box.
  std::vector<PopupRewardData> rewardList;

 private:
  int _boxIndex = 0;
  bool _hasBoxGift = false;
};

// The argument of "ShipOrderRewardView".
struct ShipOrderReward {
  std::vector<PopupRewardData> rewardDataList;
  std::vector<Ref<ItemBox_Data>> boxDataList;
};

// Ship departures that this device has seen, and whether a new ship waits to be looked at.
struct LocalShipData {
  int LastIndex = 0;
  int CurIndex = 0;
  bool IsShowFlag = false;

  void Fields(auto& visit) {
    visit("LastIndex", LastIndex);
    visit("CurIndex", CurIndex);
    visit("IsShowFlag", IsShowFlag);
  }
};

// Gifts merged by cid into one reward list, the contents of item boxes opened into it.
struct MergedGifts {
  std::vector<PopupRewardData> rewards;
  std::vector<Ref<ItemBox_Data>> boxes;
};
MergedGifts MergeGifts(const std::vector<Ref<protos::Assets>>& assets);

}  // namespace thornvale
