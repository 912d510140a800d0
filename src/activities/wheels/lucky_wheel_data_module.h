#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "tables/fwd.h"

namespace thornvale {

// One win on the lucky wheel: the player's own, or a made-up winner of the feed.
struct LuckyWheelRewardData {
  std::string Name;
  bool IsSelf = false;
  int64_t UiD = 0;
  DateTime Time;
  int RewardID = 0;  // The row of LuckyWheel_Reward; row k is the k-th sector of the wheel.
};

// The result of a gift package purchase: the packages bought so far.
struct LuckyWheelGiftCount {
  int payCount = 0;

  void Fields(auto& visit) { visit("payCount", payCount); }
};

// The lucky wheel (activity 10): a spin costs a ticket and the server picks the prize. The module
// keeps the player's wins, a feed of everyone's notable wins with winners of its own making, and
// the gift package bought through the store.
class ILuckyWheelDataModule {
 public:
  virtual ~ILuckyWheelDataModule() = default;

  virtual Ref<LuckyWheel_Data> LuckyWheelData() const = 0;
  virtual Ref<LuckyWheel_GiftPackage> LuckyWheelGiftPackageData() const = 0;
  // The player holds a ticket.
  virtual bool HasTurn() const = 0;
  virtual int PayCount() const = 0;
  // The history of own wins has come.
  virtual bool HasRequestInfo() const = 0;
  virtual const std::vector<LuckyWheelRewardData>& GetAllRewardDates() const = 0;
  virtual const std::vector<LuckyWheelRewardData>& GetSelfRewardDates() const = 0;
  // Asks for a spin; false, and nothing sent, without a ticket.
  virtual bool Turn() = 0;
  // Asks for the history until it has come.
  virtual void TryGetDataFromServer() = 0;
  // Buys the gift package, up to its limit, once the history has come.
  virtual void TryPurchase(Callback<> callBack) = 0;
};

}  // namespace thornvale
