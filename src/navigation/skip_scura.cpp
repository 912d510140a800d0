// Where the Go of a task of the Scura activity leads, by the task's kind; when it leads nowhere,
// the tip that the kind's row names.
#include <algorithm>

#include "activities/operating/operating_center_view_data.h"
#include "activities/scraps/scraps_data.h"
#include "activities/scura/scura_utility.h"
#include "activities/scura/time_limit_activity_module.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/gift_building_data.h"
#include "core/game.h"
#include "core/log.h"
#include "farm/factory/factory_data_module.h"
#include "farm/store/skip_farm_store_data.h"
#include "guide/arrow_helper.h"
#include "hud/views/hud_gift_and_activity_view.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "navigation/skip_moves.h"
#include "navigation/task_skips.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity_records.h"
#include "tables/BuildingLock.h"
#include "tables/Crop.h"
#include "tables/Item.h"
#include "tables/TActivityQuenloLibrary.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr int kAirport = 43080012;
constexpr int kElvesPier = 824101;
constexpr int kPier = 822101;
constexpr int kLighthouse = 823101;
constexpr int kVacantDoor = 43050001;
constexpr int kCropPlot = 43050004;
constexpr int kMarket = 43061013;
constexpr int kDailyTasksUnlock = 121;
constexpr int kAccountTasksUnlock = 156;
constexpr int kLockedGoldKey = 43012015;
// Tasks with these row ids go straight to the instance entry in ToItemBehindLocks, whatever items
// their tag names.
constexpr int kInstanceEntryTasks[] = {14026, 14027, 14028};
// The highest kind that Run passes to Jump. A new kind above it needs this raised, or it will only
// ever show the fallback tip.
constexpr int kLastType = 56;
constexpr int kUnnumberedType = 41;
constexpr const char* kBuffIcons[] = {"expendDiscount",
                                      "ExpendDiscountDiamondIcon",
                                      "ExpendDiscountOrderBuffIcon",
                                      "ExpendDiscountFactoryBuffBuffIcon",
                                      "ExpendDiscountFarmBuffIcon",
                                      "ExpendDiscountRankScoreBuffBuffIcon"};

using Row = TActivityQuenloLibrary_Data;

Ref<SkipHelper> Navigator() { return Skip::Helper(); }

bool ToBuilding(int cid) { return Navigator()->SkipToBuilding(cid, false); }

bool AtHome() { return Injected<IInstanceDataModule>()->ExistMajorCity(); }

void Say(const std::string& key) { Tip::T(Game::Localize(key)); }

void OpenStore(int tab, int cid) { OpenView("FarmStoreView", SkipFarmStoreData(tab, cid)); }

void UnlockTip(int level) { Tip::T(Game::Localize("sikula_dengjijiesuopiaozi", level)); }

Ref<TimeLimitActivityModule> Scura() { return Injected<TimeLimitActivityModule>(); }

// A time-limited duplicate must run and be open to the player; false after the tip that says why.
bool DuplicateIsOpen() {
  int level = 0;
  std::string why;
  if (Scura()->IsUnlockInstance(0, level, why)) return true;
  Tip::T(why);
  return false;
}

// Carries out one task's jump. In the methods that return bool, true means the task was dealt
// with, which includes having shown a tip of their own, and false lets Run show the tip of the
// kind's row. The object keeps references to the bean and the row, so both must outlive it.
class ScuraJump {
 public:
  ScuraJump(const protos::QuenloLibraryTaskBean& bean, const Row& row)
      : _bean(bean), _row(row), _target(row.TargetId) {}

  void Run() {
    // Kinds out of range, and kind 41, go to the tip without even asking TaskSkips for a
    // registered skip.
    if (_row.TaskType < 1 || _row.TaskType > kLastType || _row.TaskType == kUnnumberedType)
      return Fallback();
    if (!Jump()) Fallback();
  }

 private:
  // False when the road ends without a jump, for the fallback to follow.
  bool Jump();
  bool Collect();
  bool Plant();
  bool OpenWhenUnlocked(int unlockId, OperatingItemType item);
  bool ToScraps();
  bool ToLotteryTicket();
  bool ToProducingFactory();
  bool ToItemOfTag();
  bool ToItemBehindLocks();
  bool TagJump(int tag, bool tips);
  bool ToGoldKeyGates();
  // Made for chaining with ||: at home it starts the jump and ends the chain, while elsewhere it
  // returns false and the next choice gets its turn.
  bool InstanceEntryAtHome() {
    if (!AtHome()) return false;
    Skip::SkipToInstance(false);
    return true;
  }
  bool Item(int itemId) { return Navigator()->SkipWithItemId(itemId, true, false, false); }
  void Fallback() const;

  const protos::QuenloLibraryTaskBean& _bean;
  const Row& _row;
  // Its meaning depends on the kind: Collect reads a building id, Plant a crop id, and ToItemOfTag
  // an item tag.
  int _target;
};

bool ScuraJump::Jump() {
  // A registered skip takes precedence over the switch, and its answer is final: when it returns
  // false, the tip follows and the case below is not tried.
  if (const TaskSkips::Skip skip = TaskSkips::Instance().Find(SkipBoard::Scura, _row.TaskType))
    return skip(_target);
  switch (_row.TaskType) {
    case 1:
      return Collect();
    case 2:
      // The item's own source comes first; the store is a second choice that exists only at home.
      if (Item(_target)) return true;
      if (!AtHome()) return false;
      OpenStore(2, 0);
      return true;
    case 3:
    case 20:
      return Item(_target);
    case 4:
      return Plant();
    case 5:
      return InstanceEntryAtHome() || Navigator()->SkipWithConsumeVi();
    case 6:
      // Exactly one of the two jumps runs, and the kind counts as done in both cases.
      if (!InstanceEntryAtHome()) Skip::SkipToGainVi();
      return true;
    case 7:
      return Navigator()->SkipFight(0, false);
    case 8:
      return ToBuilding(kAirport);
    case 11:
      Skip::ToWatchAd();
      return true;
    case 12:
      // Away from home the player is told so, and the true keeps the fallback from adding a second
      // tip.
      if (!AtHome()) {
        Say("sikila_quzhucheng_1");
        return true;
      }
      // A target of 0 names no tag, so the search goes by item type instead.
      return _target != 0 ? Navigator()->SkipBuildingWithBuildingTag(_target, true, true)
                          : Navigator()->SkipBanchWithItemType(0, true);
    case 13:
      return ToBuilding(kElvesPier);
    case 14:
    case 43:
      return ToBuilding(kPier);
    case 15:
      return ToBuilding(kLighthouse);
    case 16:
      if (!AtHome()) return false;
      OpenStore(3, 0);
      return true;
    case 17:
      // For Co this only shows the not-enough tip and returns true, so the fallback never follows.
      // Kind 25 below does search for a building first.
      return Navigator()->SkipWithCurrency(CurrencyType::Co);
    case 18:
      return ToBuilding(kVacantDoor);
    case 22:
      return Navigator()->SkipBuildingWithExpendID(_target, true, false) || InstanceEntryAtHome();
    case 23:
      // Tips are turned off because the false result already brings the tip of the kind's row.
      return Navigator()->SkipBuildingWithUpgradeable(true, false);
    case 24:
      Skip::SkipToConsumeDi();
      return true;
    case 25:
      return Navigator()->SkipWithCurrency(CurrencyType::Di);
    case 26:
    case 28:
    case 45:
    case 50:
      // When the duplicate is closed, DuplicateIsOpen has shown the reason, so the negation turns
      // that into true and no second tip appears. When it is open, being away from home gives
      // false and leads to the fallback.
      return !DuplicateIsOpen() || InstanceEntryAtHome();
    case 27:
      return !DuplicateIsOpen() ||
             HudGiftAndActivityView::ScuraHandle_To_DuplicateBtn("DuplicateAwardBtn");
    case 29:
      return InstanceEntryAtHome() || TagJump(_target, false);
    case 30:
      if (!AtHome()) return ToGoldKeyGates();
      // At home a missing building leads to the instance entry instead, so this kind ends in true.
      if (!Navigator()->SkipBuildingByBuildTag(std::to_string(_target)))
        Skip::SkipToInstance(false);
      return true;
    case 31:
      return OpenWhenUnlocked(kDailyTasksUnlock, OperatingItemType::ActivityDailyTask);
    case 32:
      return OpenWhenUnlocked(kAccountTasksUnlock, OperatingItemType::AccountTask);
    case 33:
      // The result is not passed on, so the kind counts as done even when the strip does not show
      // the button. Kind 42 returns it, and there a hidden button brings the fallback tip.
      skip_moves::PointAtHudButton("RankingActivityIcon");
      return true;
    case 34:
      ArrowHelper::Handle_To_UI_Only("HudGiftAndActivityView", 24, skip_moves::HudStripArrow());
      return true;
    case 35:
      skip_moves::PointAtHudButton("ElfTempleBtn");
      return true;
    case 36:
    case 39:
    case 46:
      return ToScraps();
    case 37:
      return ToLotteryTicket();
    case 40:
      return ArrowHelper::Handle_To_UI(
          "hud_main", std::vector<std::string>(std::begin(kBuffIcons), std::end(kBuffIcons)));
    case 42:
      return skip_moves::PointAtHudButton("shuiguanBtn");
    case 44:
      if (!Navigator()->SkipBuildingWithBuildingTag(
              static_cast<int>(CConst::BuildingTag::FogFlower), true, false))
        Navigator()->SkipBuildingWithRegionId(true);
      // False makes Run show the row's tip as well, even when one of the two jumps has started.
      // Kinds 55 and 56 also end this way after their own action.
      return false;
    case 47:
      return ToProducingFactory();
    case 48:
      return ToItemBehindLocks();
    case 49:
      return ToItemOfTag();
    case 51:
    case 52:
      return !DuplicateIsOpen() ||
             HudGiftAndActivityView::Handle_To_DuplicateBtn("DuplicateRankBtn");
    case 54:
      return Navigator()->SkipBuildingWithBuildingID(kMarket, true, false);
    case 55:
      OpenView("OperatingCenterView", OperatingUIType::ActivityCollectionUI);
      return false;
    case 56:
      Say("Deza_Jump_01");
      return false;
    default:
      return false;
  }
}

bool ScuraJump::Collect() {
  if (_target != 0) return Navigator()->SkipBuildingWithBuildingID(_target, true, false);
  // With no building named, the collectable tags are tried in their listed order, and the first
  // one that yields a jump stops the search.
  return std::ranges::any_of(Skip::allCollect(), [](CConst::BuildingTag tag) {
    return Navigator()->SkipBuildingWithBuildingTag(static_cast<int>(tag), true, false);
  });
}

// Only a crop that grows on this island; a fault on the way is reported and ends in the tip.
bool ScuraJump::Plant() {
  try {
    const Ref<Crop_Crop> crop = Crop_Crop::Get(_target);
    if (!crop) return false;
    const Ref<UserData> self = Injected<IUserDataModule>()->GetSelfUser();
    // Without a user the island reads as "0", so the crop must list that scene to pass.
    const std::string island = std::to_string(self ? self->InstanceId : 0);
    const std::vector<std::string> scenes = Split(crop->SceneType, '|');
    // Whole pieces are compared: a SceneType of "1|12" admits islands 1 and 12 but not 2.
    if (std::ranges::find(scenes, island) == scenes.end()) return false;
    return ToBuilding(kCropPlot);
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    return false;
  }
}

bool ScuraJump::OpenWhenUnlocked(int unlockId, OperatingItemType item) {
  int level = 0;
  // IsUnlock fills in the level that the tip names. Tip or view, the player has had an answer, so
  // both ways return true.
  if (!Scura()->IsUnlock(unlockId, level)) {
    UnlockTip(level);
    return true;
  }
  OpenView("OperatingCenterView", item);
  return true;
}

bool ScuraJump::ToScraps() {
  const auto scraps = Injected<IScrapsDataImpl>();
  std::optional<int> level;
  if (!scraps->IsUnlock(&level)) {
    UnlockTip(level.value_or(0));
    return true;
  }
  // Being unlocked is not enough: when the activity is not running, false leads to the fallback
  // tip.
  if (!scraps->IsRunning(0)) return false;
  scraps->OpenView(0);
  return true;
}

bool ScuraJump::ToLotteryTicket() {
  int level = 0;
  // The activity's type number serves as the unlock id here.
  if (!Scura()->IsUnlock(static_cast<int>(ActivityType::LotteryTicket), level)) {
    UnlockTip(level);
    return true;
  }
  return skip_moves::PointAtHudButton("LotteryTicketBtn");
}

bool ScuraJump::ToProducingFactory() {
  const std::vector<std::string> producing =
      Injected<IFactoryDataModule>()->CreatingProduceBuilding();
  // The empty check must come first, since front() on an empty vector is undefined.
  return !producing.empty() && Navigator()->SkipToBuilding(producing.front(), true);
}

bool ScuraJump::ToItemOfTag() {
  for (const Ref<Item_items>& item : Item_items::All()) {
    if (!ContainsTag(item->Tag, _target)) continue;
    // Items are tried in table order until one leads to a building that uses it; carrying the tag
    // alone is not enough.
    if (Navigator()->SkipBuildingWithExpendID(item->id, true, false)) return true;
  }
  return InstanceEntryAtHome();
}

// Locked ground rewards the items of the tag; the ground that opens soonest first.
bool ScuraJump::ToItemBehindLocks() {
  // With no tag to match, any building tagged as a box will do.
  if (_target == 0)
    return Navigator()->SkipBuildingWithBuildingTag(static_cast<int>(CConst::BuildingTag::Box),
                                                    true, false);
  if (std::ranges::count(kInstanceEntryTasks, _row.id) > 0) {
    Skip::SkipToInstance(false);
    return true;
  }
  const auto buildings = Injected<IBuildingDataModule>();
  std::vector<std::pair<int, Ref<BuildingLock_tile>>> pairs;
  for (const Ref<Item_items>& item : Item_items::All()) {
    if (!ContainsTag(item->Tag, _target)) continue;
    // Items that no lock building rewards drop out here, so each pair below has a lock that is not
    // null.
    if (const auto lock = buildings->GetBuildingLockTileByReward(std::to_string(item->id), true))
      pairs.emplace_back(item->id, lock);
  }
  // Locks needing levels 8, 3 and 5 are tried as 3, 5, 8; equal levels keep the table's order.
  std::ranges::stable_sort(pairs, {},
                           [](const auto& pair) { return pair.second->repairNeedLevel; });
  // The locked gold key has its own road: gift buildings that are ready now, then the item with
  // the lowest lock level, without comparing it to the player's level. It returns true at the end,
  // so the fallback tip does not appear.
  if (_target == kLockedGoldKey) {
    for (const auto& [itemId, lock] : pairs) {
      for (const auto& gift : buildings->GetGiftBuildDatasByReward(std::to_string(itemId))) {
        // A gift still counting down cannot be collected yet, and one without protoBuildInfo has
        // no sid to jump to.
        if (!gift->protoBuildInfo || gift->GetCountDownTime() > 0) continue;
        if (Navigator()->SkipToBuilding(gift->protoBuildInfo->sid, false)) return true;
      }
    }
    if (!pairs.empty() && Item(pairs.front().first)) return true;
    if (!AtHome()) Say("sikila_quzhucheng_1");
    return true;
  }
  const Ref<UserData> self = Injected<IUserDataModule>()->GetSelfUser();
  // Without a user the level is 0, which rules out each lock that needs level 1 or more.
  const int level = self ? self->ExpLevel : 0;
  for (const auto& [itemId, lock] : pairs) {
    // At level 10, with locks needing 5, 8 and 15, the items behind 5 and 8 are tried in that
    // order and the last is passed over.
    if (lock->repairNeedLevel > level) continue;
    if (Item(itemId)) return true;
  }
  return false;
}

// The tag search of the islands: built buildings before ones being placed, else the running
// duplicate's entry on an ordinary island, else the tip that an island event is coming.
bool ScuraJump::TagJump(int tag, bool tips) {
  // Each way out of this method returns true, since the last resort is a tip of its own. Callers
  // therefore never reach the fallback after it.
  if (Navigator()->SkipBuildingWithBuildingTag(tag, true, tips)) return true;
  const auto island = Injected<IInstanceDataModule>();
  const bool ordinary =
      island->GetInstanceType(island->InstanceId()) == CConst::InstanceType::NormalInstance;
  if (ordinary && Skip::SkipToLimitTimeDuplicate()) return true;
  Say("quanxin_huodongfuben_jijiangkaiqi");
  return true;
}

bool ScuraJump::ToGoldKeyGates() {
  const auto buildings = Injected<IBuildingDataModule>();
  const int goldKey = static_cast<int>(CConst::BuildingTag::ResrouceAreaGate_GoldKey);
  // The outer loop makes standing buildings win over simulation ones: target tag, then gold key
  // tag, and only then the same two tags among simulations.
  for (const bool simulation : {false, true}) {
    for (const int tag : {_target, goldKey}) {
      auto found = buildings->GetBuildingsByTagId(tag, simulation);
      if (simulation) {
        // Asking with simulation on may also return buildings that are not simulations, so those
        // are removed to leave only the kind this pass is for.
        std::erase_if(found,
                      [&](const auto& one) { return !buildings->IsSimulationBuilding(one->sid); });
      }
      if (found.empty()) continue;
      Navigator()->JumpToNearest(std::move(found));
      return true;
    }
  }
  return TagJump(_target, false);
}

void ScuraJump::Fallback() const {
  const Ref<TActivityQuenloLibrary_TaskTypeConfig> kind =
      TActivityQuenloLibrary_TaskTypeConfig::Get(_row.TaskType);
  // A kind without a config row has no text to show, so the task ends silently.
  if (!kind) return;
  // The reference points into the row that `kind` holds, so `kind` must stay alive until the tip
  // is shown.
  const std::string& key = AtHome() ? kind->SkipKeyzhucheng : kind->SkipKeyfuben;
  if (kind->SkipTextRule == 0) return Tip::T(Game::Localize(key));
  // With any rule but 0, the text takes the task's own description as its argument.
  Tip::T(Game::Localize(key, ScuraUtility::GetDescText(_bean, _row)));
}

}  // namespace

void Skip::ByTask(const Ref<protos::QuenloLibraryTaskBean>& bean) {
  if (!bean) return;
  // No row means no jump and no tip either. Otherwise the two Refs here keep bean and row alive
  // while the temporary ScuraJump, which only refers to them, runs.
  const Ref<TActivityQuenloLibrary_Data> row = TActivityQuenloLibrary_Data::Get(bean->primaryKey);
  if (row) ScuraJump(*bean, *row).Run();
}

}  // namespace thornvale
