#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/synced_data_module.h"
#include "protos/fwd.h"
#include "services/activities/activity_type.h"
#include "tables/fwd.h"

namespace thornvale {

// What the last stage request of the Christmas views asked for.
enum class ChristmasHandlerState { None = 0, UpOneState = 1, UpAllState = 2, CollectAllState = 3 };

// The client's copy of the server's Christmas record.
struct ChristmasSeverData {
  explicit ChristmasSeverData(const protos::FestivalGiftBean& bean) { UpdateData(bean); }
  void UpdateData(const protos::FestivalGiftBean& bean);

  int groupId = 0;
  int unlockStageId = 0;  // The last stage raised; 0 before the first.
  bool isGet = false;     // The big reward is collected.
};

// The winter festival: the stages of the Christmas building, raised one at a time with their
// items or bought, all at once by one purchase, and the big reward once the last is done. The
// server decides every stage; the module applies what it sends, once.
class ChristmasDataModule : public SyncNetSystemDataModule<protos::FestivalGiftBean> {
 public:
  static constexpr ActivityType kType = ActivityType::Christmas;

  void Loaded() override;
  void subscribeEvents(EventSystem& events) override;
  void unSubscribeEvents(EventSystem& events) override;
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void ClearAllData(bool isShutDown) override;

  // The seconds that it has left; 0 when it does not run.
  int GetActivityEndTime() const;
  // Asks for the record while the player may take part; the callback runs once it has come.
  void TryRequestFestivalData(Callback<> callback);
  bool IsCanGetBigReward() const;
  // Whether the server's data has come.
  bool HasFestivalSeverData() const { return _festivalSeverData.has_value(); }

  const std::optional<ChristmasSeverData>& festivalSeverData() const { return _festivalSeverData; }
  Ref<FestivalActivity_Data> localFestivalData() const { return _localFestivalData; }
  // Group 0 is the held record's. Throws without a record or for a group without stages.
  const std::vector<Ref<FestivalActivity_RewardGroups>>& GetRewardList(int groupId) const;
  bool IsLastStageId(int stageId) const;
  // The number of the stage after that one; of the stage to raise next for 0.
  int GetStageIndex(int stageId) const;
  bool IsUpgradeComplete() const;
  // The product that buys every stage left; 0 when there is none.
  int GetPurchaseId() const;
  bool IsUnlock(ActivityType activityType) const;
  // A stage request or purchase is on its way: a second one waits for its answer.
  bool IsWaiting() const { return _waiting; }

  // A stage raised with its items (the row), or the big reward collected (none).
  void PostReward(const Ref<FestivalActivity_RewardGroups>& rewardData,
                  ChristmasHandlerState handlerState);
  void PostPay(int purchaseId, ChristmasHandlerState handlerState);

 protected:
  void UpdateData(const Ref<protos::FestivalGiftBean>& record, bool) override;

 private:
  void InitData(const protos::FestivalGiftBean& bean);
  void FestivalRewardSRefresh(const protos::FestivalGiftBean& bean);
  void RaiseChange(bool stageMoved, bool collected);
  void RefreshBuilding() const;
  void RequestIfUnlocked();
  void OnChristmasChangeState(ActivityState state);
  void OnStateChange(const EventObject& event);
  void OnData(const EventObject& event);
  void OnReward(const EventObject& event);
  void RaiseStageForTesting();

  std::optional<ChristmasSeverData> _festivalSeverData;
  Ref<FestivalActivity_Data> _localFestivalData;
  std::map<int, std::vector<Ref<FestivalActivity_RewardGroups>>> _rewardDict;
  ChristmasHandlerState _handlerState = ChristmasHandlerState::None;
  bool _waiting = false;
};

}  // namespace thornvale
