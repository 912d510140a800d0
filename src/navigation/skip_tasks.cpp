// Where the Go of a task on the account's task board leads, by the task's kind.
#include <optional>

#include "activities/activity_info.h"
#include "activities/festival/template_activity_data_module.h"
#include "activities/limit_time_activity.h"
#include "activities/operating/operating_center_view_data.h"
#include "activities/ranking/ranking_center_module.h"
#include "activities/scura/time_limit_activity_module.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/card_slots/building_card_slot_data_module.h"
#include "config/farm_store_cfg.h"
#include "core/constants/c_const_enums.h"
#include "core/game.h"
#include "engine/base/task.h"
#include "farm/store/skip_farm_store_data.h"
#include "guide/arrow_helper.h"
#include "instances/instance_data_module.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "navigation/skip.h"
#include "navigation/task_skips.h"
#include "player/utility.h"
#include "protos/activity_records.h"
#include "services/localization/localization_service.h"
#include "tables/AccountTask.h"
#include "tables/ActivityDeZa.h"
#include "tables/Build.h"
#include "tables/DailyTask.h"
#include "tables/FarmStore.h"
#include "tables/LimitTimeActivity.h"
#include "tables/TemplateActivity.h"
#include "tables/TimeLimitDuplicate.h"
#include "tasks/daily/activity_daily_task_data.h"
#include "tasks/task_types.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// Compared with the task's id, not its type. ByTask tests it first, so a task with this id does
// not reach the switch on types.
constexpr int kFixedTask = 99999;
constexpr int kFixedTaskBuildings[] = {5016001, 5016002, 50166003};
// The same cid as kCropField in skip_seed.cpp; a change to one needs the other looked at as well.
constexpr int kCropPlot = 43050004;
constexpr int kCottage = 800101;
constexpr int kLighthouse = 823101;
constexpr int kPier = 822101;
constexpr int kMarket = 43061013;
constexpr int kVacantDoor = 43050001;
constexpr int kPaidWareHouse = 802101;
// Serves as a case label in ByAccountTaskType. Raising it for a new type would move the empty card
// slot handler to the new number and leave 43 without one.
constexpr int kLastKnownType = 43;
constexpr float kArrowSeconds = 4;
constexpr float kNotMajorCityDelay = 0.5f;

Ref<SkipHelper> Navigator() { return Skip::Helper(); }

bool ToBuilding(int cid) { return Navigator()->SkipToBuilding(cid, false); }

// The result may be empty, so callers test it before calling it. They ask before their own switch,
// which lets a registered skip take the place of a built-in case of the same kind.
TaskSkips::Skip FeatureSkip(SkipBoard board, int kind) {
  return TaskSkips::Instance().Find(board, kind);
}

void Say(const std::string& key) { Tip::T(Game::Localize(key)); }

void PointAt(const std::string& view, int binderId) {
  ArrowHelper::Handle_To_UI_Only(view, binderId, ArrowSetting::DelayedTimeSetting(kArrowSeconds));
}

// The text is taken by value so that the coroutine owns it across the wait. A reference could
// point at a string that is gone by the time the tip is shown.
Task<> SayLater(std::string text) {
  co_await Delay(kNotMajorCityDelay);
  Tip::T(text);
}

// A task's Go that found nothing: the reason, at once on the home island, else once the island
// has settled.
void NowhereToGo() {
  const auto texts = GameApp::Resolve<ILocalizationService>();
  if (Utility::IsMajorCityScene())
    return Tip::T(texts->GetRawString("Exl_ErrorCode_Data_Describe_21"));
  SayLater(texts->GetRawString("NOT_MAJOR_CITY"));
}

// Takes the result of a jump already tried and adds the tip only on failure. It returns void so
// that the switch cases can return it directly.
void OrNowhere(bool went) {
  if (!went) NowhereToGo();
}

// The buildings are tried in array order and the first successful jump wins. False means that none
// worked, and ByTask turns that into the tip.
bool FixedTask() {
  for (const int cid : kFixedTaskBuildings) {
    if (ToBuilding(cid)) return true;
  }
  return false;
}

// Only vigor is spent somewhere: on the first kind of scenery to clear that can be gone to.
void SpendVigor(int currency) {
  // Any other currency ends here without a jump or a tip.
  if (currency != static_cast<int>(CurrencyType::Vi)) return;
  // The order comes from allCollect: grass, then stone, boxes and wood. If none can be gone to,
  // nothing is shown.
  for (const CConst::BuildingTag tag : Skip::allCollect()) {
    if (Navigator()->SkipBuildingWithBuildingTag(static_cast<int>(tag), true, true)) return;
  }
}

void OpenDuplicateIfRunning(int instanceId) {
  const auto state =
      Injected<ILimitTimeActivityImp>()->GetActivityState(ActivityType::Duplicate, instanceId);
  // Delaying counts as open alongside Starting, so the entry view can still be reached in that
  // state.
  if (state == ActivityState::Delaying || state == ActivityState::Starting) {
    OpenView("InstanceEntryView", instanceId);
  } else {
    Say("ACTIVITY_IS_NOT_OPEN");
  }
}

void DuplicateRank() {
  for (const auto& info : Injected<ILimitTimeActivityImp>()->GetActivityInfoList()) {
    const auto& row = info->localActivityData;
    // Takes the first duplicate whose LvDupUnlockSeq is 0. Once one passes this test, every path
    // below returns, so later entries are not looked at. If none passes, nothing happens.
    if (!row || row->LvDupUnlockSeq != 0 || row->tpye != static_cast<int>(ActivityType::Duplicate))
      continue;
    const int instanceId = info->activityDataInfo ? info->activityDataInfo->instanceId : 0;
    const auto data = LimitTimeActivity_ActivityData::Get(instanceId);
    // Missing activity info gives an instance id of 0, and an id without a table row ends the walk
    // silently.
    if (!data) return;
    const auto duplicates = GameApp::Resolve<TimeLimitDuplicateDataModule>();
    // A rank value of 0 leads to the activity itself, while 1 or more opens the rankings.
    if (duplicates->MineRankValue(instanceId) < 1) {
      Skip::ByActivity(ActivityType::Duplicate, data->instanceId, true, false);
      return;
    }
    OpenView("TimeLimitDuplicateAwardView",
             TimeLimitDuplicateAwardArgs{DuplicateEntryType::GroupRankings,
                                         duplicates->RequestGroupRankings(data), 0});
    return;
  }
}

void UpgradeAFactory() {
  for (const auto& building : Injected<IBuildingDataModule>()->GetAllBuildUpDates()) {
    // Only a building at level 1 that has a Build_buliding row qualifies. The first such building
    // settles the matter: if the jump to it fails, the arrow on FeaturesView stands in, and no
    // second building is tried.
    if (building->level != 1 || !Build_buliding::Get(building->cid)) continue;
    if (!ToBuilding(building->cid)) PointAt("FeaturesView", -5);
    return;
  }
}

bool HasEmptySlot(const Ref<IBuildingCardSlotContainer>& slots) {
  // A missing container counts as having no empty slot, so the caller goes on to the next place.
  if (!slots) return false;
  for (const auto& slot : slots->AllBuildingCardSlot()) {
    if (!slot->CharacterData()) return true;
  }
  return false;
}

// Only the first place with an empty card slot is gone to: the farm's, else a factory's.
bool ToAnEmptyCardSlot() {
  const auto slots = Injected<IBuildingCardSlotDataModule>();
  if (HasEmptySlot(slots->GetFarmBuildingCardSlotContainer())) return ToBuilding(kCropPlot);
  for (const auto& factory : Injected<IBuildingDataModule>()->GetFactoryBuildings()) {
    if (HasEmptySlot(slots->GetFactoryBuildingCardSlotContainer(factory->sid)))
      return ToBuilding(factory->cid);
  }
  // No empty slot anywhere is reported as success, so OrNowhere shows no tip. A failed jump to a
  // place that has one does return false and brings the tip.
  return true;
}

void BuildABuilding(int cid) {
  const Ref<FarmStore_Level> offer = FarmStoreCfg::Instance().GetfarmStoreByCid(cid);
  // A building without a store offer has no tab to open, so the arrow on FeaturesView is used
  // instead.
  if (!offer) return PointAt("FeaturesView", -5);
  OpenView("FarmStoreView", SkipFarmStoreData(offer->tab, cid, offer));
}

void PointAtComments() {
  // With CommentView open the arrow goes to a control in CommonView; otherwise it goes to the
  // FeaturesView entry.
  if (Game::UI()->IsOpened("CommentView")) return PointAt("CommonView", -3);
  PointAt("FeaturesView", -9);
}

void ToRankingCentre() {
  if (!Injected<IRankingCenterModule>()->IsOpen()) return Say("ACTIVITY_IS_NOT_OPEN");
  ArrowSetting setting = ArrowSetting::DelayedTimeSetting(kArrowSeconds);
  setting.ArrowDir = static_cast<int>(ArrowDir::DirDown);
  setting.SetOffset(Vec2(-50, 0));
  ArrowHelper::Handle_To_UI_Only("HudGiftAndActivityView", -100, setting);
}

void OpenOperatingCentre(OperatingItemType item, Payload data) {
  OpenView("OperatingCenterView",
           OperatingCenterViewData{OperatingUIType::OperatingUI, item, std::move(data)});
}

void ByAccountTaskType(const AccountTask_Data& task) {
  const int target = task.TaskTarget;
  // A registered skip ends the dispatch even when it returns false: the player gets the tip, and
  // the case below for the same type is not tried.
  if (const TaskSkips::Skip skip = FeatureSkip(SkipBoard::Account, task.TaskType))
    return OrNowhere(skip(target));
  switch (task.TaskType) {
    case 1:
      return OrNowhere(ToBuilding(kCropPlot));
    case 2:
    case 7:
      return OrNowhere(Navigator()->SkipWithItemId(target, true, true, false));
    case 3:
      return PointAt("FeaturesView", -5);
    case 4:
      return OrNowhere(ToBuilding(kCottage));
    case 5:
    case 14:
    case 15:
      return OrNowhere(Navigator()->SkipToBuilding(target, true));
    // The target is read as a currency number here, where other cases read it as an item, a
    // building or a tag.
    case 6:
      return SpendVigor(target);
    case 8:
      return OrNowhere(Navigator()->SkipBuildingWithExpendID(target, true, true));
    case 9:
      return OrNowhere(ToBuilding(kLighthouse));
    case 10:
    case 34:
      return OrNowhere(ToBuilding(kPier));
    case 17:
    case 18:
    case 21:
      return PointAtComments();
    case 19:
      return PointAt("CommonView", -1);
    case 20:
      return OrNowhere(Navigator()->SkipBuildingWithBuildingTag(target, true, true));
    case 22:
      return OrNowhere(Navigator()->HandleSkipForWatchAd(true));
    case 23:
    case 35:
      return OrNowhere(ToBuilding(kMarket));
    case 24:
      if (!Injected<TimeLimitActivityModule>()->IsOpen()) return Say("ACTIVITY_IS_NOT_OPEN");
      return PointAt("CommonView", -4);
    case 25:
      return PointAt("CommonView", -6);
    // A failed jump gives its own message here instead of the general one from NowhereToGo.
    case 26:
      if (!ToBuilding(kVacantDoor)) Say("Exl_ErrorCode_NOT_FIND_OBJECT");
      return;
    case 27:
    case 37:
    case 39:
      // A target of 0 names no duplicate, so only the arrow is shown. Any other value is taken as
      // the instance id whose state decides between the view and the message.
      if (target == 0) return PointAt("CommonView", -1);
      return OpenDuplicateIfRunning(target);
    case 28:
      return OpenOperatingCentre(OperatingItemType::ADGiftView, std::string("AdGiftView"));
    case 29:
      Navigator()->SkipWithCardId(0);
      return;
    case 30:
      return ToRankingCentre();
    case 31:
      return DuplicateRank();
    case 32:
      return OrNowhere(ToBuilding(kPaidWareHouse));
    case 36:
      return BuildABuilding(target);
    case 38:
      OpenView("AccountInfoView", true);
      return;
    case 40:
      if (!Injected<ActivityDailyTaskDataModuleImpl>()->IsOpen(0)) return Say("38");
      OpenView("OperatingCenterView", OperatingItemType::ActivityDailyTask);
      return;
    case 41:
      return Tip::ItemNotEnough(target, -1);
    case 42:
      return UpgradeAFactory();
    case kLastKnownType:
      return OrNowhere(ToAnEmptyCardSlot());
    // A type without a case, such as 11, does nothing and shows no tip. ByTask still returns true
    // for it.
    default:
      return;
  }
}

using DailyType = CConst::TaskDailyType;

constexpr int kFactory = 807101;
constexpr int kFlowerBuilding = 818101;
constexpr int kAirport = 43080012;
constexpr int kAdBeachKind = 2;
constexpr int kAnyBeachKind = 0;
// The template festival's task of the elves, which its numbering does not name.
constexpr int kElvesTemplateTask = 13;

bool TagJump(CConst::BuildingTag tag) {
  return Navigator()->SkipBuildingWithBuildingTag(static_cast<int>(tag), true, true);
}

// A target of 0 means no particular item, and only then is the fallback run. If the jump to a
// named item fails, its false is returned and the fallback is not tried.
bool ItemOr(int target, auto otherwise) {
  if (target != 0) return Navigator()->SkipWithItemId(target, true, true, false);
  return otherwise();
}

// The kinds that the daily board and the duplicates lead alike; none for another kind.
std::optional<bool> ToPlaceOfKind(DailyType kind, int target) {
  // The optional keeps two answers apart: an empty one means the kind is not handled here, while a
  // contained false means it is handled but the jump failed. Callers must not merge the two.
  if (const TaskSkips::Skip skip = FeatureSkip(SkipBoard::Daily, static_cast<int>(kind)))
    return skip(target);
  switch (kind) {
    case DailyType::Plantingtasks:
      return ToBuilding(kCropPlot);
    case DailyType::HotAirBalloon:
      return ToBuilding(kAirport);
    case DailyType::AD:
      return Navigator()->SkipBanchWithItemType(kAdBeachKind, true);
    case DailyType::FeedingOrder:
      return TagJump(CConst::BuildingTag::People);
    case DailyType::Order:
      return ToBuilding(kPier);
    case DailyType::largeShipOrder:
      return ToBuilding(kLighthouse);
    default:
      return std::nullopt;
  }
}

bool ByDailyTaskType(const DailyTask_DailyTask& task) {
  const int target = task.TargetId;
  const auto kind = static_cast<DailyType>(task.TaskType);
  // This tests whether there is an answer, not whether it is true. If the jump for HotAirBalloon
  // fails, the contained false is returned at once and the switch below is not reached.
  if (const std::optional<bool> went = ToPlaceOfKind(kind, target)) return *went;
  switch (kind) {
    case DailyType::Collection:
      return ItemOr(target, [] { return TagJump(CConst::BuildingTag::Grass); });
    case DailyType::Production:
      return ItemOr(target, [] { return ToBuilding(kFactory); });
    case DailyType::Feedingtask:
      // The target is ignored here, whereas the duplicate's version of this kind goes to the
      // target item.
      return ToBuilding(kFlowerBuilding);
    case DailyType::Seaside:
      return Navigator()->SkipBanchWithItemType(kAnyBeachKind, true);
    default:
      return false;
  }
}

// A duplicate's task goes to buildings by id where the daily board's goes to the item's sources.
void ByDuplicateTaskType(const TimeLimitDuplicate_Task& task) {
  const int target = task.TargetId;
  // As in ItemOr, 0 means no particular target, but here a non-zero target is a building id. The
  // lambda refers to a local by reference, so it must not be kept beyond this call.
  const auto buildingOr = [&](auto otherwise) {
    return target != 0 ? Navigator()->SkipBuildingWithBuildingID(target, true, true) : otherwise();
  };
  const auto kind = static_cast<DailyType>(task.TaskType);
  // An engaged optional ends the dispatch whatever it holds, so a failed jump is not followed by a
  // second attempt below. The function returns nothing, so that failure is not passed on.
  if (ToPlaceOfKind(kind, target)) return;
  switch (kind) {
    case DailyType::Collection:
    case DailyType::Find:
      buildingOr([] { return TagJump(CConst::BuildingTag::Grass); });
      return;
    case DailyType::Production:
      // Production still reads its target as an item, unlike Collection and Find just above, which
      // read it as a building.
      ItemOr(target, [] { return ToBuilding(kFactory); });
      return;
    case DailyType::Feedingtask:
      Navigator()->SkipWithItemId(target, true, true, false);
      return;
    case DailyType::battleVictory:
      Navigator()->SkipFight(0, true);
      return;
    case DailyType::Seaside:
      Navigator()->SkipBanchWithItemID(target, true);
      return;
    case DailyType::FindArea:
      Navigator()->GotoTip(target);
      return;
    case DailyType::Repaire:
    case DailyType::UpdateBuilding:
      Navigator()->SkipBuildingWithBuildingID(target, true, true);
      return;
    case DailyType::Get:
      Navigator()->SkipWithItemId(target, true, true, true);
      return;
    case DailyType::WatchAD:
      Navigator()->HandleSkipForWatchAd(true);
      return;
    case DailyType::FindResource:
      // Of the cases in this switch, this is the one that shows a tip of its own when the jump
      // fails.
      if (!TagJump(CConst::BuildingTag::ResrouceAreaGate))
        Tip::T(Game::Localize("ui_describe_islandExplorer"));
      return;
    default:
      return;
  }
}

// True when the task was handled; the kinds that need no jump count as handled.
bool ByTemplateTaskType(const TemplateActivity_TaskPool& task) {
  const int target = task.TaskTarget;
  // A registered skip's result is returned as it is, so false from it means not handled, even for
  // a kind that the switch would count as handled.
  if (const TaskSkips::Skip skip = FeatureSkip(SkipBoard::Template, task.TaskType))
    return skip(target);
  switch (static_cast<TemplateTask>(task.TaskType)) {
    case TemplateTask::Plant:
      // The jump's own result is dropped here and for Reap: both count as handled even if no field
      // was found.
      Navigator()->SkipFarmWithItemId(target, false);
      return true;
    case TemplateTask::Reap:
      Navigator()->SkipFarmWithItemId(target, true);
      return true;
    case TemplateTask::Flower:
      return ToBuilding(kFlowerBuilding);
    case TemplateTask::Beach:
      return Navigator()->SkipWithItemId(target, true, true, false);
    case TemplateTask::Make:
      return ItemOr(target, [] { return ToBuilding(kFactory); });
    case TemplateTask::Collect:
      // A non-zero target is used as a building cid, not as an item, and without one any grass
      // will do.
      return target != 0 ? ToBuilding(target) : TagJump(CConst::BuildingTag::Grass);
    case TemplateTask::FoodOrder:
      return Navigator()->SkipToPopulationHouseRuin();
    case TemplateTask::Order:
      return ToBuilding(kPier);
    case TemplateTask::ShipOrder:
      return ToBuilding(kLighthouse);
    case TemplateTask::Ad:
      return Navigator()->SkipBanchWithItemType(kAdBeachKind, true);
    default:
      // The raw number is compared because the enum has no name for it, so the cast value lands in
      // this default branch. Other unlisted kinds are reported as handled.
      if (task.TaskType == kElvesTemplateTask) return Navigator()->SkipToElves(true);
      return true;
  }
}

// Away from home: the nearest building of the tag, built or being placed, else the entry of the
// running duplicate on an ordinary island, else the tip that an island event is coming.
void TagJumpAway(int tag) {
  // The tag search comes first and ends the matter if it succeeds.
  if (Navigator()->SkipBuildingWithBuildingTag(tag, true, false)) return;
  const auto island = Injected<IInstanceDataModule>();
  const bool ordinary =
      island->GetInstanceType(island->InstanceId()) == CConst::InstanceType::NormalInstance;
  // The order of the operands matters: on an island of another type the duplicate jump is not
  // attempted, and the message follows directly.
  if (ordinary && Skip::SkipToLimitTimeDuplicate()) return;
  Say("quanxin_huodongfuben_jijiangkaiqi");
}

// A Deza task's kinds are numbered as the Scura board's, not as the main tasks'; a kind it does
// not list leads nowhere and says nothing.
void ByDezaTaskType(const ActivityDeZa_Data& task) {
  const int target = task.TargetId;
  // Decides between two routes for kinds 5 and 30; the other kinds do the same thing with or
  // without a major city.
  const bool home = Injected<IInstanceDataModule>()->ExistMajorCity();
  switch (task.TaskType) {
    case 5:
      // Both arms of the conditional must have type void, so the cast is needed to drop what
      // SkipWithConsumeVi returns.
      return home ? Skip::SkipToInstance(false) : void(Navigator()->SkipWithConsumeVi());
    case 20:
      if (!Navigator()->SpecialDuplicateMaterialsSkip2(target)) Say("Map_No_Find_Materials");
      return;
    case 22:
      TagJump(CConst::BuildingTag::ResrouceAreaGate);
      return;
    case 24:
      Skip::SkipToConsumeDi();
      return;
    case 25:
      Navigator()->SkipWithCurrency(CurrencyType::Di);
      return;
    case 30:
      // The target is a building tag in both routes: it is passed on as a number away from home
      // and as text at home.
      if (!home) return TagJumpAway(target);
      // At home a failed tag search leads on to SkipToInstance rather than to a message.
      if (!Navigator()->SkipBuildingByBuildTag(std::to_string(target))) Skip::SkipToInstance(false);
      return;
    case 55:
      OpenView("OperatingCenterView",
               OperatingCenterViewData{.uitype = OperatingUIType::ActivityCollectionUI});
      return;
    case 56:
      Say("Deza_Jump_01");
      return;
    default:
      return;
  }
}

}  // namespace

void Skip::ByDezaTask(const Ref<ActivityDeZa_Data>& task) {
  if (task) ByDezaTaskType(*task);
}

// A null task gives false here, whereas the template overload below gives true for null. Callers
// of the two cannot read the result in the same way.
bool Skip::ByTask(const Ref<DailyTask_DailyTask>& task) { return task && ByDailyTaskType(*task); }

void Skip::ByTask(const Ref<TimeLimitDuplicate_Task>& task) {
  if (task) ByDuplicateTaskType(*task);
}

// Null counts as handled, in line with the kinds that need no jump.
bool Skip::ByTask(const Ref<TemplateActivity_TaskPool>& task) {
  return !task || ByTemplateTaskType(*task);
}

// The order is also the order of preference in SpendVigor, so moving an entry changes where the
// player is sent first. The vector is static, so the returned reference stays valid after the
// call.
const std::vector<CConst::BuildingTag>& Skip::allCollect() {
  static const std::vector<CConst::BuildingTag> tags = {
      CConst::BuildingTag::Grass, CConst::BuildingTag::Stone, CConst::BuildingTag::Box,
      CConst::BuildingTag::Wood};
  return tags;
}

// True means that there was a task, not that a jump succeeded: it is also returned after the tip
// from NowhereToGo and for types that do nothing. Only a null task gives false.
bool Skip::ByTask(const Ref<AccountTask_Data>& task) {
  if (!task) return false;
  if (task->id == kFixedTask) {
    OrNowhere(FixedTask());
  } else {
    ByAccountTaskType(*task);
  }
  return true;
}

}  // namespace thornvale
