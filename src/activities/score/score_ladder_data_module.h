#pragma once

#include <optional>
#include <string>
#include <utility>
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
struct NetResponsePackage;

// What sets the spirit temple and the pet sanctuary apart.
struct ScoreLadderRules {
  ActivityType type;
  int defaultScoreItem;
  const char* viewKey;
  // The reply event of the request for the total that the server has paid.
  int lastPaidEvent;
  const char* adoptedLog;
  const char* changedLog;
  // The pet sanctuary says so when its view is asked for while closed.
  bool logsClosedOpening;
  // The pet sanctuary's blind box counts as a level's reward item.
  bool blindBoxIsReward;
};

// A term's score, an ordinary item that the server counts, climbing the levels of a gift group.
// The view plays what was earned since `OldTotalExp` and claims the thresholds passed.
class ScoreLadderDataModule : public SystemDataModule,
                              public IEnterGamePopupDataImpl,
                              public IOperatingCenterDataImp {
 public:
  using Row = Ref<ElvesSanctuary_Data>;

  explicit ScoreLadderDataModule(const ScoreLadderRules& rules);

  void Loaded() override;
  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;

  bool IsOpen(int param) const override;
  bool HaveRed(int) const override { return false; }
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;

  bool GetIsUnlock(ActivityType activityType) const;
  // The last threshold is still ahead of the shown total.
  bool IsNotMax() const;
  // The gift group's top level and its threshold; (0, none) without rows.
  std::pair<int, Row> GetCurGroupMaxData() const;
  // The gift group's rows in table order.
  std::vector<Row> GroupRows() const;
  int GetLevel(int exp) const;
  // Where the view starts to play from, given the total that the server has paid and the count.
  static int ShownFrom(int lastPaid, int count, const std::vector<Row>& rows);
  // The player may meet it after the login.
  bool GetIsPat(ActivityType activityType) const;
  // Its view, now or through the sequence line.
  void OpenView(bool sequence, const Payload& param);
  void CloseView();
  // Opens the view when the next level to complete rewards this item.
  bool SkipElfTempleByItemId(int itemid);
  void GetElvesSanctuaryReward();
  void RefreshTempleActivity(const ActivityInfo& activityInfo);
  int IsRed(const std::string&) const { return 0; }
  const ScoreLadderRules& Rules() const { return _rules; }

  // The total shown so far, and the score item's count.
  int OldTotalExp = 0;
  int NewTotalExp = 0;
  ActivityState IsLoginOpenState{};
  // The HUD waits to open the view; the view clears it.
  bool IsWaitOpenElfTemple = false;
  // The view shows the task list when it opens.
  bool IsOpenShowTask = false;
  std::string termIds;
  int giftGroupId = 0;
  int scoreID = 0;
  Ref<protos::ActivityInfo> templeSeverActivityInfo;

 protected:
  virtual void PostLastPaid() = 0;
  virtual void PostClaim() = 0;
  // The total in a reply to PostLastPaid; none for an error.
  virtual std::optional<int> LastPaidIn(const NetResponsePackage& package) const = 0;

 private:
  void Follow(const protos::ActivityInfo& record);
  int ScoreCount() const;
  ActivityState State() const;
  int RewardItemOf(const ElvesSanctuary_Data& row) const;
  void OnAllActivities(const EventObject& event);
  void OnLastPaid(const EventObject& event);
  void OnLoginActivities(const EventObject& event);
  void OnStateChange(const EventObject& event);

  ScoreLadderRules _rules;
};

}  // namespace thornvale
