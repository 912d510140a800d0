#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "core/synced_data_module.h"
#include "engine/base/ordered_map.h"
#include "protos/map_records.h"

namespace thornvale {

// The server's repairs of the ruins on the home island: the materials handed in, and the timers.
class IRepairBuildingDataModule {
 public:
  static constexpr int kRepairing = 2;
  static constexpr int kHandingIn = 3;

  virtual ~IRepairBuildingDataModule() = default;

  virtual Ref<protos::TBuildingRepairNewBean> Get(const std::string& sid) const = 0;
  virtual const OrderedMap<std::string, Ref<protos::TBuildingRepairNewBean>>& GetAll() const = 0;
  // Repairs whose time was over when they arrived, waiting for their ruin to be on the map.
  virtual const std::vector<std::string>& GetFinishData() const = 0;
  virtual void RemoveBuildingData(const std::string& sid) = 0;
  // Shows the tags that are missing, and completes the repairs that are over.
  virtual void RefreshRepairBuildingTag(bool isFormLogin) = 0;
  virtual void ReleaseAllTag() = 0;
};

class RepairBuildingDataModuleImpl
    : public SyncNetSystemDataModuleListGeneric<protos::TBuildingRepairNewBean>,
      public IRepairBuildingDataModule {
 public:
  // Whole seconds until its timer ends, never below 0.
  static int SecondsLeft(const protos::TBuildingRepairNewBean& record);
  static bool IsFinished(const protos::TBuildingRepairNewBean& record);

  Ref<protos::TBuildingRepairNewBean> Get(const std::string& sid) const override {
    return buidlignDatas.GetOr(sid);
  }
  const OrderedMap<std::string, Ref<protos::TBuildingRepairNewBean>>& GetAll() const override {
    return buidlignDatas;
  }
  const std::vector<std::string>& GetFinishData() const override { return finishBuildingDatas; }
  void RemoveBuildingData(const std::string& sid) override;
  void RefreshRepairBuildingTag(bool isFormLogin) override;
  void ReleaseAllTag() override;
  void RegisterRepairTag(const std::string& sid, int entityId) { _tagEntities[sid] = entityId; }
  bool IsShowRepairTag(const std::string& sid) const { return _tagEntities.contains(sid); }

  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;

 private:
  void UpdateData(const std::vector<Ref<protos::TBuildingRepairNewBean>>& records,
                  bool atLogin) override;
  void OnRepairTime(const EventObject& event);
  void OnLocalHandle(const EventObject& event);
  void ShowMissingTags();
  void CompleteFinished(bool isFormLogin);
  void Drop(const std::string& sid);

  OrderedMap<std::string, Ref<protos::TBuildingRepairNewBean>> buidlignDatas;
  std::vector<std::string> finishBuildingDatas;
  OrderedMap<std::string, int> _tagEntities;
};

}  // namespace thornvale
