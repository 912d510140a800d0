#pragma once

#include "activities/enter_game/enter_game_popup.h"
#include "core/synced_data_module.h"
#include "protos/fwd.h"
#include "ui/layer_bases.h"

namespace thornvale {

// The last record of the limit-time power activity's timed task.
struct LimitTimePowerData {
  Ref<protos::CycleTaskBean> mCycleTaskBean;
};

// Hears the server's record of the task and tells of it.
class LimitTimePowerActivityDataImpl : public SyncNetSystemDataModule<protos::CycleTaskBean> {
 protected:
  void UpdateData(const Ref<protos::CycleTaskBean>& record, bool hasLoginSyncAllData) override;
};

// Keeps the record for the task strip's button and the activity's window.
class LimitTimePowerActivityDataModule : public SystemDataModule,
                                         public IEnterGamePopupDataImpl,
                                         public IEnterGamePopupParamImpl {
 public:
  void subscribeEvents(EventSystem& events) override;
  bool IsPopup(const Ref<EnterGame_Popup>&) override { return false; }
  Payload GetPopupParam(const Ref<EnterGame_Popup>& row) override;
  int GetRed(const std::string&, int) const { return 0; }

  LimitTimePowerData mLimitTimePowerData;
};

// The small window beside the strip: the timed task, its box and reward count, and a way to where
// energy is spent.
class LimitTimePowerActivityWindowView : public BaseHudCurrency {
 public:
  static constexpr char CLOSE_NAME[] = "UI_MainTaskWindow_OnClose";

 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnLateUpdate() override;
  void onClose() override;
  float PlayOverAnimator() override;
  void SetXYOffset();
  float AnchorX() const;
  void ShowAward(const protos::CycleTaskBean& record);
  void CloseWindow();

  Vec2 XYOffset{110, -100};
  float _time = 0;
  int64_t mLastUpdateTime = 0;
  int _backKeyHold = 0;
};

}  // namespace thornvale
