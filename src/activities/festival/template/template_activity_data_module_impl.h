#pragma once

#include <vector>

#include "activities/festival/template/template_activity.h"
#include "core/synced_data_module.h"

namespace thornvale {

// The template festivals, Valentine's and Easter: one festival object per type, fed by the
// server's records. The server fills, counts and empties the slots; the client reports only the
// rewarded ads that the player watched.
class TemplateActivityDataModuleImpl
    : public SyncNetSystemDataModuleListGeneric<protos::TemplateActivityBean>,
      public ITemplateActivityDataModule {
 public:
  Ref<protos::TemplateActivityGiftInfo_S> GiftInfo() const override { return _giftInfo; }
  Ref<ITemplateActivity> GetActivity(int activityId) const override;
  using ITemplateActivityDataModule::GetActivity;
  void Trigger(TemplateTask templateTask, int targetId, int targetCount) override;
  void BuyGift(int purchaseID) override;

  void Loaded() override;
  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;

  // A three-digit code from 111 to 222: a claimable task, a claimable award, a new task.
  int RedCode(int activityType) const;
  int GetValentinesRedNumber(const std::string&) const;
  int GetEasterRedNumber(const std::string&) const;

 protected:
  void UpdateData(const std::vector<Ref<protos::TemplateActivityBean>>& list, bool) override;

 private:
  void RegisterReds();
  void OnGiftInfo(const EventObject& event);

  OrderedMap<int, Ref<TemplateActivity>> _allTemplateActivities;
  Ref<protos::TemplateActivityGiftInfo_S> _giftInfo;
  bool _isReq = false;
};

}  // namespace thornvale
