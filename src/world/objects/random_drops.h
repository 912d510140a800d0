#pragma once

#include <map>
#include <vector>

#include "core/container.h"
#include "core/synced_data_module.h"
#include "protos/fwd.h"

namespace thornvale {

class IInstanceDataModule;

// Where a building of that kind fits on open ground of a big region, with room around it. The
// search looks at one candidate a frame.
class EmptyCellSearch {
 public:
  static Task<std::vector<Ref<protos::PVection3>>> Run(int buildcid, int regionID, int range);
  // Whether the block of that size from the cell is free for a building.
  static bool IsFree(Vec3i cell, int width, int height);
};

// The collectables that the server drops, one timer a kind of drop.
class RandomCollectionDataModule : public SystemDataModule {
 public:
  void OnLoginCallBack() override;
  void subscribeEvents(EventSystem&) override;
  void ShutDown() override;
  void ClearAllData(bool) override { ShutDown(); }

 private:
  void ApplyTimes(const std::vector<Ref<protos::RandomDropTimeBean>>& beans);
  void SetTime(int dropType, int64_t time);
  void RequestInfo(int dropType);
  Task<> SearchAndSend(Ref<protos::GetRandomCollectionBuildingInfo_S> info);
  void OnTimes(const EventObject& event);
  void OnInfo(const EventObject& event);
  void OnPlace(const EventObject& event);
  void OnSaved(const EventObject& event);
  void OnEnterScene();
  void OnLevelUp();
  // A player below the first level of the collections hears of the integral activity instead.
  void OnEnterFarm();
  bool MaySend() const;

  Injected<IInstanceDataModule> InstanceDataModule;
  std::map<int, int> _dropTimeDic;  // Timer ids by drop type.
  int _randomDropRange = 0;
  std::vector<int> _limitLevel;
  bool _isReq = false;
  bool _isRandoming = false;
  std::vector<Ref<protos::RandomDropTimeBean>> _saveLoginDropTime;
};

// The buildings that the server drops on one timer of its own.
class RandomDropDataModel : public SyncNetSystemDataModule<protos::RandomDropBuildings> {
 public:
  void OnLoginCallBack() override;
  void subscribeEvents(EventSystem&) override;
  void ClearAllData(bool) override;

 private:
  void UpdateData(const Ref<protos::RandomDropBuildings>& updateData, bool) override;
  void RequestBuilding();
  Task<> SearchAndSend(Ref<protos::GetRandomDropBuilding_S> info);
  void OnBuilding(const EventObject& event);
  void OnPlace(const EventObject& event);
  void OnSaved(const EventObject& event);

  Injected<IInstanceDataModule> InstanceDataModule;
  int _randomDropRange = 0;
  int _timerId = 0;
  bool _isinit = false;
  int64_t _time = -1;
};

}  // namespace thornvale
