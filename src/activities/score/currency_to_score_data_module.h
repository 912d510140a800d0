#pragma once

#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/operating/operating_center.h"
#include "core/payload.h"
#include "core/system_data_module.h"
#include "protos/fwd.h"
#include "services/activities/activity_type.h"
#include "tables/fwd.h"

namespace thornvale {

class ActivityInfo;
struct EventObject;

// How a gift of the chain is taken: with score, for nothing, or bought in the store.
enum class CurrencyToScoreExchangeType { ScoreType = 0, FreeType = 1, PayType = 2 };
enum class CurrencyToScoreRewardState { GetState = 0, UnFinished = 1, UnReceive = 2 };

// The activity that turns spent currencies into score: a chain of gifts taken one after another
// and a track of milestones counted in gifts taken. The server counts the score.
class CurrencyToScoreDataModule : public SystemDataModule,
                                  public IEnterGamePopupDataImpl,
                                  public IOperatingCenterDataImp {
 public:
  void subscribeEvents(EventSystem& events) override;
  void ShutDown() override { _isPaying = false; }
  void ClearAllData(bool) override { _isPaying = false; }

  bool IsOpen(int param) const override;
  bool HaveRed(int) const override { return false; }
  bool IsPopup(const Ref<EnterGame_Popup>&) override { return IsOpen(-1); }
  bool GetIsUnlock(ActivityType activityType) const;
  // A gift or a milestone is left.
  bool IsNotMax() const;
  // Its view, now or through the sequence line.
  void OpenView(bool sequence, const Payload& param);
  void CloseView();
  // Buys a gift of the store; its reply comes as the gift's own.
  void Purchase(const Ref<ElvesSanctuary_ScoreData>& giftvo);

  Ref<ActivityInfo> activityinfo;
  Ref<protos::TryGetScoreExchangeData_S> exchangeProtoData;
  std::vector<Ref<ElvesSanctuary_ScoreData>> scoreGiftDataList;
  int getMaxGiftIndex = 0;
  Ref<ElvesSanctuary_ScoreData> curGiftData;
  std::vector<Ref<ElvesSanctuary_ScoreData>> uigiftDataList;
  std::vector<Ref<ElvesSanctuary_ScoreReward>> scoreRewardDataList;
  std::vector<int> getrewardIdList;
  int tag = 1;
  int64_t lastPostTime = 0;

 private:
  void GetGiftListByCurGroupId();
  void RefreshCurGiftData(int lastGiftIndex);
  void ResetInitData(bool isRefresh);
  void RequestProgress();
  void OnLevelUp(const EventObject& event);
  void OnLoginActivities(const EventObject& event);
  void OnStateChange(const EventObject& event);
  void OnProgress(const EventObject& event);
  void OnGift(const EventObject& event);
  void OnReward(const EventObject& event);

  bool _isPaying = false;
};

}  // namespace thornvale
