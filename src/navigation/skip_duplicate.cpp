/*
 * Finds where an island's materials can be got and takes the player there.
 * SpecialDuplicateMaterialsSkip acts on integral duplicate islands and hands the search to
 * SpecialDuplicateMaterialsSkip2. An item with an ItemSkip row goes to its configured buildings;
 * others try gift buildings, the pet sanctuary and then the finish rewards of running duplicates,
 * stopping at the first that works. The parsing helpers throw on malformed table text, and the
 * search catches that, logs it and reports failure.
 */
#include <exception>
#include <functional>
#include <map>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/score/adorable_pet_sanctuary_data_module.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/gift_building_data.h"
#include "core/constants/c_const_enums.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "instances/instance_data_module.h"
#include "instances/instance_entry_view_open_parameter.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "navigation/skip.h"
#include "navigation/skip_moves.h"
#include "tables/ActivityBlindbox.h"
#include "tables/Instance.h"
#include "tables/ItemSkip.h"
#include "tables/TimeLimitDuplicate.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kInstanceEntryView[] = "InstanceEntryView";

// Throws instead of returning a default, so a malformed id can't pass for a real one. The
// exception ends the whole search, not just the current entry.
int ParsedInt(const std::string& text) {
  const std::optional<int> value = TryParseInt(text);
  if (!value) throw std::invalid_argument("not an id: " + text);
  return *value;
}

// Tells whether the gift can be collected now: both info records exist, its building is present
// and not idle, receipts remain and no cooldown runs.
bool IsOfferingGift(const GiftBuildingData& gift) {
  if (!gift.localGiftBuildInfo || !gift.protoBuildInfo) return false;
  const Ref<BuildingData> building =
      Injected<IBuildingDataModule>()->GetBuilding(gift.protoBuildInfo->sid);
  if (!building || building->IsIdle()) return false;
  const int total = gift.GetRewardTimesTotal();
  // A total of -1 means no limit. With a total of 3, a receiveCount of 2 goes on to the cooldown
  // test and 3 is refused.
  if (total != -1 && gift.protoBuildInfo->receiveCount >= total) return false;
  return !gift.ExistCD();
}

bool ToGiftBuilding(int item) {
  for (const Ref<GiftBuildingData>& gift :
       Injected<IBuildingDataModule>()->GetGiftBuildDatasByReward(std::to_string(item))) {
    // IsOfferingGift must come first, since it checks that protoBuildInfo is set before the sid is
    // read through it. If the jump fails, the next gift is tried.
    if (IsOfferingGift(*gift) && Skip::Helper()->SkipToBuilding(gift->protoBuildInfo->sid, false))
      return true;
  }
  return false;
}

// Takes no item: the page opens for whatever material was asked for, provided the activity is
// unlocked, running and not yet at its maximum.
bool ToPetSanctuary() {
  const auto sanctuary = Injected<AdorablePetSanctuaryDataModule>();
  const bool running = Injected<ILimitTimeActivityImp>()->GetActivityState(
                           ActivityType::AdorablePetSanctuary, 0) == ActivityState::Starting;
  if (!sanctuary->GetIsUnlock(ActivityType::AdorablePetSanctuary) || !running ||
      !sanctuary->IsNotMax())
    return false;
  sanctuary->OpenView(false, false);
  return true;
}

// Whether an instance's finish reward, or one of its blind boxes still running, holds the item:
// an entry of its id, not a text that merely holds its digits, which named other items. The
// reward is the one of the group its run draws, as the finish rewards' rows are keyed by their
// own ids rather than by island.
bool FinishRewardNames(int instanceId, int item) {
  const Ref<Instance_Data> instance = Instance_Data::Get(instanceId);
  if (!instance) return false;
  const auto duplicates = Injected<TimeLimitDuplicateDataModule>();
  const Ref<TimeLimitDuplicate_FinishReward> finish = duplicates->GetFinishRewardData(*instance);
  // A reward already received can't be earned again, so its blind boxes are not looked at either.
  if (!finish || duplicates->IsFinishRewardReceived(*instance)) return false;
  if (HasEntryOf(finish->Reward, item)) return true;
  if (finish->BlindBoxID_Ext.empty()) return false;
  const auto activities = Injected<ILimitTimeActivityImp>();
  // Entries are split by '|', and each one is an activity id and a box id joined by '_'. For
  // example, "12_305|13_306" checks activity 12 before looking in box 305, then 13 before 306.
  for (const std::string& entry : Split(finish->BlindBoxID_Ext, '|')) {
    const std::vector<std::string> parts = Split(entry, '_');
    if (parts.size() < 2) throw std::invalid_argument("blind box entry: " + entry);
    // Only a closed activity is passed over; any other state lets its box count.
    if (activities->GetActivityState(ActivityType::Duplicate, ParsedInt(parts[0])) ==
        ActivityState::Close)
      continue;
    const Ref<ActivityBlindbox_Data> box = ActivityBlindbox_Data::Get(ParsedInt(parts[1]));
    if (box && HasEntryOf(box->Reward, item)) return true;
  }
  return false;
}

// The main instance first, then its children.
std::vector<int> InstanceChain(const Instance_Data& row) {
  // The main id goes in even when its row is missing. A main instance 100 whose ChildInstance is
  // "101|102" gives 100, 101, 102.
  std::vector<int> chain = {row.MainInstance};
  if (const Ref<Instance_Data> main = Instance_Data::Get(row.MainInstance)) {
    for (const std::string& child : Split(main->ChildInstance, '|')) {
      if (!child.empty()) chain.push_back(ParsedInt(child));
    }
  }
  return chain;
}

// Accepts a null row and answers false, so callers can pass a lookup result straight in. Integral
// islands are left out: they are where this search starts from.
bool IsSearchedDuplicate(const Ref<Instance_Data>& row) {
  return row && row->Id > 0 &&
         row->InstanceType == static_cast<int>(CConst::InstanceType::DuplicateInstance) &&
         row->SpecialType != static_cast<int>(CConst::SpecialType::Integral);
}

bool ToRunningDuplicateReward(int item) {
  // Keyed by patType in descending order, so the highest is searched first. Two running duplicates
  // with the same patType share one slot, and the later in the list replaces the earlier.
  std::map<int, int, std::greater<>> byPattern;
  for (const Ref<ActivityInfo>& info :
       Injected<ILimitTimeActivityImp>()->GetOpenActivityInfoList()) {
    const ActivityDataInfo data = info->ActivityData();
    if (data.GetActivityType() == static_cast<int>(ActivityType::Duplicate) &&
        info->GetActivityState() == ActivityState::Starting)
      byPattern[data.patType] = data.instanceId;
  }
  for (const auto& [pattern, instanceId] : byPattern) {
    const Ref<Instance_Data> row = Instance_Data::Get(instanceId);
    if (!IsSearchedDuplicate(row)) continue;
    for (const int link : InstanceChain(*row)) {
      if (!FinishRewardNames(link, item)) continue;
      // The view opens on the main instance even when a child holds the reward; showBoxTipId tells
      // it which link of the chain that was.
      OpenView(kInstanceEntryView, InstanceEntryViewOpenParameter{.instanceId = row->MainInstance,
                                                                  .showBoxTipId = link});
      return true;
    }
  }
  return false;
}

}  // namespace

bool SkipHelper::SpecialDuplicateMaterialsSkip2(int itemId) {
  try {
    // A configured item has the last word: if none of its buildings can be reached, the answer is
    // false and the other sources are not tried.
    if (ItemSkip_Data::Get(itemId)) return ToConfiguredBuilding(itemId);
    return ToGiftBuilding(itemId) || ToPetSanctuary() || ToRunningDuplicateReward(itemId);
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    return false;
  }
}

// The building is looked up by its kind and gone to by the sid found.
bool SkipHelper::ToConfiguredBuilding(int itemId) {
  const auto buildings = Injected<IBuildingDataModule>();
  for (const int cid : GetSkipBuildingsCidByItemId(itemId)) {
    const Ref<BuildingData> building = buildings->GetBuildingByCid(cid, true);
    // A kind with no building, or one the jump can't reach, gives way to the next configured kind.
    if (building && SkipToBuilding(building->sid, false)) return true;
  }
  return false;
}

// The result says whether this island is handled here, not whether a jump took place. On an
// integral island a failed search shows a tip and still returns true; elsewhere it returns false
// with no tip.
bool SkipHelper::SpecialDuplicateMaterialsSkip(int itemId) {
  const Ref<Instance_Data> island = Injected<IInstanceDataModule>()->InstanceData();
  if (!island ||
      island->InstanceType != static_cast<int>(CConst::InstanceType::DuplicateInstance) ||
      island->SpecialType != static_cast<int>(CConst::SpecialType::Integral))
    return false;
  if (!SpecialDuplicateMaterialsSkip2(itemId)) skip_moves::TipKey("Map_No_Find_Materials");
  return true;
}

}  // namespace thornvale
