/*
 * Turns an item id into a jump to a place where the item can be got. SkipWithItemId first sorts
 * out the items with a way of their own, then hands the rest to SkipByGeneralChain, which tries
 * one kind of source after another until one answers. The configured jumps of an item come from
 * its ItemSkip row, walked slot by slot in SkipByExcelPass. A jump either opens a view or glides
 * the camera and shows an arrow, and the boolean result tells the caller whether to go on looking.
 * The order of the tests is the priority of the sources, so moving one changes where items lead.
 */
#include <array>

#include "activities/festival/elf_gift_data_module.h"
#include "activities/gifts/activity_gift_module.h"
#include "activities/limit_time_activity.h"
#include "activities/scraps/scraps_data.h"
#include "activities/warehouse_card/ware_house_free_dom.h"
#include "battle/battle_boss_selected_data_module.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_utils.h"
#include "buildings/skins/building_skin_module.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_ai_controller.h"
#include "config/crop_cfg.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "farm/factory/factory_data_module.h"
#include "farm/pasture/feed_cow_data_module.h"
#include "farm/warehouse/purchase_id_gift_type.h"
#include "instances/balloon/ballon_duplicate_data_module.h"
#include "instances/instance_data_module.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "navigation/skip.h"
#include "navigation/skip_funcs.h"
#include "navigation/skip_moves.h"
#include "player/item_const.h"
#include "player/item_type.h"
#include "player/item_util.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/duplicate.h"
#include "tables/BallonDuplicate.h"
#include "tables/Build.h"
#include "tables/BuildingLock.h"
#include "tables/Farm.h"
#include "tables/Instance.h"
#include "tables/Item.h"
#include "tables/ItemSkip.h"
#include "tables/LimitTimeActivity.h"
#include "tasks/main_task_module.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "util/world_util.h"
#include "world/beach/beach_controller.h"
#include "world/beach/kill_time_cfg.h"

namespace thornvale {
namespace {

// Matches the six numbered column groups of an ItemSkip row, which Slots lists by hand; both must
// change together.
constexpr int kSlots = 6;
constexpr std::array kScrapsItems = {5116213, 5116214};
constexpr int kScrapsExplorerItem = 5116212;
constexpr std::array kLighthouses = {823001, 823101};
constexpr int kInstanceTipLevel = 8;
constexpr int kAirportLock = 43050001;
constexpr int kHeroBalloon = 3;
constexpr int kShopHeroTab = 1;
constexpr int kShopHeroBinder = -4;
constexpr int kBalloonTaskBinder = 3;
constexpr float kViewDelay = 0.5f;
constexpr int kGoldBrick = 5124006;
constexpr int kGoldKey = 5124022;
// The task rewards of a time-limited duplicate, which its award view lists.
constexpr int kFirstDuplicateTaskItem = 11010501;
constexpr int kLastDuplicateTaskItem = 11010507;

// One configured jump. The limit holds a main task's id as text, and a func of 0 marks the slot as
// empty.
struct SkipSlot {
  std::string limit;
  int func = 0;
  std::string param;
};

// Gathers the numbered columns into an array so they can be walked; slot n lies at index n - 1.
std::array<SkipSlot, kSlots> Slots(const ItemSkip_Data& row) {
  return {{{row.SkipLimit1, row.SkipFunc1, row.SkipParam1},
           {row.SkipLimit2, row.SkipFunc2, row.SkipParam2},
           {row.SkipLimit3, row.SkipFunc3, row.SkipParam3},
           {row.SkipLimit4, row.SkipFunc4, row.SkipParam4},
           {row.SkipLimit5, row.SkipFunc5, row.SkipParam5},
           {row.SkipLimit6, row.SkipFunc6, row.SkipParam6}}};
}

// The number of the last slot that names a jump; 1 when none does.
int LastConfiguredSlot(const std::array<SkipSlot, kSlots>& slots) {
  // Searches from the end, so gaps before the last jump do not matter: funcs 5, 0, 7, 0, 0, 0 give
  // 3. Slot 1 needs no test, as 1 is also the answer for an empty row.
  for (int slot = kSlots; slot > 1; --slot) {
    if (slots[slot - 1].func != 0) return slot;
  }
  return 1;
}

// A slot waits for its main task to be completed.
bool IsLimited(const SkipSlot& slot) {
  // A limit that does not parse as a number holds nothing back.
  const std::optional<int> task = TryParseInt(slot.limit);
  return task && Injected<IMainTaskModule>()->GetTaskStatus(*task) != MainTaskStatus::Completed;
}

bool IsElfGiftRunning(bool isElfGift) {
  return isElfGift && Injected<ILimitTimeActivityImp>()->GetActivityState(
                          ActivityType::ElfGift, 0) == ActivityState::Starting;
}

// Picks the wording only. A rank task outweighs the kind of item, and the scraps wording outweighs
// the general one.
void NoMajorCityTip(SkipHelper& skip, int itemId, bool rankTask) {
  if (rankTask) {
    skip_moves::TipKey("GO_OTHER_LEVE_FIND");
  } else if (itemId == kScrapsExplorerItem || skip.ScrapsTipWithId(itemId)) {
    skip_moves::TipKey("ui_describe_islandExplorer");
  } else {
    skip_moves::TipKey("NOT_MAJOR_CITY");
  }
}

// Ship-order rewards arrive at the lighthouse.
bool SkipToLighthouse() {
  if (skip_moves::PointAtFirstOf(kLighthouses, false)) return true;
  Log::Error("lighting house is not exist this World.");
  return false;
}

// The balloon duplicate's first task whose bosses the chosen heroes can take on, when it may still
// be challenged and the airport stands.
Ref<BallonDuplicate_Boss> BalloonTaskToFight() {
  // The building looked for is the one named by the lock's repairBuild, not the lock itself, so an
  // airport still waiting for repair does not count.
  const Ref<BuildingLock_tile> airport = BuildingLock_tile::Get(kAirportLock);
  if (!airport || !Injected<IBuildingDataModule>()->IsHaveBuilding(airport->repairBuild, false))
    return nullptr;
  const auto balloons = Injected<BallonDuplicateDataModule>();
  const auto shows = balloons->AllDuplicateShow();
  const auto show = shows.find(kHeroBalloon);
  // The count must still be below the total: 2 of 3 goes on, 3 of 3 gives no task.
  if (show == shows.end() || !show->second || !show->second->canShow ||
      show->second->curCount >= show->second->allCount)
    return nullptr;
  const auto team = Injected<BattleBossSelectedDataModule>();
  for (const Ref<BallonDuplicate_Boss>& task : balloons->GetBossList(kHeroBalloon, true)) {
    if (task && team->CheckAttack(task->Boss)) return task;
  }
  return nullptr;
}

// The view's name and the binder are captured by value because the arrow is made after this call
// has returned.
void PointLater(float seconds, const std::string& view, int binderId) {
  engine::DelayedCall(seconds, {kNoOwner, [view, binderId] {
                                  ArrowHelper::Handle_To_UI_Only(
                                      view, binderId,
                                      ArrowSetting::DelayedTimeSetting(skip_moves::kArrowSeconds));
                                }});
}

// The hooks by which the promotion pass is reached. Both are null until SetPromotionPass is
// called, and the pass then counts as not running.
struct PromotionPass {
  bool (*runs)() = nullptr;
  void (*open)() = nullptr;
};

constinit RunLocal<PromotionPass> s_promotionPass;

bool PromotionPassRuns() { return s_promotionPass->runs && s_promotionPass->runs(); }

// A hero's promotion item is won on the pass, in the balloon's fights, else bought. An island's
// scraps may run while the pass does not, and then the pass is no way to the item.
void SkipWithHeroPromotion() {
  if (Injected<IScrapsDataImpl>()->IsRunning(0) && PromotionPassRuns()) {
    engine::DelayedCall(kViewDelay, {kNoOwner, [] {
                                       // Half a second has gone by since the first test, so the
                                       // pass is asked again and is not opened if it ended
                                       // meanwhile.
                                       if (PromotionPassRuns()) s_promotionPass->open();
                                     }});
    return;
  }
  if (const Ref<BallonDuplicate_Boss> task = BalloonTaskToFight()) {
    OpenView("BallonDuplicateShowView");
    Injected<BallonDuplicateDataModule>()->SetCurChooseBossId(task->ID);
    // The arrow follows the view by half a second, so that it is not aimed at the moment the view
    // is only being opened.
    PointLater(kViewDelay, "BallonDuplicateShowView", kBalloonTaskBinder);
    return;
  }
  OpenView("ShopMallView", kShopHeroTab);
  PointLater(0, "ShopMallView", kShopHeroBinder);
}

// An animal's product: to the animal of that kind walking on the island.
bool OnAnimalNpcFind(int itemId) {
  const auto& rows = Farm_Animal::All();
  const auto row = std::ranges::find(rows, itemId, &Farm_Animal::ProductGoodId);
  // No row for the product, or a row without a positive AnimalId, means this is no animal's
  // product and the search goes on.
  if (row == rows.end() || (*row)->AnimalId <= 0) return false;
  const Handle<FarmElfAI_Common> animal =
      FarmElfAIController::Instance().GetAnimalNpcByCid((*row)->AnimalId);
  // The kind may be known while no such animal is about; false then lets the other sources be
  // tried.
  if (!animal) return false;
  skip_moves::GlideAndPoint(animal->GetNode()->Position(),
                            ArrowSetting::DelayedTimeSetting(skip_moves::kArrowSeconds));
  return true;
}

// The paid warehouse's golden-key gift, else, once that is bought, its gold-brick gift.
void OfferGoldKeys() {
  const int keys = PurchaseIdGiftTYPE::JinyaoshiGift();
  const bool bought = Injected<BuildingSkinModule>()->isBuyPurchaseId(keys);
  Injected<IWareHouseFreeDomImpl>()->OpenWareHouseGiftView(
      bought ? PurchaseIdGiftTYPE::JinzhuanGift() : keys);
}

// A duplicate's task reward: its award view at the tasks of the island on show.
bool SpecialSkip(int itemId) {
  // Both ends belong to the range: 11010501 and 11010507 are taken, 11010508 is not.
  if (itemId < kFirstDuplicateTaskItem || itemId > kLastDuplicateTaskItem) return false;
  const auto island =
      LimitTimeActivity_ActivityData::Get(Injected<IInstanceDataModule>()->InstanceId());
  const auto rewards = GameApp::Resolve<TimeLimitDuplicateDataModule>()->RequestTaskRewards(island);
  OpenView("TimeLimitDuplicateAwardView",
           TimeLimitDuplicateAwardArgs{DuplicateEntryType::TaskRewards, rewards, 0});
  return true;
}

}  // namespace

// Sets both hooks at once, replacing an earlier pair. Only runs is tested for null before use, so
// whoever passes a runs that can return true must pass a valid open as well.
void SkipHelper::SetPromotionPass(bool (*runs)(), void (*open)()) {
  *s_promotionPass = {runs, open};
}

// The entry to the search. False does not prove that nothing happened: the scraps items and the
// duplicate task rewards open a view and still return false, so a caller that searches again on
// false may open it twice.
bool SkipHelper::SkipWithItemId(int itemId, bool useItemSkip, bool tips, bool rankTask) {
  if (std::ranges::find(kScrapsItems, itemId) != kScrapsItems.end()) {
    const auto instances = Injected<IInstanceDataModule>();
    Injected<IScrapsDataImpl>()->OpenView(instances->GetMainInstanceId(instances->InstanceId()));
    return false;
  }
  // Stands before the guide test, so an animal's product can be reached even while a guide is
  // holding the other jumps.
  if (OnAnimalNpcFind(itemId)) return true;
  if (SpecialSkip(itemId)) return false;
  // True although no jump is made: the search counts as dealt with, which keeps callers from
  // trying another way during the guide.
  if (skip_moves::GuideHoldsJumps()) return true;
  if (ItemUtil::GetType(itemId) == ItemType::HeroPro) {
    SkipWithHeroPromotion();
    return true;
  }
  if (itemId == kGoldBrick) {
    Injected<ActivityGiftModule>()->CheckGoldBrickGiftActivity(AssetsType::Item, kGoldBrick);
    return true;
  }
  if (ItemConst::IsGoldProp(itemId)) {
    SkipGoldProp(itemId, 5);
    return true;
  }
  // With useItemSkip false the keys are not offered as a gift and pass on to the general chain.
  if (itemId == kGoldKey && useItemSkip) {
    OfferGoldKeys();
    return true;
  }
  // Away from the major city a drop seed is searched like an ordinary item.
  if (ItemConst::IsDropSeedId(itemId) && Injected<IInstanceDataModule>()->ExistMajorCity())
    return SkipWithSeed(itemId);
  return SkipByGeneralChain(itemId, useItemSkip, tips, rankTask);
}

// Tries the sources in a fixed order and stops at the first that answers. An ordinary item has its
// ItemSkip row read before the buildings; an elf gift has it read after them, and only while its
// activity is in the Starting state.
bool SkipHelper::SkipByGeneralChain(int itemId, bool useItemSkip, bool tips, bool rankTask) {
  const bool isElfGift = Injected<IElfGiftDataModule>()->IsElfGiftItem(itemId);
  const bool elfGiftRunning = IsElfGiftRunning(isElfGift);
  if (!isElfGift && useItemSkip && SkipByExcelData(itemId)) return true;
  // Cleared once the bait search has had its chance to show a tip, so the player does not get a
  // second one at the end of the chain.
  bool closingTips = true;
  if (ItemUtil::GetType(itemId) == ItemType::FishBait) {
    // The elves trade bait at the pier of the home island: away from it, the way is home first,
    // where the chain on would end without a word.
    if (!Injected<IInstanceDataModule>()->ExistMajorCity()) {
      if (tips) skip_moves::TipKey("lxb_tiaozhuan_03");
      return false;
    }
    if (SkipToElves(tips)) return true;
    closingTips = false;
  }
  // Success gives the building's cid and -1 means no jump, so the result must be compared with -1
  // and not used as a boolean.
  if (SkipBuildingWithItemId(itemId, !isElfGift) != -1) return true;
  if (SkipBuildingLockWithItemId(itemId, !elfGiftRunning) > 0) return true;
  if (elfGiftRunning && SkipByExcelData(itemId)) return true;
  // A crop ends the chain here, whatever the farm search comes to.
  if (CropCfg::Instance().Get(itemId)) {
    SkipFarmWithItemId(itemId, true);
    return true;
  }
  closingTips = closingTips && tips;
  // An item that the beach rewards also ends the chain here, even when none of its beach objects
  // is on the map; the sources below are then not tried.
  if (!KillTimeCfg::Instance().GetByRewardItem(itemId).empty())
    return SkipToBeachSource(itemId, closingTips);
  if (LotterySkipByItemId(itemId) || SpecialDuplicateMaterialsSkip(itemId)) return true;
  if (Injected<IInstanceDataModule>()->ExistMajorCity()) {
    // For a ship-order item the lighthouse is the final answer: without one the result is false
    // and the later sources are passed over.
    if (SkipShipOrderByItemID(itemId)) return SkipToLighthouse();
    if (SkipPlayFishByItemID(itemId)) return true;
    if (SkipByInstanceDrop(itemId)) return SkipToDroppingInstance(itemId, tips);
    // As a last resort the item id is read as a building's cid, for items that are buildings
    // themselves.
    const Ref<BuildingData> building =
        Injected<IBuildingDataModule>()->GetBuildingByCid(itemId, true);
    if (!building) {
      if (tips) skip_moves::TipKey("lxb_tiaozhuan_01");
      return false;
    }
    skip_moves::PointAtBuilding(*building, itemId);
    return true;
  }
  if (closingTips) NoMajorCityTip(*this, itemId, rankTask);
  return false;
}

// To the running duplicate where the item drops, else a tip of why there is none.
bool SkipHelper::SkipToDroppingInstance(int itemId, bool tips) {
  if (const int instance = GetSkipInstanceId(); instance > 0) {
    OpenView("InstanceEntryView", instance);
    return true;
  }
  const Ref<Item_items> item = Item_items::Get(itemId);
  // Without an InstanceId there is nothing to explain, so the search fails without a tip.
  if (!item || item->InstanceId == 0 || !tips) return false;
  if (const Ref<Instance_Data> instance = Instance_Data::Get(item->InstanceId)) {
    Tip::T(Game::Localize("tip_skipinstanceByName", Game::Localize(instance->Title)));
  } else if (Injected<IUserDataModule>()->GetSelfUser()->Level < kInstanceTipLevel) {
    Tip::TL("tip_skipinstance");
  } else {
    skip_moves::TipKey("fubenkongdang_piaozi1");
  }
  return false;
}

bool SkipHelper::SkipToBeachSource(int itemId, bool tips) {
  for (const int beach : KillTimeCfg::Instance().GetByRewardItem(itemId)) {
    Vec3i cell;
    // An object with no cell on the beach is passed over; the first one that has a cell takes the
    // arrow.
    if (!BeachController::Instance().GetBeachObjCellPos(beach, cell)) continue;
    ArrowSetting setting = ArrowSetting::DelayedTimeSetting(skip_moves::kArrowSeconds);
    setting.Offset_y = 50;
    skip_moves::GlideAndPoint(cell, setting);
    return true;
  }
  if (tips) skip_moves::TipKey("lxb_tiaozhuan_08");
  return false;
}

// An empty slot met in the first pass ends the search at once. The collecting search, the building
// search and the second pass with max -1 are therefore reached only when all six slots are filled
// and none of them led anywhere.
bool SkipHelper::SkipByExcelData(int itemId) {
  const Ref<ItemSkip_Data> row = ItemSkip_Data::Get(itemId);
  if (!row) return false;
  const std::array<SkipSlot, kSlots> slots = Slots(*row);
  bool ended = false;
  if (SkipByExcelPass(itemId, LastConfiguredSlot(slots), ended)) return true;
  if (ended) return false;
  if (SkipCollectWithItemId(itemId)) return true;
  if (SkipBuildingWithItemId(itemId, true) != -1) return true;
  return SkipByExcelPass(itemId, -1, ended);
}

// One walk over the slots; `ended` tells that an empty slot stopped it before the last.
bool SkipHelper::SkipByExcelPass(int itemId, int max, bool& ended) {
  // The row is used without a test, so the caller must have made sure that it exists, as
  // SkipByExcelData does.
  const std::array<SkipSlot, kSlots> slots = Slots(*ItemSkip_Data::Get(itemId));
  std::vector<std::string> history;
  for (int index = 1; index <= kSlots; ++index) {
    const SkipSlot& slot = slots[index - 1];
    // Caught per slot, so a jump that throws is logged and the next slot still gets its turn.
    try {
      if (slot.func == 0) {
        ended = true;
        return false;
      }
      // A limited slot is stepped over, unlike an empty one, which ends the walk. Its param stays
      // out of the history handed to the later jumps.
      if (IsLimited(slot)) continue;
      history.push_back(slot.param);
      if (SkipBySkipFuncType(itemId, slot.func, slot.param, history, max)) return true;
    } catch (const std::exception& error) {
      Log::Error("Skp invoke error item id : '{0}' index : '{1}' message : '{2}'", itemId, index,
                 error.what());
    }
  }
  return false;
}

// The row is overwritten in either case and is null when the result is false.
bool SkipHelper::GetIsBuildingByItemId(int itemId, Ref<Build_buliding>& row) {
  row = Injected<IFactoryDataModule>()->GetBuildCidByItemid(itemId);
  return row != nullptr;
}

int SkipHelper::SkipBuildingWithItemId(int itemId, bool isNeedToBuildingShop) {
  int cid = 0;
  // The factory is asked first, and the pasture only when the factory does not know the item. The
  // result -1 covers both an item no building makes and a building that could not be reached.
  if (const auto factory = Injected<IFactoryDataModule>()->GetBuildCidByItemid(itemId)) {
    cid = factory->bulidId;
  } else if (const auto pasture = Injected<IFeedCowDataModule>()->GetFarmDataByItemid(itemId)) {
    cid = pasture->FarmId;
  }
  if (cid == 0) return -1;
  return SkipToBuilding(cid, isNeedToBuildingShop, itemId) ? cid : -1;
}

// Only collects and moves nothing. The slots' limits are not looked at, empty slots in between do
// not stop the walk, and a param that is no number is left out.
std::vector<int> SkipHelper::GetSkipBuildingsCidByItemId(int itemId) {
  std::vector<int> cids;
  const Ref<ItemSkip_Data> row = ItemSkip_Data::Get(itemId);
  if (!row) return cids;
  for (const SkipSlot& slot : Slots(*row)) {
    if (slot.func != static_cast<int>(SkipFuncType::SkipBuilding)) continue;
    if (const std::optional<int> cid = TryParseInt(slot.param)) cids.push_back(*cid);
  }
  return cids;
}

}  // namespace thornvale
