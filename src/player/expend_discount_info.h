#pragma once

#include <cstdint>

#include "core/prelude.h"
#include "engine/base/named_enum.h"
#include "protos/fwd.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

// All stands for every type in queries.
ENGINE_ENUM(ExpendDiscountType, All = 0, Di = 2, Vi = 8, FarmBuff = 101, FactoryBuff = 102,
            RankScoreBuff = 201, ActivityLevelRankScoreBuff = 202, OrderBuff = 301,
            AdventureEnhancementBuff = 400, LevelEntranceBuff = 401, DayRewardBuff = 402,
            RewardBoxBuff = 403, LevelStageRewardBuff = 404, PhotoAlbumCardSetBuff = 405);

// Scores and rewards are raised; prices and times are lowered.
bool IsRaisingDiscount(ExpendDiscountType type);

// A discount type however the caller has it: a currency's discount has the currency's number.
struct DiscountKey {
  DiscountKey(ExpendDiscountType discountType) : type(discountType) {}
  DiscountKey(CurrencyType currency) : type(static_cast<ExpendDiscountType>(currency)) {}
  DiscountKey(int number) : type(static_cast<ExpendDiscountType>(number)) {}

  ExpendDiscountType type;
};

// One granted discount.
class ExpendDiscountInfo : public RefCounted {
 public:
  static constexpr int DiscountRatio = 100;
  static constexpr int64_t kNoEnd = -1;

  void SyncMsg(const protos::CostDiscountBean& node);

  int GetId() const { return _discountId; }
  int64_t GetTS() const { return _endTimestamp; }
  Ref<CostDiscount_Config> GetLocalDiscount() const { return _tab; }
  int GetRatio() const { return DiscountRatio; }
  int GetCurrencyType() const;
  ExpendDiscountType Type() const { return static_cast<ExpendDiscountType>(GetCurrencyType()); }

  // Never below 1.
  int GetDiscountResult(int amount) const;
  // The percentage taken off; negative for a raise.
  int GetDiscountNum() const;
  // Whole seconds left. The discount runs while there are any.
  float GetTimerEndSecond() const;

  void MarkExpired() { _expiredMark = true; }
  bool IsExpired() const { return _expiredMark; }

  bool ispay = false;

 private:
  int _discountId = 0;
  int64_t _endTimestamp = kNoEnd;  // Unix milliseconds.
  Ref<CostDiscount_Config> _tab;
  bool _expiredMark = false;
};

enum class ExpendDiscountViewOpenType { triggerFaceType, clickIconType, buffEndRenewType };

// "ExpendDiscountView" is opened with one of these, or with a vector of them.
struct ExpendDiscountViewData {
  ExpendDiscountViewOpenType OpenType = ExpendDiscountViewOpenType::triggerFaceType;
  Ref<ExpendDiscountInfo> discountinfo;
};

}  // namespace thornvale
