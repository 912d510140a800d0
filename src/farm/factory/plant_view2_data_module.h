#pragma once

#include <string>
#include <vector>

#include "buildings/tips/red_tip_data.h"
#include "core/data_module_manager.h"
#include "protos/fwd.h"

namespace thornvale {

// What can be done to a factory's slot.
enum class BoxBehave {
  JoinInFoctory = 1,
  TimerEnd,
  PayForTimerEnd,
  Get,
  Unlock,
  GuideJoinIn,
  GuidePayForTimerEnd,
  PayItemJoinin,
  Repeal,
  GuiPayForTimerEndCost1
};

// Sends the actions on factories' slots.
class PlantView2DataModule : public DataModule {
 public:
  using AssetsList = std::vector<Ref<protos::Assets>>;
  using OnReply = Callback<void(const Ref<protos::FactoryBuildingNewUpdateData_S>&,
                                const Ref<FactoryBuildData>&)>;

  static Ref<PlantView2DataModule> Get() {
    return DataModuleManager::Instance().getDataModule<PlantView2DataModule>(
        "PlantView2DataModule");
  }

  // Collected goods fly from `worldPos`. `istip` marks a collect from a bubble.
  void SeverUpdateFieldState(Ref<FactoryFieldData> fieldData, BoxBehave state, int goodsId,
                             Vec3 worldPos, OnReply callback = {}, bool istip = false,
                             AssetsList payAssets = {}, AssetsList getAssets = {});
  // Collects the slot behind a bubble's item.
  void SeverUpdateFieldState(const RedTipFactoryData& redtipdata, Vec3 worldPos,
                             const std::string& buildingSid);
};

}  // namespace thornvale
