#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <stack>
#include <string>
#include <vector>

#include "core/synced_data_module.h"
#include "engine/base/format.h"
#include "hud/notice/notice_scroll_data.h"
#include "services/activities/activity_type.h"

namespace thornvale {

struct BroadcastConfig_Data;

// The notices that the banner scrolls across the home island.
class INoticeScrollDataModule {
 public:
  virtual ~INoticeScrollDataModule() = default;

  // The head of the official queue, or null.
  virtual Ref<NoticeScrollData> GetNoticeScrollData() const = 0;
  virtual void PostNoticeData() = 0;
  virtual void ActivityInfosNotice(const std::vector<Ref<ActivityInfo>>& activitydataList) = 0;
  // Opens the banner when nothing stands in its way.
  virtual void CheckShowNotice() = 0;
  virtual bool pause() const = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
};

// Gathers the official notices, those of activities that open, and those about players; decides
// when the banner may open and with what, and remembers how often each notice was shown.
class NoticeScrollDataModuleImpl
    : public SyncNetSystemDataModuleListGeneric<protos::UserBroadcastBean>,
      public INoticeScrollDataModule {
 public:
  using Records = std::map<int64_t, NoticeLocalData>;

  Ref<NoticeScrollData> GetNoticeScrollData() const override;
  Ref<NoticeScrollData> GetPlayerNoticeScrollData() const;
  void PostNoticeData() override;
  void ActivityInfosNotice(const std::vector<Ref<ActivityInfo>>& activitydataList) override;
  void CheckShowNotice() override;
  bool pause() const override { return _pause; }
  void Pause() override;
  void Resume() override;

  // How an activity words the notices of its rows about players, from its register.cpp: the text,
  // or none to leave the notice untold. The banner words the rows of the other activities.
  using PlayerWording = std::optional<std::string> (*)(const protos::UserBroadcastBean& bean,
                                                       const BroadcastConfig_Data& row);
  static void AddPlayerWording(ActivityType type, PlayerWording wording);
  // How a feature words a row of the general news about players, by the row's id, as the heroes
  // word a card's. With `heldForOwn`, the news of the player's own is held paused, as a new era's.
  static void AddRowWording(int row, PlayerWording wording, bool heldForOwn = false);
  // Logs that the row's notice names a `what` of that id that its table lacks.
  static void TellMissing(const BroadcastConfig_Data& row, const char* what, int64_t id);
  // The row's message with these in its places.
  static std::string Word(const BroadcastConfig_Data& row, std::initializer_list<FormatArg> args);

  // The banner has played every pass of the notice.
  void playend(const Ref<NoticeScrollData>& enddata);
  void SetPlayOrCountdownList(const Ref<NoticeScrollData>& data);
  void SetPlayerNoticeList(const Ref<NoticeScrollData>& data);
  void SaveRecords();

  bool IsCloseNextNotice = false;
  Records LocalStorageNoticeData;
  std::vector<Ref<NoticeScrollData>> PlayPlayerNoticeDataList;

  void Loaded() override;
  void OnLoginCallBack() override;
  void subscribeEvents(EventSystem& events) override;
  void handleEvent(const EventObject& event) override;
  void ShutDown() override {}

 protected:
  void UpdateData(const std::vector<Ref<protos::UserBroadcastBean>>& updateData,
                  bool hasLoginSyncAllData) override;

 private:
  struct PlayerText {
    std::string text;
    bool skip = false;
    bool stacked = false;
    bool eraOfSelf = false;
  };

  void OnBroadcastList(const protos::GetBroadcast_S& reply);
  void TakeRecordAndAdmit(const Ref<NoticeScrollData>& notice);
  void SortOfficialQueue(bool highestFirst);
  bool BannerIsBlocked() const;
  void RemovePlayerNotices(int64_t id);

  PlayerText MakePlayerText(const protos::UserBroadcastBean& bean,
                            const BroadcastConfig_Data& row) const;
  PlayerText UpdateRankingData(const protos::UserBroadcastBean& bean,
                               const BroadcastConfig_Data& row) const;
  Ref<NoticeScrollData> MakePlayerNotice(const protos::UserBroadcastBean& bean,
                                         const BroadcastConfig_Data& row, const std::string& text,
                                         int64_t startTime) const;
  void Stack(const protos::UserBroadcastBean& bean, const Ref<NoticeScrollData>& notice, int type);
  void UpdateRankingTimer();
  void InsertRankingData();
  bool IsSelf(int64_t uid) const;

  std::vector<Ref<NoticeScrollData>> allOfficialNoticeDatas;
  std::vector<Ref<NoticeScrollData>> allPlayPlayerNoticeDataList;
  std::vector<Ref<ActivityInfo>> activityList;
  bool isFirstEnterGame = false;
  bool _pause = false;
  int _timerId = 0;
  int _displayNumber = 10;
  float _displayInterval = 10;
  std::stack<Ref<NoticeScrollData>> _playerNoticeDataList;
  std::stack<Ref<NoticeScrollData>> _rankingNoticeDataList;
  std::stack<Ref<NoticeScrollData>> _exchangeNoticeDataList;
};

}  // namespace thornvale
