#pragma once

#include <map>

#include "core/prelude.h"
#include "core/system_data_module.h"

namespace thornvale {

class FarmElfAI_Common;
struct WorkFlow_BuildingEffectGenerate;

// The story's own elves, which scenes address by a small index, and the effects that story lines
// play on buildings.
class WorkFlowFarmElfController {
 public:
  static void ShowLeadAni();
  static void HideLeadAni();
  // The story elf of that index, or none.
  static Handle<FarmElfAI_Common> Get(int index);
  // Story index to the entity of its elf.
  static std::map<int, int>& DictElf();
  static void Dispose() { DictElf().clear(); }
  // Shows the effect on the building at that cell for its duration; nothing without a building.
  static void PlayBuildingEffect(const WorkFlow_BuildingEffectGenerate& record);
};

// Plays the building effects that story lines ask for.
class WorkFlowBuildingEffects : public SystemDataModule {
 public:
  void subscribeEvents(EventSystem& events) override;
  void ShutDown() override {}
};

}  // namespace thornvale
