#pragma once

#include <map>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "core/synced_data_module.h"
#include "engine/base/date_time.h"
#include "player/expend_discount_info.h"

namespace thornvale {

// Asks the server for an activity's discount at each of the day's times that its row lists.
class DiscountBuffData : public RefCounted {
 public:
  explicit DiscountBuffData(Ref<CostDiscount_Activity> row);

  // Reads today's times and waits for the first that is still to come.
  void initTimeList();
  void Stop() const;

 private:
  void StartTimer();
  void Fire();
  void Request() const;

  Ref<CostDiscount_Activity> localdiscountActivity;
  std::vector<DateTime> startTimeList;
  int timerid = 0;
};

// Feeds ExpendDiscountData from the server, and keeps its popups for the queue after a login.
class ExpendDiscountDataModuleImpl
    : public SyncNetSystemDataModuleListGeneric<protos::CostDiscountBean>,
      public IEnterGamePopupDataImpl,
      public IEnterGamePopupParamImpl {
 public:
  // The first of each type waits for the queue, on the face it is to be shown on.
  void SetAllBuffEndViewData(const Ref<ExpendDiscountInfo>& info, ExpendDiscountViewOpenType face);
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;
  Payload GetPopupParam(const Ref<EnterGame_Popup>& row) override;

  void subscribeEvents(EventSystem&) override;
  void Update(float, float) override;

 private:
  void UpdateData(const std::vector<Ref<protos::CostDiscountBean>>& beans,
                  bool hasLoginSyncAllData) override;
  void LoginSuccessInit();
  void ZeroRefresh();

  std::map<int, ExpendDiscountViewData> allBuffEndViewData;  // The first of each type.
  std::vector<Ref<DiscountBuffData>> discountBuffDataList;
};

}  // namespace thornvale
