// Where the things that a cleared building gives fly to.

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/ranking/ranking_center_module.h"
#include "activities/scraps/scraps_data.h"
#include "buildings/building_event.h"
#include "core/game.h"
#include "hud/drop_targets.h"
#include "instances/instance_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity_records.h"
#include "protos/building.h"
#include "protos/map_records.h"
#include "services/activities/activity_type.h"
#include "tables/Item.h"
#include "tables/LimitTimeActivity.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/get_custom_or_building_view.h"
#include "ui/drop_setting.h"
#include "ui/ui_service.h"
#include "util/assets_entry.h"
#include "world/regions/building_un_lock.h"

namespace thornvale {
namespace {

constexpr int kItemAssets = static_cast<int>(AssetsType::Item);
constexpr int kPetSanctuaryScore = static_cast<int>(CurrencyType::BpToScore);
constexpr int kPetSanctuaryTarget = -9;
constexpr int kFeaturesTarget = -1;
constexpr int kCommonTarget = -2;
constexpr int kScrapsTarget = -11;
// This and kRankingScore are compared with the type in the item's row, not with an item id.
constexpr int kBuildingCard = 5;
constexpr int kRankingScore = 20;
constexpr int kTimeLimitedDuplicate = 2;
// A place on the screen, not on the map: the duplicate score does not start from the building.
constexpr Vec2 kDuplicateScoreOrigin{5, -2};

Vec2 Flat(Vec3 position) { return {position.x, position.y}; }

// Sends one asset from `origin` to `target`. `space` tells how the origin is to be read, on the
// map or on the screen; of the target only x and y are used.
void DropTo(const protos::Assets& asset, Vec2 origin, PosType space, Vec3 target) {
  DropSetting drop(static_cast<AssetsType>(asset.AssetsType), asset.AssetsCid, asset.AssetsNum);
  drop.From(origin, space).flyEndPos = Flat(target);
  DropHelper::Drop(drop);
}

// Asked anew for each drop, since the target depends on whether the player's data has a major
// city.
Vec3 CommonTarget() {
  return Injected<IInstanceDataModule>()->ExistMajorCity() ? FeaturesViewDropTarget(kFeaturesTarget)
                                                           : CommonViewDropTarget(kCommonTarget);
}

// The item's InstanceId is read as an activity type here. If no activity of that type is running,
// nothing flies at all, not even to the common target.
void DropScore(const Item_items& item, const protos::Assets& asset, Vec2 origin) {
  const auto type = static_cast<ActivityType>(item.InstanceId);
  const Injected<IRankingCenterModule> ranking;
  if (ranking->IsRunningActivityType(type))
    ranking->DropScore(type, asset.AssetsCid, asset.AssetsNum, origin, PosType::World);
}

// The papers of the island's scraps activity fly to its icon.
bool IsScrapsPaper(const protos::Assets& asset) {
  const Ref<IInstanceDataModule> instances = Injected<IInstanceDataModule>();
  const int mainInstance = instances->GetMainInstanceId(instances->InstanceId());
  const Injected<IScrapsDataImpl> scraps;
  const Ref<ScrapsPaperData> paper = scraps->GetPaperData(mainInstance);
  // A scrapsItemId of 0 stands for no paper, and an asset with a count of 0 is not treated as one;
  // DropItem then goes on to its later cases.
  return paper && paper->scrapsItemId != 0 && scraps->IsOpen(mainInstance) &&
         paper->scrapsItemId == asset.AssetsCid && asset.AssetsNum > 0;
}

// Picks the target by the first case that fits, so the order matters: the score known by its id
// comes before the cases that look at the type or the activity. An item without a row is dropped
// silently.
void DropItem(const protos::Assets& asset, Vec2 origin) {
  const Ref<Item_items> item = Item_items::Get(asset.AssetsCid);
  if (!item) return;
  // The score flies from the building where it stands on the map, as every other drop here does.
  if (asset.AssetsCid == kPetSanctuaryScore)
    return DropTo(asset, origin, PosType::World, CommonViewDropTargetNow(kPetSanctuaryTarget));
  if (item->type == kRankingScore) return DropScore(*item, asset, origin);
  if (IsScrapsPaper(asset))
    return DropTo(asset, {}, PosType::Screen, ActivityStripDropTarget(kScrapsTarget));
  // There is no return here: the card's view opens and the card still flies to the common target
  // below.
  if (item->type == kBuildingCard)
    OpenView(
        "GetCustomOrBuildingView",
        GetCustomOrBuildingViewData{.funtype = GetFunType::GetBuilding, .buildingcid = item->id});
  DropTo(asset, origin, PosType::World, CommonTarget());
}

// The time-limited duplicate of that island, if the player's level has reached it.
Ref<LimitTimeActivity_LimitTime> DuplicateRow(int instanceId) {
  // The first row that matches decides. If the player's level is below its UnLockLv the answer is
  // null, and later rows are not tried.
  for (const auto& row : LimitTimeActivity_LimitTime::All()) {
    if (row->instanceId == instanceId && row->tpye == kTimeLimitedDuplicate)
      return SelfLevel() >= row->UnLockLv ? row : nullptr;
  }
  return nullptr;
}

}  // namespace

// Each running time-limited duplicate takes the clearing's score into its icon on the strip.
void BuildingUnLock::DropDuplicateScore(const Reply& reply) {
  // The reply carries only an amount; the item to show comes from each activity's own data. The
  // amount is not shared out: with 30 points and two running duplicates, 30 fly to each icon.
  if (reply->timeLimitDuplicateScore <= 0) return;
  for (const Ref<ActivityInfo>& activity :
       Injected<ILimitTimeActivityImp>()->GetActivityInfoList()) {
    const int instanceId = activity->activityDataInfo->instanceId;
    if (!DuplicateRow(instanceId) || activity->GetActivityState() != ActivityState::Starting)
      continue;
    const Vec3 icon = ActivityStripDuplicateIcon(activity);
    const Ref<LimitTimeActivity_ActivityData> data =
        LimitTimeActivity_ActivityData::Get(instanceId);
    // An icon position of zero counts as no icon on the strip, and that activity is skipped.
    if (icon == Vec3(0) || !data) continue;
    protos::Assets score;
    score.AssetsType = kItemAssets;
    score.AssetsCid = data->scoreItemId;
    score.AssetsNum = reply->timeLimitDuplicateScore;
    // Goes straight to DropTo, so the special cases of DropItem do not apply to this score.
    DropTo(score, kDuplicateScoreOrigin, PosType::Screen, icon);
  }
}

// Items go through DropItem, which chooses a target for each. Other assets are dropped one at a
// time with no target set here, which leaves the end of the flight to the drop's own settings.
void BuildingUnLock::DropRewards(const Reply& reply, Vec2 origin) {
  for (const auto& asset : reply->dropFlyAssets) {
    if (asset->AssetsType == kItemAssets) {
      DropItem(*asset, origin);
    } else {
      DropHelper::Drop(DropSetting(std::vector{asset}).From(origin, PosType::World));
    }
  }
}

void BuildingUnLock::DropKept(const Reply& reply, Vec2 origin) {
  for (const auto& kept : reply->dropContainAssets) {
    // The cast cuts off any fraction, so 12.9 would become 12, and the cell lies on layer 0.
    const Vec3i cell{static_cast<int>(kept->cellPos->x), static_cast<int>(kept->cellPos->y), 0};
    const IdCount items{kept->asset->AssetsCid, kept->asset->AssetsNum};
    // These fly to a cell of the map and not to an icon, so no flyEndPos is given.
    DropHelper::Drop(DropSetting(kept->isNewCreate, cell, items).From(origin, PosType::World));
  }
}

}  // namespace thornvale
