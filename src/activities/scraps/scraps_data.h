#pragma once

#include <map>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/ScrapsPaper.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

class ScrapsPaperData : public RefCounted {
 public:
  int rewardTriple = 1;
  int scrapsItemId = 0;  // The paper that the island's clearings drop.
  Ref<ScrapsPaper_Config> configData;
  int _instanceId = 0;  // The island the paper belongs to.
  Ref<ScrapsPaper_ThemeConfig> themeData;
  // The reward steps shown on the paper's track, in order; a step may be empty.
  std::vector<Ref<ScrapsPaper_ScoreData>> uigiftDataList;
};

namespace ScrapsConst {
// A reward step's rewards on that island.
std::vector<AssetsEntry> CovertToMultAssets(const ScrapsPaper_ScoreData& step, int instanceId);
}  // namespace ScrapsConst

// The scraps papers, which multiply the rewards of an island.
class IScrapsDataImpl {
 public:
  virtual ~IScrapsDataImpl() = default;

  virtual Ref<ScrapsPaperData> GetPaperData(int instanceId) const = 0;
  // Every paper, by its id.
  virtual std::map<int, Ref<ScrapsPaperData>> GetPaperDataDic() const = 0;
  virtual bool IsOpen(int instanceId) const = 0;
  // Whether the scraps paper activity of that island runs (0: any).
  virtual bool IsRunning(int instanceId) const = 0;
  virtual bool IsDouble(int buildingCid) const = 0;
  // The gift group of the island's running activity; 0 for none.
  virtual int GetGroupIdByInstanceId(int instanceId) const = 0;
  // The view that shows the island's papers, and its argument; no key without an activity.
  virtual std::pair<std::string, int> GetViewParam(int instanceId) const = 0;
  virtual void OpenView(int instanceId) = 0;
};

// The battle passes of the scraps-paper activities.
class ScrapsBattlePassDataModule : public RefCounted {
 public:
  // Whether its view pops up now, at the entry into the game (with its row) or after a region.
  bool IsPopup(const Ref<EnterGame_Popup>& row = nullptr) const;
  // The pass of a gift group, or null.
  Ref<protos::BattlePassBean> GetData(int groupId) const;
};

}  // namespace thornvale
