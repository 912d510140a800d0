#pragma once

#include <map>
#include <string>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/ranking/champion.h"
#include "core/synced_data_module.h"

namespace thornvale {

struct EventObject;

// The client's copy of the champion rankings, fed by the `championship` section of the updates and
// by the two list replies, whoever asked for them.
class ChampionDataModule : public SyncNetSystemDataModuleListGeneric<protos::ChampionShips>,
                           public IChampionImp,
                           public IEnterGamePopupDataImpl {
 public:
  static constexpr float refreshInterval = 10.0f;

  int ChampionMyScore(ActivityType activityType) const override;
  int ChampionMyRank(ActivityType activityType) const override;
  Ref<protos::RankingBean> GetChampionMineInfo(ActivityType activityType) const override;
  Ref<protos::PersonBean> GetChampionMineGroupInfo(ActivityType activityType) const override;
  Ref<RecordRank> GetRecordRank(ActivityType activityType) const override;
  void ReqRanking(ActivityType activityType) override;
  void ReqGroup(ActivityType activityType) override;
  bool WaitsForRefresh(ActivityType activityType) const override;
  thornvale::ChampionData ChampionData(ActivityType activityType) const override;
  std::vector<Ref<protos::RankingBean>> ChampionRank(ActivityType activityType) const override;
  std::vector<Ref<protos::PersonBean>> ChampionGroupRank(ActivityType activityType) const override;
  void OnActivityClose(ActivityType activityType) override;
  Ref<protos::ChampionShips> ChampionMyRankInfo(ActivityType activityType) const override;
  std::vector<Ref<protos::Assets>> MergeAsset(
      const std::vector<Ref<protos::Assets>>& assetList) const override;
  void ClearRewardInfo(ActivityType activityType) override;
  // The login shows the championships while the ranking that the row names runs for the player.
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;

  // The pages of the ranking instructions, 1 to 3; empty for any other.
  static std::string GetInstructionIcon(ActivityRankType rankType, int index);
  static std::string GetInstructionDesc(ActivityRankType rankType, int index);
  // The cup, title and progress skins of a skin row; false, all empty, without the row.
  static bool GetChampionViewSkin(int skinId, std::string& capBG, std::string& titleBG,
                                  std::string& progressSkin);

  void Loaded() override;
  void OnLoginCallBack() override;
  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;

 protected:
  std::string_view UpdatePropertyName() const override { return "championship"; }
  void UpdateData(const std::vector<Ref<protos::ChampionShips>>& list,
                  bool hasLoginSyncAllData) override;

 private:
  void OnGroupReply(const EventObject& event);
  void OnRankingReply(const EventObject& event);
  void SetAllRankData(const protos::GetRanking_S& reply);
  void SetAllGroupRankData(const protos::GetGroupPerson_S& reply);
  // True while a type's last request is less than ten seconds old; else notes the time.
  bool WaitRefresh(ActivityType type);
  bool IsFollowed(int type) const;
  ActivityType Resolve(ActivityType type) const;
  static void KeepUnshownGifts(const Ref<protos::ChampionShips>& held,
                               const Ref<protos::ChampionShips>& next);
  void DropLaterDays();

  std::vector<ActivityType> _filterTypes;
  std::map<ActivityType, thornvale::ChampionData> _championData;
  std::map<ActivityType, std::vector<Ref<protos::RankingBean>>> _championRankDic;
  std::map<ActivityType, std::vector<Ref<protos::PersonBean>>> _championGroupRankDic;
  std::map<ActivityType, Ref<protos::RankingBean>> _mineRank;
  std::map<ActivityType, Ref<protos::PersonBean>> _mineGroupRank;
  std::map<ActivityType, int> _championMyRank, _championMyScore;
  std::map<ActivityType, Ref<protos::ChampionShips>> _championInfo;
  std::map<int, Ref<RecordRank>> _recordRank;
  std::map<ActivityType, float> lastTimes;
  ActivityType _curActivityType = ActivityType::Unknow;
};

}  // namespace thornvale
