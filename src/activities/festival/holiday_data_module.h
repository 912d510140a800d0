#pragma once

#include <optional>
#include <vector>

#include "activities/activity_info.h"
#include "core/system_data_module.h"
#include "protos/fwd.h"
#include "services/activities/activity_type.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

// The current gift waits for the next daily reset, or can be claimed now.
enum class HolidayCurState { NotGetType = 0, FreeGetType = 1 };

// The client's copy of the holiday's server state.
struct HolidaySeverData {
  explicit HolidaySeverData(const protos::TryHolidayGiftDatas_S& reply);

  int curGiftId = 0;
  HolidayCurState curGiftState = HolidayCurState::NotGetType;
  int rewardTriple = 0;  // Above 1 once the triple purchase is made.
  bool isOldUser = false;
};

// The holiday's gift calendar: a gift a day, claimed free; one left at the daily reset is lost.
// The module keeps the current gift and at most the next two.
class HolidayDataModule : public SystemDataModule {
 public:
  static constexpr ActivityType kType = ActivityType::Holiday;
  static constexpr int kShownGifts = 3;

  void subscribeEvents(EventSystem& events) override;
  void Update(float elapseSeconds, float realElapseSeconds) override;

  // Whole seconds until the holiday ends; 0 without it.
  int GetActivityEndTime() const;
  // Whole seconds until the next daily reset, without the margin of its countdown.
  static int SecondsToReset();
  // The triple purchase has completed.
  void PayTriple();
  bool IsClaimable() const;
  bool IsTripled() const { return holidaySeverData && holidaySeverData->rewardTriple > 1; }
  // Gifts are on show, and the triple purchase multiplies them.
  bool IsRewardMultiplied() const { return !uiRewardsDataList.empty() && IsTripled(); }
  // The player's rewards of a gift, tripled after the triple purchase when `tripled`.
  std::vector<AssetsEntry> RewardsOf(const HolidayActivity_RewardGroups& gift, bool tripled) const;
  // Asks for the data while the holiday is open and none is held; otherwise drops what is held
  // once it has closed.
  void holidayActivityRefresh();
  // The window was opened before the data had come: it opens again once the gifts are known.
  void ReopenViewWithData();

  Ref<ActivityInfo> _activityInfo;
  std::optional<HolidaySeverData> holidaySeverData;
  Ref<HolidayActivity_Data> holidayLocalData;
  std::vector<Ref<HolidayActivity_RewardGroups>> uiRewardsDataList;

 private:
  void OnData(const EventObject& event);
  void OnClaim(const EventObject& event);
  void OnStateChange(const EventObject& event);
  void OnDailyReset();
  void LoadLocalData();
  void SetUIHolidayDates();
  void DeleteRewardAndAddNext(Ref<HolidayActivity_RewardGroups> getRewardData,
                              HolidayCurState curstate);
  bool checkActivityEnd(int index) const;
  bool addDayisEnd(int day) const;
  void GetGift(const Ref<HolidayActivity_RewardGroups>& getrewaddata) const;
  void HolidayActivityBuildRefersh();
  void RemoveHolidayBuilding() const;
  void dispose();
  Ref<HolidayActivity_RewardGroups> GiftInGroup(int id) const;

  bool _reopenView = false;
};

}  // namespace thornvale
