#pragma once

#include <vector>

#include "core/constants/c_const_enums.h"
#include "core/singleton.h"
#include "tables/fwd.h"

namespace thornvale {

// Rows of the tables of skins, portraits, ranking groups and discounts; null for an unknown id.
class TabManager : public Singleton<TabManager> {
 public:
  Ref<LimitTimeActivity_ChangeBg> GetActivitySkinById(int id) const;
  const std::vector<Ref<LimitTimeActivity_ChangeBg>>& GetActivitySkinCollection() const;
  Ref<AccountHeadIcon_event> GetAccountHeadIconById(int cid) const;
  Ref<AccountHeadIcon_HeadFrame> GetAccountFrameIconById(int cid) const;
  Ref<ActivityGroup_Data> GetActivityGroupById(CConst::RankingType rankingType) const;
  Ref<CostDiscount_Config> GetCostDiscountById(int cid) const;
};

}  // namespace thornvale
