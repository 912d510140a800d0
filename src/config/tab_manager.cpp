/*
 * Gathers lookups over several unrelated tables in one singleton. It holds no index or rows, and
 * each call goes straight to the row class.
 */
#include "config/tab_manager.h"

#include "tables/AccountHeadIcon.h"
#include "tables/ActivityGroup.h"
#include "tables/CostDiscount.h"
#include "tables/LimitTimeActivity.h"

namespace thornvale {

Ref<LimitTimeActivity_ChangeBg> TabManager::GetActivitySkinById(int id) const {
  return LimitTimeActivity_ChangeBg::Get(id);
}

// Returns a reference to a list that is not owned here; copy the Refs to keep the rows themselves
// alive.
const std::vector<Ref<LimitTimeActivity_ChangeBg>>& TabManager::GetActivitySkinCollection() const {
  return LimitTimeActivity_ChangeBg::All();
}

Ref<AccountHeadIcon_event> TabManager::GetAccountHeadIconById(int cid) const {
  return AccountHeadIcon_event::Get(cid);
}

Ref<AccountHeadIcon_HeadFrame> TabManager::GetAccountFrameIconById(int cid) const {
  return AccountHeadIcon_HeadFrame::Get(cid);
}

Ref<ActivityGroup_Data> TabManager::GetActivityGroupById(CConst::RankingType rankingType) const {
  // The enum's numeric value is the table key, so renumbering RankingType would select other rows.
  return ActivityGroup_Data::Get(static_cast<int>(rankingType));
}

Ref<CostDiscount_Config> TabManager::GetCostDiscountById(int cid) const {
  return CostDiscount_Config::Get(cid);
}

}  // namespace thornvale
