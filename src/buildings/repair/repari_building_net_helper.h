#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

class BuildingEvent;
class BuildingModel;
class ItemData;

using RepairAssets = std::vector<Ref<protos::Assets>>;

// The requests that repair a ruin, for the tags and the bomb's repair. In the guide's local mode
// the client does their work itself.
class RepariBuildingNetHelper {
 public:
  // Starts the repair timer; `done` hears whether there is any time to wait.
  static void RepairTime(Ref<BuildingModel> model, Callback<void(bool)> done,
                         Callback<void(int)> error = {});
  // At once, for a repair that takes no time.
  static void Repair(Ref<BuildingModel> model, Callback<> done);
  static void SpeedUp(Ref<BuildingModel> model, Callback<> done);
  // Puts the repaired building in the ruin's place, once its time is over.
  static void ComplateRepair(Ref<BuildingModel> model, Callback<> success,
                             Callback<void(int)> error = {});
  static bool isUnlockConditionsUnlcok(const Handle<BuildingEvent>& buildingevent);
};

// The same requests for the repair popup and the repair tag: they carry what the player pays and
// gets in the same step, and keep the ruin from being tapped while they wait.
class RepariBuildingMergeNetHelper {
 public:
  static constexpr int kRepairNow = 1;
  static constexpr int kSpeedUp = 2;
  static constexpr int kComplete = 3;

  static void RepairTime(Ref<BuildingModel> model, Callback<void(bool)> done,
                         Callback<void(int)> error = {}, RepairAssets payassets = {},
                         RepairAssets getassets = {});
  static void SpeedUp(Ref<BuildingModel> model, Callback<> done);
  static void ComplateRepair(Ref<BuildingModel> model, Callback<> success,
                             Callback<void(int)> error, RepairAssets payassets,
                             RepairAssets getassets, int flag);
  static bool isUnlockConditionsUnlcok(const Handle<BuildingEvent>& buildingevent) {
    return RepariBuildingNetHelper::isUnlockConditionsUnlcok(buildingevent);
  }
  // Prices what is missing in diamonds, and lists it for the offer and the request.
  static int notEnoughAssetsToDiamond(const std::vector<AssetsEntry>& notEnoughAssets,
                                      RepairAssets& getassets,
                                      std::vector<Ref<ItemData>>& notEnoughItemList,
                                      OrderedMap<CurrencyType, int>& notEnoughCurrencyList,
                                      const Ref<BuildingLock_tile>& tile, int level);

  // Completions sent by the island's loading; taps on ruins wait for them during a guide.
  static inline bool _isReqRepair = false;
};

}  // namespace thornvale
