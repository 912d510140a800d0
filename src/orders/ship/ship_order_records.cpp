/*
 * Turns the server's ship records into what the views hold: goods, track cells and reward lists.
 * MergeGifts runs assets through a GiftMerger, which adds up equal cids and opens item boxes into
 * the same list.
 */
#include "orders/ship/ship_order_records.h"

#include "config/item_box_cfg.h"
#include "engine/base/ordered_map.h"
#include "engine/base/text.h"
#include "player/item_data.h"
#include "protos/assets.h"
#include "protos/order_records.h"
#include "util/assets_entry.h"

namespace thornvale {
namespace {

constexpr size_t kBoxPartFields = 4;

PopupRewardData Reward(const protos::Assets& assets) {
  return PopupRewardData(static_cast<RewardDataType>(assets.AssetsType), assets.AssetsCid,
                         assets.AssetsNum);
}

// Adds up by cid alone: 5 and then 3 of cid 20 become one reward of 8, which keeps the type it was
// first added with.
class GiftMerger {
 public:
  void Add(int type, int cid, int count) {
    if (PopupRewardData* known = _byCid.Find(cid)) {
      known->rewardNum += count;
      return;
    }
    _byCid.emplace(cid, PopupRewardData(static_cast<RewardDataType>(type), cid, count));
  }

  // A box gives its content once, whatever its count: parts "type_cid_count_x" split at "|".
  void AddBox(const Ref<ItemBox_Data>& box) {
    if (!box) return;
    for (const std::string& part : Split(box->content, '|', EmptyParts::kSkip)) {
      const std::vector<std::string> fields = Split(part, '_');
      // Parts without exactly four fields are dropped. In the others the fourth is not read, and
      // std::stoi throws on a field that does not start with a number.
      if (fields.size() != kBoxPartFields) continue;
      Add(std::stoi(fields.at(0)), std::stoi(fields.at(1)), std::stoi(fields.at(2)));
    }
  }

  std::vector<PopupRewardData> Rewards() const {
    std::vector<PopupRewardData> rewards;
    for (const auto& [cid, reward] : _byCid) rewards.push_back(reward);
    return rewards;
  }

 private:
  OrderedMap<int, PopupRewardData> _byCid;
};

}  // namespace

// A record without assets gives an item with cid 0 and count 0, so itemdata is set either way.
BigOrder_ConsumableData::BigOrder_ConsumableData(const protos::ShipOrderConsumables& record)
    : id(record.id),
      index(record.index),
      itemdata(MakeRef<ItemData>(record.assets ? record.assets->AssetsCid : 0,
                                 record.assets ? record.assets->AssetsNum : 0)) {}

BigOrder_GridData::BigOrder_GridData(const protos::ShipOrderGiftGrid& record)
    : index(record.index), gridGift(record.assets) {
  if (gridGift) rewardList.push_back(Reward(*gridGift));
}

// Appends, so the cell's own gift stays in front; a second call would add its contents again.
void BigOrder_GridData::UpdateBoxGift(const protos::ShipOrderGiftBox& box, int boxIndex) {
  for (const auto& assets : box.assets) rewardList.push_back(Reward(*assets));
  _boxIndex = boxIndex;
  _hasBoxGift = true;
}

MergedGifts MergeGifts(const std::vector<Ref<protos::Assets>>& assets) {
  MergedGifts merged;
  GiftMerger merger;
  for (const auto& asset : assets) {
    if (asset->AssetsType != static_cast<int>(AssetsType::ItemBox)) {
      merger.Add(asset->AssetsType, asset->AssetsCid, asset->AssetsNum);
      continue;
    }
    // A box goes into both results, itself into boxes and its content into rewards. One that the
    // config lacks goes into neither.
    const Ref<ItemBox_Data> box = ItemBoxCfg::Instance().Get(asset->AssetsCid);
    if (box) merged.boxes.push_back(box);
    merger.AddBox(box);
  }
  merged.rewards = merger.Rewards();
  return merged;
}

}  // namespace thornvale
