#pragma once

#include <string>
#include <vector>

#include "ui/base_item.h"
#include "ui/common/reward_animation.h"
#include "ui/common/rewards/reward_module.h"

namespace thornvale {

// A currency or an item with its count, explained at a tap. kPath is a template for it.
class CommonRewardGridView : public BaseItem {
 public:
  static constexpr char kPath[] = "Prefab/UI/_Common/RewardView/CommonRewardGrid";

  void SetData(int id, int num) { SetData(thornvale::AssetsType::Item, id, num); }
  void SetData(CurrencyType currency, int num) {
    SetData(thornvale::AssetsType::Currency, static_cast<int>(currency), num);
  }
  // An id below 1 leaves the cell empty.
  void SetData(thornvale::AssetsType rewardType, int id, int num);

  thornvale::AssetsType AssetsType() const { return _reward.type; }
  int RewardId() const { return _reward.id; }
  int Count() const { return _reward.count; }

 private:
  void Explain();

  AssetsEntry _reward;
};

// One reward of a reward popup, with its hover tip.
class RewardItem : public BaseItem {
 public:
  static constexpr char kPath[] = "Prefab/UI/_Common/RewardView/Reward/RewardItem";

  RewardItemViewData SetItemDate(const RewardTemplate& reward, const std::string& countText);

 private:
  void ShowPicture(const RewardTemplate& reward);
  void ShowIcon(const std::string& icon, const std::string& titleKey, const std::string& descKey);
  void ShowBuilding(int buildingId);
};

// Whether the tables hold the rows that a reward cell shows this reward by; one that they do not
// is logged, and the reward lists leave it out.
bool IsShowable(const RewardTemplate& reward);
// Those of the rewards that are showable, in order.
std::vector<RewardTemplate> ShowableRewards(std::vector<RewardTemplate> rewards);

// An item that the box table opens: reward cells show what it holds in its place.
bool IsShownOpened(const RewardTemplate& reward);
// What such a box holds, times the reward's count; nothing without its row.
std::vector<RewardTemplate> BoxContents(const RewardTemplate& box);

namespace widgets {

// An asset's icon with its count, inside other popups.
class RewardTemplate : public BaseItem {
 public:
  void Show(AssetsType type, int id, int count);
  void Show(int itemId, int count) { Show(AssetsType::Item, itemId, count); }
  void Show(CurrencyType currency, int count) {
    Show(AssetsType::Currency, static_cast<int>(currency), count);
  }
};

}  // namespace widgets
}  // namespace thornvale
