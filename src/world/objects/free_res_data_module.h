#pragma once

#include <map>
#include <vector>

#include "core/container.h"
#include "core/synced_data_module.h"
#include "protos/fwd.h"
#include "world/objects/daily_building_box_data_module.h"

namespace thornvale {

// The past times already asked about, by key. The server may answer with the same past time again,
// and asking at every such answer would never end.
class PastTimes {
 public:
  // True the first time that key comes with that time.
  bool FirstAsk(int key, int64_t time) {
    const auto [at, added] = _asked.try_emplace(key, time);
    return added || std::exchange(at->second, time) != time;
  }
  void Clear() { _asked.clear(); }

 private:
  std::map<int, int64_t> _asked;
};

class IInstanceDataModule;

// When the free resources of each area of the home island grow back.
class FreeResDataModule
    : public SyncNetSystemDataModuleListGeneric<protos::FreeResourceAreaRefreshTime> {
 public:
  void SetTimer(const protos::FreeResourceAreaRefreshTime& row);
  void ReqFreashAreaTimer(int area, bool isFocus);
  void OnTimerCountDown(int area) { ReqFreashAreaTimer(area, false); }
  void ResetAllTimer();

  void subscribeEvents(EventSystem&) override;
  void handleEvent(const EventObject& event) override;
  void ShutDown() override;
  void ClearAllData(bool) override { ShutDown(); }

 private:
  void UpdateData(const std::vector<Ref<protos::FreeResourceAreaRefreshTime>>& rows,
                  bool hasLoginSyncAllData) override;
  void CloseTimer(int area);

  Injected<IInstanceDataModule> InstanceDataModule;
  std::vector<Ref<protos::FreeResourceAreaRefreshTime>> freeResData;
  std::map<int, int> freeResTimeData;  // Timer ids by area.
  PastTimes _askedAt;                  // By area.
  Ref<protos::RefreshResourceArea_S> CatchLoginData;
};

// The building box that an elf drops on a free cell, and its cooldown.
class DailyBuildingBuildingBoxDataModuleImpl : public SystemDataModule,
                                               public IDailyBuildingBoxDataModule {
 public:
  bool TryCreateBox(int sid, Vec3i cellPos) override;

  void subscribeEvents(EventSystem&) override;
  void ShutDown() override;
  void ClearAllData(bool) override { ShutDown(); }

 private:
  void OnBoxCreated(const EventObject& event);

  int timer = 0;
};

enum class CollectGrowthType { Grass = 1, Tree = 2, Stone = 3, Shrub = 4 };

// When each kind of collectable grows back.
class CollectGrowthDataModule : public SystemDataModule {
 public:
  void StartTimer(const Ref<protos::PlantGrowthData>& plantGrowthData);
  static void ReqCollectGrowth(int type);
  static void Growth(const Ref<protos::PVection3>& pVection3);

  void subscribeEvents(EventSystem&) override;
  void ShutDown() override;
  void ClearAllData(bool) override { ShutDown(); }

 private:
  void OnOneGrown(const EventObject& event);
  void OnAllGrown(const EventObject& event);

  std::map<int, int> collectGrowthTimeDic;  // Timer ids by CollectGrowthType.
  PastTimes _askedAt;                       // By CollectGrowthType.
};

}  // namespace thornvale
