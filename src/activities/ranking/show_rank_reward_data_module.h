#pragma once

#include <deque>

#include "activities/enter_game/enter_game_popup.h"
#include "core/synced_data_module.h"
#include "protos/fwd.h"

namespace thornvale {

class SequenceLineChunkSetting;
struct EventObject;

// The rank rewards of ended activities that wait to be shown and claimed, one at a time.
class IShowRankRewardDataModule {
 public:
  virtual ~IShowRankRewardDataModule() = default;

  // Prepares the next: for the popups after a login while they run, else on the sequence line.
  virtual void PopupRewardView() = 0;
  virtual void RequestReward(const Ref<protos::ActivityReward>& reward) = 0;
  // Null when none waits.
  virtual Ref<protos::ActivityReward> DequeueReward() = 0;
};

// Queues the server's rank rewards, island championships last, and hands each to
// "ShowRankRewardView".
class ShowRankRewardDataModule : public SyncNetSystemDataModuleListGeneric<protos::ActivityReward>,
                                 public IShowRankRewardDataModule,
                                 public IEnterGamePopupDataImpl,
                                 public IEnterGamePopupParamImpl,
                                 public IEnterGamePopupFromChunkSetting {
 public:
  void PopupRewardView() override;
  void RequestReward(const Ref<protos::ActivityReward>& reward) override;
  Ref<protos::ActivityReward> DequeueReward() override;

  // Prepares the next popup; true when it is held for the queue.
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;
  Payload GetPopupParam(const Ref<EnterGame_Popup>& row) override;

  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override;

 protected:
  std::string_view UpdatePropertyName() const override { return "activityReward"; }
  void UpdateData(const std::vector<Ref<protos::ActivityReward>>& list,
                  bool hasLoginSyncAllData) override;

 private:
  void OnAllReward(const EventObject& event);

  std::deque<Ref<protos::ActivityReward>> _allRewardLst, _delayList;
  Ref<SequenceLineChunkSetting> _chunkSetting;
  // The reward of the step held for the queue, until the queue takes it.
  Ref<protos::ActivityReward> _heldReward;
};

}  // namespace thornvale
