#pragma once

#include <vector>

#include "core/singleton.h"
#include "farm/crops/crop_batches.h"

namespace thornvale {

class FarmPlantElf;

// Sends an elf to the plots that have just been planted: one at a time on the farm, tending every
// new plot near one that it tends already.
class FarmPlantElfManager : public Singleton<FarmPlantElfManager> {
 public:
  static constexpr char kTemplate[] = "Prefab/Farm/WorkElf/FarmPlantElf";
  static constexpr float kFadeSeconds = 0.5f;

  FarmPlantElfManager();

  // Takes the plots; those that no elf may tend are left untended.
  void AddPlantFarm(std::vector<TempPlantCls> plots);
  bool HasElfNeerResponsible(const TempPlantCls& field);
  Handle<FarmPlantElf> GeneratePlantElf(std::vector<TempPlantCls> list);
  void RemoveElf(Handle<FarmPlantElf> elf);
  void InitStatic();
  void OnSceneUnLoaded();

  // In cells; in seconds before a crop ripens; in seconds at each plot.
  static float NEAR_DIS;
  static float IGHORE_TIME;
  static float DELAY_TIME;

  std::vector<Handle<FarmPlantElf>> PlantElfList;

 private:
  struct Listener : RefCounted {};
  Ref<Listener> _listener = MakeRef<Listener>();
};

}  // namespace thornvale
