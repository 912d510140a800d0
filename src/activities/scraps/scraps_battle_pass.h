#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "core/system_data_module.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

class ActivityInfo;
class IScrapsDataImpl;
enum class ActivityState;
enum class PosType;

// The kinds of reward of a scraps pass, as a claim names them.
enum class ScrapsBattlePassRewardType : int {
  SmallRewardType = 0,  // the starting reward, free
  PayRewardType = 1,
  FreeRewardType = 2,
  FinalRewardType = 3,  // a blind box, paid
};

// The pass of one scraps group: its claims as the server keeps them; its score is the player's
// stock of the theme's points item.
class ScrapsBattlePassData : public RefCounted {
 public:
  int canGetRewardNum = 0;
  std::vector<int> getPayRewardIds;
  std::vector<int> getRewardIds;
  bool isGetFreeReward = false;
  bool isGetFinalReward = false;
  bool isPay = false;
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
  std::map<ScrapsBattlePassRewardType, Handle<Node>> dropItemPosGO;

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
  bool IsPaidTaken(int bpId) const;
  bool IsFreeTaken(int bpId) const;

  void Init(const protos::ActivityBpData& data);
  void Reset();
  int GetRed(const std::string& sid) const { return canGetRewardNum > 0 ? 1 : 0; }
  bool IsHaveDiamondReward() const;
  void TryGetActivityBpReward_C(ScrapsBattlePassRewardType rewardType, int bpId) const;
  void SetDropItemPosGO(ScrapsBattlePassRewardType rewardType, Handle<Node> go);
  void TryGetActivityBpReward_S(const protos::TryGetActivityBpReward_S& response);
  void Purchase();
  // The scraps pass sells no levels.
  void TryGetActivityBpUpLev_C() const {}

 private:
  void Drop(ScrapsBattlePassRewardType rewardType, const std::vector<AssetsEntry>& rewards) const;
  std::string ThemeOr(std::string (*theme)(const ScrapsPaper_ThemeConfig&),
                      std::string (*config)(const ScrapsPaper_BpConfig&)) const;
};

// The scraps passes of the running scraps groups, each keyed by its group id.
class ScrapsBattlePassDataModule : public RefCounted {
 public:
  // Whether its view pops up now, at the entry into the game (with its row) or after a region.
  bool IsPopup(const Ref<EnterGame_Popup>& row = nullptr);
  // 0 asks for the current island's pass; null for a key without one.
  Ref<ScrapsBattlePassData> GetData(int instanceId) const;
};

}  // namespace thornvale
