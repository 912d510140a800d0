#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "buildings/building_model.h"
#include "core/event_subscriber.h"
#include "core/singleton.h"

namespace thornvale {

class BossBattleData;
class BossEnterTag;
class BuildingEvent;
struct BuildingLock_tile;

// How far the player is with the bosses that guard a building, and the tag that leads to them.
class BuildingbattleModel : public EventSubscriber {
 public:
  explicit BuildingbattleModel(Ref<BuildingModel> model);

  Handle<BossEnterTag> Init(Handle<BuildingEvent> building, bool isAlwaysShow);
  void UpdateTag(bool isAlwaysShow);
  void UpdateServerData();
  // Puts the tag away.
  void Dispose();
  void handleEvent(const EventObject& event) override;

  // From 1.
  int GetCurrentLevel() const;
  int GetCurrentBossId() const;
  // Every boss is beaten.
  bool CanUnLock() const { return std::ssize(bossLevelList) < GetCurrentLevel(); }

  std::string sid;
  Ref<BuildingModel> buildingModel;
  Handle<BuildingEvent> buildingEvent;
  Ref<BuildingData> buildingServerData;
  Ref<BossBattleData> serverData;  // None before the first battle.
  Ref<BuildingLock_tile> cfgData;
  std::vector<std::string> bossLevelList;
  Handle<BossEnterTag> tagInstance;
};

// Asks the building's unlock to post its opening, once every boss is beaten. Whatever the answer,
// the building is no longer under request, and `settled` runs.
void PostBattleUnlock(const Handle<BuildingEvent>& building, Callback<> settled = {});

// One battle model for each building, and the buildings whose battle has been asked for.
class BuildingbattleModelManager : public Singleton<BuildingbattleModelManager> {
 public:
  Ref<BuildingbattleModel> GetModel(const Ref<BuildingModel>& model);
  void Clear();

  void SaveRequest(const std::string& buildingsid) { requestSidList.insert(buildingsid); }
  void RemoveRequest(const std::string& buildingsid) { requestSidList.erase(buildingsid); }
  bool IsInRequest(const std::string& buildingsid) const {
    return requestSidList.contains(buildingsid);
  }

 private:
  std::map<std::string, Ref<BuildingbattleModel>> dic;
  std::set<std::string> requestSidList;
};

}  // namespace thornvale
