#pragma once

#include <vector>

#include "activities/activity_type.h"
#include "core/prelude.h"
#include "util/assets_entry.h"

namespace thornvale {

class BuildingData;
class ItemData;
struct Build_buliding;

// Takes the player to where things are got.
class SkipHelper : public RefCounted {
 public:
  bool SkipWithItemId(int itemId, bool useItemSkip, bool tips, bool rankTask);
  // Opens the main tasks at that task; done once it shows.
  Task<> SkipToMainTask(int taskId);
  void SkipWithCurrency(CurrencyType currency);
  bool SkipInstanceItemABJump(const Ref<ItemData>& item);
  void SkipGodKeyAndProp(const std::vector<int>& itemIds);
  bool GotoWareHouse();
  // To a place where energy is spent.
  void SkipWithConsumeVi();
  // To the nearest building of that kind, or to the store that sells it; false when neither.
  bool SkipToBuilding(int cid, bool isNeedToBuildingShop);
  // To the nearest building that houses people; false when the player has none.
  bool SkipToPopulationHouseRuin();
  bool SkipMajorCityBuildingCanUpLvCostBagMat();
  // To the nearest building with that tag, or with that id; false when there is none.
  bool SkipBuildingWithBuildingTag(int tag, bool includeSimulation, bool tips);
  bool SkipBuildingWithBuildingID(int cid, bool includeSimulation, bool tips);
  // The buildings that give the item, by id.
  std::vector<int> GetSkipBuildingsCidByItemId(int itemId);
  // Whether a factory makes the item, and its row.
  bool GetIsBuildingByItemId(int itemId, Ref<Build_buliding>& row);
  // To a crop plot where the crop can be planted.
  bool SkipFarmWithItemId(int itemId, bool tips);
  // To a building being placed, of that kind.
  bool SkipSimulationBuilding(int cid, bool tips);
  // To a beach object that gives the item.
  bool SkipBanchWithItemID(int itemId, bool tips);
  // To a building that spends the item.
  bool SkipBuildingWithExpendID(int itemId, bool includeSimulation, bool tips);
  // To the fight of that boss.
  bool SkipFight(int bossId, bool tips);
  bool SkipToElves(bool tips);
  bool HandleSkipForWatchAd(bool tips);
  bool SkipToAdSign();
  // Nearest to the cell under the camera first; one being placed counts as far away.
  std::vector<Ref<BuildingData>> SortBuilding(std::vector<Ref<BuildingData>> buildings);
};

class Skip {
 public:
  static Ref<SkipHelper> Helper();
  // To the activity's own view or place; false when it leads nowhere. `includeSimulation` lets it
  // lead to a building that is not built yet.
  static bool ByActivity(ActivityType type, int instanceId, bool showSkipTip,
                         bool includeSimulation);
  // Set when the player is sent to a factory to spend diamonds on a slot.
  static bool& hintUnlockCardSlot();
};

}  // namespace thornvale
