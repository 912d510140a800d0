#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

class ItemData;
struct Currency_currency;

// One reward of a reward popup.
struct RewardTemplate {
  RewardTemplate(RewardDataType type, int id, int count, std::string icon = {})
      : rewardType(type), rewardId(id), rewardCount(count), iconpath(std::move(icon)) {}
  RewardTemplate(const AssetsEntry& entry)
      : RewardTemplate(static_cast<RewardDataType>(entry.type), entry.id, entry.count) {}
  RewardTemplate(const protos::Assets& assets);

  RewardDataType rewardType;
  int rewardId;
  // Minutes, for a discount.
  int rewardCount;
  // Replaces a currency's own icon.
  std::string iconpath;
};

// The argument of "RewardView", "RewardView1" and "JouneryPhotoPackageRewardView", which show what
// the server has granted: `OpenView("RewardView", RewardModule(rewards))`.
struct RewardModule {
  RewardModule() = default;
  explicit RewardModule(std::vector<RewardTemplate> rewards, Callback<> confirmed = {},
                        bool fly = true)
      : RewardLst(std::move(rewards)), cb(std::move(confirmed)), isFlyReward(fly) {}
  explicit RewardModule(const std::vector<AssetsEntry>& rewards, Callback<> confirmed = {},
                        bool fly = true)
      : RewardLst(rewards.begin(), rewards.end()), cb(std::move(confirmed)), isFlyReward(fly) {}
  explicit RewardModule(const AssetsEntry& reward, Callback<> confirmed = {}, bool fly = true)
      : RewardModule(std::vector<AssetsEntry>(1, reward), std::move(confirmed), fly) {}

  std::vector<RewardTemplate> RewardLst;
  Callback<> cb;
  bool isFlyReward = true;
  bool SupportScroll = false;
};

// The argument of "RareRewardView".
struct RareRewardData {
  Ref<ItemData> itemdata;
  Callback<> callback;
};

// A reward with what the tables say about showing it. A building is shown by its item row and a
// hero by its card; kinds other than these, items, boxes, discounts and specials are read as
// currencies. One that no row shows is logged, and the views leave it out.
struct PopupRewardData {
  PopupRewardData() = default;
  PopupRewardData(RewardDataType type, int id, int count, bool special = false);
  explicit PopupRewardData(const AssetsEntry& entry)
      : PopupRewardData(static_cast<RewardDataType>(entry.type), entry.id, entry.count,
                        entry.type == AssetsType::Special) {}

  RewardDataType dataType = RewardDataType::Currency;
  int dataid = 0;
  int rewardNum = 0;
  bool isSpecial = false;
  std::string rewardIcon;
  // Text keys.
  std::string rewardName;
  std::string reardDesc;
  Ref<ItemData> itemdata;
  Ref<Currency_currency> currency;
  // Whether its rows were found.
  bool isKnown = true;

 private:
  bool Describe();
  bool DescribeItem();
  bool DescribeHero();
  bool DescribeCurrency();
};

// Those that can be shown, in order.
std::vector<PopupRewardData> ShownRewards(const std::vector<PopupRewardData>& rewards);

// For a reward that bad data gives and that no table row can show: it is left out.
void LogRewardWithoutRow(RewardDataType type, int id);

// The argument of "PopupRewardView", a box whose rewards pop out one by one.
struct PopupRewardViewData {
  std::vector<PopupRewardData> itemlist;
  bool isspecial = false;
  Callback<> onComplete;
};

}  // namespace thornvale
