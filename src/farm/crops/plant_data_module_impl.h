/*
 * Declares the store behind IPlantDataModule: the synced base feeds it through the private
 * overrides, and the rest of the game reads it through GetData.
 */
#pragma once

#include <map>

#include "core/synced_data_module.h"
#include "farm/crops/plant_data_module.h"

namespace thornvale {

class PlantDataModuleImpl
    : public SyncNetSystemDataModuleListGeneric<protos::PlantCrop, std::string>,
      public IPlantDataModule {
 public:
  Ref<PlantData> GetData(const std::string& sid) const override;
  void LocalUpdateData(const std::vector<Ref<protos::PlantCrop>>& updateData) override;
  void LocalRemoveData(const std::vector<std::string>& updateData) override;

  void SetUp() override { plantDic.clear(); }
  void ClearAllData(bool) override { plantDic.clear(); }

 private:
  std::string_view RemovePropertyName() const override { return "plantcrop"; }
  void UpdateData(const std::vector<Ref<protos::PlantCrop>>& updateData, bool) override;
  void RemoveData(const Keys& sids) override { LocalRemoveData(sids); }

  // Records are shared with the plots that fetched them. Erasing one here does not take it from a
  // plot, which holds it until it reads again.
  std::map<std::string, Ref<PlantData>> plantDic;
};

}  // namespace thornvale
