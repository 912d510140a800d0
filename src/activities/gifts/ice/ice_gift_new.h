#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"
#include "services/activities/first_pay_gift.h"

namespace protos {
struct iceBreakingData;
}  // namespace protos

namespace thornvale {

struct IceBreakGiftNew_Data;

// A day's state of the three-day gift, as the server keeps it.
enum class IceGiftState { Lock = 1, Reveive = 2, Complete = 3 };

using IceGiftTimerListener = Callback<void(int timerId)>;

// The three-day first-purchase gift, as its views, icon and offers see it.
class IIceGiftNewImp : public IFirstPayGift {
 public:
  virtual void ReqBuyGift() = 0;
  virtual void ReqReceiveGift(int day) = 0;
  virtual const OrderedMap<int, Ref<protos::iceBreakingData>>& AllIceBreakingDataDic() const = 0;
  // The day's record, or the first record when that day has none.
  virtual Ref<protos::iceBreakingData> GetGiftDataFromId(int day) const = 0;
  virtual const OrderedMap<int, std::vector<Ref<IceBreakGiftNew_Data>>>& IceGiftDataDic() const = 0;
  // The rows of the player's group and tag: the days, the first of them the bought one.
  virtual std::vector<Ref<IceBreakGiftNew_Data>> IceGiftTableData() const = 0;
  virtual bool IsShow() const = 0;
  // Whether it is still to be bought, or has something to collect.
  virtual bool IsReveive() const = 0;
  virtual void AddTimerListener(const IceGiftTimerListener& listener) = 0;
  virtual void RemoveTimerListener(const IceGiftTimerListener& listener) = 0;
};

}  // namespace thornvale
