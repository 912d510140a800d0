#pragma once

#include "core/abstract_data_module.h"

namespace thornvale {

class ExpendInfo;

// One such offer.
class GoldPropsGiftInfo : public RefCounted {};

// The offers of gold props.
class GoldPropsGiftData : public AbstractDataModule {
 public:
  // For the most that the cost lacks; none when no gift has it.
  Ref<GoldPropsGiftInfo> GetMatchGift(const ExpendInfo& expend) const;
  void ReqTriggerGift(const Ref<GoldPropsGiftInfo>& gift);
};

}  // namespace thornvale
