#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/base/named_enum.h"
#include "protos/farm.h"

namespace thornvale {

// Idlestate: the house has had enough for the day, or has no order.
ENGINE_ENUM(PeoplehouseBuildFState, Hungerstate, Fullstate, Idlestate, Eatstate);

// The food that one house asks for.
class FeedOrderData : public RefCounted {
 public:
  FeedOrderData(Ref<protos::FeedOrderInfo> info, PeoplehouseBuildFState state)
      : FeedOrderInfo(std::move(info)), AnimState(state) {}

  const Ref<protos::FeedOrderInfo> FeedOrderInfo;
  PeoplehouseBuildFState AnimState;
};

// The houses' feed orders, by the house's sid.
class IFeedOrderImp {
 public:
  virtual ~IFeedOrderImp() = default;

  virtual void ReqFeedOrderInfo(const std::string& sid, int cid) = 0;
  virtual void ReqTryFinishFeedOrder(const std::string& sid) = 0;
  virtual PeoplehouseBuildFState GetFeedOrderState(const std::string& sid) const = 0;
  // Of the countdown to its next order; 0 when none runs.
  virtual int GetFeedOrderTimerID(const std::string& sid) const = 0;
  virtual Ref<FeedOrderData> GetFeedOrderData(const std::string& sid) const = 0;
  // Whether any house is hungry.
  virtual bool IsExistOrder() const = 0;
};

}  // namespace thornvale
