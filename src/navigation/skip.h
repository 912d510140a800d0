#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/constants/c_const_enums.h"
#include "core/prelude.h"
#include "protos/fwd.h"
#include "services/activities/activity_type.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

class BuildingData;
class ItemData;
class ScrapsPaperData;
class ISkipByFuncFactory;
enum class BuildingLockType;
struct Build_buliding;
struct Farm_FarmData;

// Where a player who wants to watch an ad was sent.
enum class WatchAdJump { None = 0, AdBuilding = 1, BeachAd = 2, ViSupply = 4 };

// A building that a search may take the player to, and how near it is.
struct BuildingDistanceGroup {
  int Cid = 0;
  std::string Sid;
  int X = 0;
  int Y = 0;
  float Distance = 0;  // Smaller is better.
  Vec3i ArrowPos{};    // Where to point; the zero cell when the search has no point of its own.

  Vec3i Cell() const { return {X, Y, 0}; }
};

// Takes the player to where things are got.
class SkipHelper : public RefCounted {
 public:
  SkipHelper();
  ~SkipHelper() override;

  bool SkipWithItemId(int itemId, bool useItemSkip, bool tips, bool rankTask);
  // To where the card of a hero is obtained: the hero blind box while it is offered, else the
  // tip that it is coming; always true.
  bool SkipWithCardId(int cardId);
  // To where journey photo cards are got; false when nowhere.
  bool SkipJouneryCard();
  // Opens the normal blind box while it has purchases left.
  bool SkipBllindBox();
  // Whether the big reward of a ship order, "kind|box", holds the item.
  static bool ShipOrderIsContainItem(const std::string& shipOrderRewardBig, int itemId);
  // The item's own places, as its ItemSkip_Data row lists them.
  bool SkipByExcelData(int itemId);
  // Runs one configured kind of jump with its parameter.
  bool SkipBySkipFuncType(int itemId, int skipFuncType, const std::string& param,
                          const std::vector<std::string>& history, int max);
  // Opens the main tasks at that task; done once it shows.
  Task<bool> SkipToMainTask(int taskId);
  // Always true: a building that gives the currency, else the shortage popup.
  bool SkipWithCurrency(CurrencyType currency);
  // The cid of the lock building gone to, 0 when none.
  int SkipBuildingLockWithCurrencyId(CurrencyType currency);
  int SkipBuildingLockWithItemId(int itemId, bool includeSimulation);
  // A lock building or beach object that gives the item.
  bool SkipCollectWithItemId(int itemId);
  // Inside an instance, the sources of its duplicate's region first.
  bool SkipInstanceItemABJump(const Ref<ItemData>& item);
  bool DuplicateSkipHandle(int unlockRegionId, int itemId);
  // The running duplicate that a material search sends the player to, at its first unfinished
  // island; 0 when none runs.
  int GetSkipInstanceId();
  // The first unfinished island of the duplicate's chain.
  int checkSubInstance(int instanceid);
  // Whether some lock building rewards the item; no jump.
  bool SkipByInstanceDrop(int itemId);
  // Signals the running duplicate when the player is on it, else opens the entry of one.
  bool SkipBPWithItemId(int itemId);
  // The entry of the running time-limited duplicate, or a tip of why it is not open.
  bool SkipToTimeLimitDuplicateShowView();
  // Whether a gift of the duplicate's shop names the item.
  bool HasItemInGift(int itemID, int instanceID);
  // Whether the cell is a ground-lock point of the island on show.
  bool checkGroundLockInInstanceByPos(Vec3i pos);
  // On the island of a special duplicate, where its materials come from, else a tip; elsewhere
  // false.
  bool SpecialDuplicateMaterialsSkip(int itemId);
  // A building the item's places name, a gift building, the pet sanctuary, or the finish rewards
  // of the duplicates running.
  bool SpecialDuplicateMaterialsSkip2(int itemId);
  // Opens the first open scraps paper whose track rewards the item, or an asset of that type.
  bool SkipScrapsWithId(int itemId);
  bool SkipScrapsWithId(int itemId, const ScrapsPaperData& paperData);
  bool SkipScrapsWithItemType(AssetsType ItemType);
  bool SkipScrapsWithItemType(AssetsType ItemType, const ScrapsPaperData& paperData);
  // Whether the item belongs to an open scraps paper; no view opens.
  bool ScrapsTipWithId(int itemId);
  bool SkipTipScrapsWithId(int itemId, const ScrapsPaperData& paperData);
  // A feature's page that opens where assets of a type are got, from its register.cpp: false when
  // it does not reward that type. The searches by type try these after their own places, in the
  // order of adding.
  static void AddTypeSource(bool (*open)(AssetsType type));
  // A feature's place that takes diamonds, from its register.cpp: tried first where diamonds are to
  // be spent, false when it is not on offer.
  static void SetDiamondSpend(bool (*spend)());
  // A feature's offer where diamonds are won, from its register.cpp: it opens and answers true
  // when diamonds wait in it. Tried after the Scura board's stage rewards, in the order of adding.
  static void AddDiamondPrize(bool (*open)());
  // The pass that rewards the heroes' promotion items, from its register.cpp: while it runs
  // beside an island's scraps, the way to such an item opens it.
  static void SetPromotionPass(bool (*runs)(), void (*open)());
  // Where a lottery ticket item is got.
  bool LotterySkipByItemId(int itemid);
  // Whether a reward of the ship order still to come is the item; no jump.
  bool SkipShipOrderByItemID(int itemID);
  // To the shoal for a fish, the beach market for bait, the rod's building or its description.
  bool SkipPlayFishByItemID(int itemid);
  void SkipGodKeyAndProp(const std::vector<int>& itemIds);
  // Offers the gold-props gift for a gold prop that is lacking.
  void SkipGoldProp(int itemId, int itemNum);
  // The feature list's search, else another way to the item, else a tip that there is none.
  void GotoFeature(int itemId);
  bool GotoWareHouse();
  // To a place where energy is spent.
  bool SkipWithConsumeVi();
  // The feature's place that takes diamonds, else a factory producing or with a locked slot, which
  // is tapped on arrival.
  bool SkipWithConsumeDi();
  // Offers the gold-props gift of the gold keys; always true.
  bool SkipWithConsumeGoldKey();
  // Where diamonds are earned: the Scura activity, the battle pass, else a source of diamonds.
  bool SkipToActivityNeedDi();
  // To the nearest building of that kind, or to the store that sells it; false when neither.
  bool SkipToBuilding(int cid, bool isNeedToBuildingShop);
  bool SkipToBuilding(int cid, bool isNeedToBuildingShop, int itemId);
  // To the building itself; when `isTapPos`, it is tapped for the player on arrival.
  bool SkipToBuilding(const std::string& buildingSid, bool isTapPos);
  // The building store at the offer of that building, or of the lock building it is repaired from.
  void SkipToFarmStore(int id);
  // A frame from now, the arrow at that element of the view, after its usual delay.
  Task<> ArrowGuide(std::string uikey, int index);
  // The first lock building of the repair chain that ends in that building.
  static int GetOriginalBuildingId(int id);
  // To the nearest building that houses people; false when the player has none.
  bool SkipToPopulationHouseRuin();
  bool SkipMajorCityBuildingCanUpLvCostBagMat();
  bool SkipMajorCityBuildingCanProductionCostBagMat();
  // To the nearest building with that tag, or with that id; false when there is none.
  bool SkipBuildingWithBuildingTag(int tag, bool includeSimulation, bool tips);
  bool SkipBuildingWithBuildingID(int cid, bool includeSimulation, bool tips);
  // The buildings that give the item, by id.
  std::vector<int> GetSkipBuildingsCidByItemId(int itemId);
  // Whether a factory makes the item, and its row.
  bool GetIsBuildingByItemId(int itemId, Ref<Build_buliding>& row);
  // To the factory or pasture that makes the item: its cid, or -1.
  int SkipBuildingWithItemId(int itemId, bool isNeedToBuildingShop);
  // To a crop plot where the crop can be planted, or reaped when `isReap`.
  void SkipFarmWithItemId(int itemId, bool isReap);
  // To a building being placed, of that kind.
  bool SkipSimulationBuilding(int cid, bool tips);
  // To a beach object that gives the item.
  bool SkipBanchWithItemID(int itemId, bool tips);
  // To a beach object of that kind (0 for any); for ads, first the other places that play one.
  bool SkipBanchWithItemType(int itemType, bool tips);
  // To a building that spends the item.
  bool SkipBuildingWithExpendID(int itemId, bool includeSimulation, bool tips);
  // Points at the first building on a lock point of the island's locked regions.
  bool SkipBuildingWithGroundLock(bool includeSimulation);
  // To the lock building on a lock point of the region, or on its cool-down sign's cell.
  bool SkipBuildingWithRegionId(int regionId, bool includeSimulation);
  // The same for the first region, big regions and regions in order, that has one.
  bool SkipBuildingWithRegionId(bool includeSimulation);
  // To the cool-down sign of the region.
  bool GotoTip(int regionId);
  // To the building of the lowest level that can be upgraded, one whose materials are held first.
  bool SkipBuildingWithUpgradeable(bool includeSimulation, bool tips);
  // To a battle-locked building whose bosses the chosen heroes can all beat; false at the first
  // boss that is too strong for them.
  bool SkipBuildingLockWithBattle(bool isSimulationBuilding);
  // To the fight of that boss.
  bool SkipFight(int bossId, bool tips);
  // To a building of that tile family, built ones first.
  bool SkipByGroundTile(int sameId);
  // To the nearest building whose tile row carries the tag, else to the first of its kinds.
  bool SkipBuildingByBuildTag(const std::string& buildTag);
  bool SkipToElves(bool tips);
  bool HandleSkipForWatchAd(bool tips);
  // To a lock building of that kind that stands on the island.
  bool SkipBuildingLockWithLockType(BuildingLockType lockType);
  // To a beach object that plays an ad.
  bool SkipToBeachAD();
  bool SkipToAdSign();
  bool SkipToAdGift();
  // To an ad building or the beach's ad, else the page of the energy that ads supply.
  WatchAdJump HandleSkipFroWatchAdNew();
  // Where vigor is got on the home island; the Have ones tell in advance whether there is one.
  bool SkipStrengthTree();
  bool SkipStrength();
  bool SkipStrengthRewardBox();
  bool HaveStrengthTree();
  bool HaveViRewardBoxTree();
  bool HavePeopleHouseStrength();
  // To a house whose feed order the player can deliver, else to the last busy house.
  bool CurrencyCommonJumpPeopleHouse();
  // Nearest to the cell under the camera first; one being placed counts as far away.
  std::vector<Ref<BuildingData>> SortBuilding(std::vector<Ref<BuildingData>> buildings);
  // Glides to the nearest of a non-empty list and shows the building arrow there, wherever it
  // stands.
  void JumpToNearest(std::vector<Ref<BuildingData>> buildings);
  // The ranked candidates of the last search.
  const std::vector<BuildingDistanceGroup>& Candidates() const { return _cacheBuildingDistance; }

  // Crop plots in the order they are offered for planting, or for reaping that crop.
  static void SortFarmWithPlant(int itemId, std::vector<std::string>& farmSids);
  static void SortFarmWithReap(int itemId, std::vector<std::string>& farmSids);
  // Of two growing plots, the one with more time left first (-1); a plot that is empty, ripe or
  // not on the map is equal to every other (0).
  static int SortFarmWithTime(const std::string& left, const std::string& right);

  int GetSkipNum() const { return 0; }
  void SaveSkipNum();

 private:
  void Sort(const std::vector<Ref<BuildingData>>& buildings);
  void Sort(std::vector<BuildingDistanceGroup>& candidates) const;
  // Ranks the buildings and goes to the nearest; false with the tip when it is not on the map.
  bool GoToNearest(const std::vector<Ref<BuildingData>>& buildings, bool tips);
  bool SkipToBuildingShop(int cid, bool isNeedToBuildingShop);
  bool SkipWithSeed(int itemId);
  bool SkipByGeneralChain(int itemId, bool useItemSkip, bool tips, bool rankTask);
  bool SkipToBeachSource(int itemId, bool tips);
  bool SkipToDroppingInstance(int itemId, bool tips);
  bool SkipByExcelPass(int itemId, int max, bool& ended);
  bool SkipPeopleHouseStrength();
  bool SkipToViSupply();
  bool ToConfiguredBuilding(int itemId);

  std::unique_ptr<ISkipByFuncFactory> _skipByFuncFactory;
  std::vector<BuildingDistanceGroup> _cacheBuildingDistance;
};

class Skip {
 public:
  static Ref<SkipHelper> Helper();
  // To the activity's own view or place; false when it leads nowhere. `includeSimulation` lets it
  // lead to a building that is not built yet.
  static bool ByActivity(ActivityType type, int instanceId, bool showSkipTip,
                         bool includeSimulation);
  // To where a ranking day's points are earned; false when it leads nowhere.
  static bool SkipByElfGuardian(ActivityType type);
  // To a factory whose locked production slot diamonds open, or away from home to a ruin task of
  // the island on show; false when there is neither.
  static bool SkipToConsumeDi();
  // To the nearest box or ad spot that gives energy, else to the running time-limited duplicate.
  static bool SkipToGainVi();
  // Points at the islands' entry, or opens the entry of the duplicate with the latest batch of
  // scraps papers, else of the unfinished activity island.
  static void SkipToInstance(bool entry);
  // Opens the entry of the time-limited duplicate that runs; false when none does.
  static bool SkipToLimitTimeDuplicate();
  // To a place where an ad is watched, or the ad itself at once when there is none.
  static void ToWatchAd();
  // To where a task of the account's task board is done; false when it leads nowhere.
  static bool ByTask(const Ref<AccountTask_Data>& task);
  // To where a task of the Deza activity is done; a kind it does not know does nothing.
  static void ByDezaTask(const Ref<ActivityDeZa_Data>& task);
  // The same for a task of the older daily board.
  static bool ByTask(const Ref<DailyTask_DailyTask>& task);
  // The same for a task of a time-limited duplicate.
  static void ByTask(const Ref<TimeLimitDuplicate_Task>& task);
  // The same for a task of a template festival; true when it was handled, when the festival's
  // view closes.
  static bool ByTask(const Ref<TemplateActivity_TaskPool>& task);
  // The same for a task of the Scura activity: its place, else the tip of its kind.
  static void ByTask(const Ref<protos::QuenloLibraryTaskBean>& bean);
  // What is collected with energy, in the order tried.
  static const std::vector<CConst::BuildingTag>& allCollect();
  // Set when the player is sent to a factory to spend diamonds on a slot.
  static bool& hintUnlockCardSlot();
};

}  // namespace thornvale
