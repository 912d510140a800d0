#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/synced_data_module.h"
#include "core/system_data_module.h"
#include "protos/fwd.h"

namespace thornvale {

// The last leaderboard that the server sent, by place.
class IProsperityRankDataImp {
 public:
  virtual ~IProsperityRankDataImp() = default;
  virtual const std::vector<Ref<protos::RankingBean>>& ProserityRank() const = 0;
  virtual Ref<protos::RankingBean> GetCProserityRankInfo(int rankingType) const = 0;
  virtual void ReqAllRank() = 0;
};

class ProsperityRankDataModule : public SystemDataModule, public IProsperityRankDataImp {
 public:
  const std::vector<Ref<protos::RankingBean>>& ProserityRank() const override {
    return proserityRank;
  }
  Ref<protos::RankingBean> GetCProserityRankInfo(int) const override { return nullptr; }
  void ReqAllRank() override;
  void SetAllRankInfo(const std::vector<Ref<protos::RankingBean>>& list);

  void Loaded() override { proserityRank.clear(); }
  void subscribeEvents(EventSystem&) override;
  void ShutDown() override { proserityRank.clear(); }

 private:
  void OnRanking(const EventObject& event);

  std::vector<Ref<protos::RankingBean>> proserityRank;
};

// The gains that the server lists for each prosperity building.
class ProsperBuildingGainBeanModule
    : public SyncNetSystemDataModuleListGeneric<protos::ProsperBuildingGainBean> {
 public:
  int GetCid() const;
  // None before the first update, and for a building that was not sent.
  std::optional<std::vector<int>> GetGainIdList(int cid) const;
  void CleanCid() { Cid = 0; }

  int Cid = 0;
  bool isUpdate = false;

 private:
  void UpdateData(const std::vector<Ref<protos::ProsperBuildingGainBean>>& list, bool) override;

  std::vector<Ref<protos::ProsperBuildingGainBean>> pbg;
  std::map<int, std::vector<int>> gainLis;
};

}  // namespace thornvale
