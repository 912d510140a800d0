#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "activities/battle_pass/pass_rewards.h"
#include "activities/enter_game/enter_game_popup.h"
#include "core/system_data_module.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"
#include "tables/ScrapsPaper.h"
#include "util/assets_entry.h"

namespace thornvale {

class ActivityInfo;
class IScrapsDataImpl;
enum class ActivityState;
enum class PosType;

// The kinds of reward of a scraps pass: those of the battle pass.
using ScrapsBattlePassRewardType = BattlePassRewardType;

// The pass of one scraps group: its claims as the server keeps them; its score is the player's
// stock of the theme's points item.
class ScrapsBattlePassData : public PassClaims {
 public:
  int canGetRewardNum = 0;
  Ref<ScrapsPaper_Config> config;
  Ref<ScrapsPaper_BpConfig> configData;
  Ref<ScrapsPaper_ThemeConfig> themeData;
  int64_t activityId = 0;
  int activityType = 0;
  int instanceId = 0;
  int groupId = 0;  // The pass's key in the module.
  int themeId = 0;
  int overflowScore = 0;  // Carried over into this pass.
  int tag = 0;            // 2 selects the second price, reward columns and blind box.

  int curScore() const;
  int GetScore() const { return curScore(); }
  int GetPurchaseId() const;
  int configData_PointID() const;
  std::string configData_name() const;
  std::string configData_desc() const;
  std::string configData_StartItemBgPath() const;
  std::string configData_StartItemPath() const;
  std::string configData_EndItemPath() const;
  std::string configData_BgPath() const;
  std::string configData_TopPath() const;
  std::string configData_TipsPath() const;
  std::string configData_ItemPath() const;
  std::string configData_PayRewardItemPath() const;
  static std::string GetPath(const std::string& path);
  std::string GetBPNameKey() const;
  std::string GetBPIconKey() const;
  std::string GetBPTipsIcon2Key() const;
  std::string GetBPScoreIconKey() const;
  // The pass's levels, in table order.
  std::vector<Ref<ScrapsPaper_BpData>> Levels() const;

  void Init(const protos::ActivityBpData& data);
  void Reset();
  int GetRed(const std::string& sid) const { return canGetRewardNum > 0 ? 1 : 0; }
  bool IsHaveDiamondReward() const;
  void TryGetActivityBpReward_C(ScrapsBattlePassRewardType rewardType, int bpId);
  void TryGetActivityBpReward_S(const protos::TryGetActivityBpReward_S& response);
  void Purchase();
  // The scraps pass sells no levels.
  void TryGetActivityBpUpLev_C() const {}
  // Developer mode only: show the pass of that config row, act out a level-up, or mark the paid
  // row bought without the store.
  void InitTestData(int giftGroupId);
  void TestUpLev() const;
  void TestPay();

 private:
  // The theme's column where the pass has a theme, else the config's.
  std::string ThemeOr(std::string ScrapsPaper_ThemeConfig::* theme,
                      std::string ScrapsPaper_BpConfig::* config) const;
};

// The scraps passes of the running scraps groups, each keyed by its group id.
class ScrapsBattlePassDataModule : public SystemDataModule, public IEnterGamePopupDataImpl {
 public:
  // It follows the duplicates' phases, as a pass runs beside its island's collection.
  static constexpr int activityType = 2;

  // 0 asks for the current island's pass; null, with an error logged, for a key without one.
  Ref<ScrapsBattlePassData> GetData(int instanceId) const;
  void TryGetActivityBpData();
  void TryRequestScrapsBattlePassData(Ref<ActivityInfo> activityInfo);
  // Whether its view pops up now, at the entry into the game (with its row) or after a region.
  bool IsPopup(const Ref<EnterGame_Popup>& row = nullptr) override;
  bool IsOpen(int param) const { return battlePassDataDict.contains(param); }
  bool IsUnlock(int) const { return true; }
  int GetRed(int instanceId) const;
  bool HaveRed(int instanceId) const { return GetRed(instanceId) > 0; }
  Ref<ActivityInfo> GetInfo(int instanceId) const;
  Ref<ActivityInfo> GetBPActivityInfo(int type, int groupId) const;
  // The scraps passes drop no points.
  void DropScore(int, int, Vec2, PosType) const {}
  bool IsGetScrapsData() const { return _isGetScrapsData; }

  void subscribeEvents(EventSystem& events) override;
  void unSubscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;

 private:
  void OnScrapsBattlePassChangeState(ActivityState state);
  void OnStateEvent(const EventObject& event);
  void OnData(const EventObject& event);
  void OnReward(const EventObject& event);
  void RefreshAll();
  bool IsCurrent(int key, const ActivityInfo& activity) const;

  OrderedMap<int, Ref<ScrapsBattlePassData>> battlePassDataDict;
  bool _isGetScrapsData = false;
};

}  // namespace thornvale
