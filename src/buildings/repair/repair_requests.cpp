// Starting a repair, speeding it up, and pricing what the player lacks.

#include <cmath>

#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_manager.h"
#include "buildings/building_model.h"
#include "buildings/building_utils.h"
#include "buildings/repair/repair_building_data_module.h"
#include "buildings/repair/repair_steps.h"
#include "buildings/repair/repari_building_net_helper.h"
#include "core/game.h"
#include "core/time_util.h"
#include "engine/base/parse.h"
#include "guide/guide_data_manager.h"
#include "net/net_manager.h"
#include "player/assets_extension.h"
#include "player/currency_data_module.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/building.h"
#include "tables/GroundLock.h"
#include "tables/Item.h"
#include "tasks/main_task.h"
#include "tasks/main_task_module.h"
#include "util/time_ex.h"
#include "util/world_util.h"
#include "world/regions/building_un_lock.h"
#include "world/regions/farm_net_helper.h"
#include "world/world.h"
#include "world/world_controller.h"

namespace thornvale {
namespace {

// The ruin that never leads on to the next one.
constexpr int kLoneRuin = 5016004;
// A point with this level makes no demand, the same as level 0.
constexpr int kAnyLevel = 999;

bool InLocalMode() { return !GuideDataManager::Instance().CheckLocalTaskInfo(); }

// True when at least one whole second is left; a timestamp below 1 gives false before a date is
// built from it.
bool HasTime(const protos::BuildingRepairTime_S& reply) {
  return reply.timestamp >= 1 &&
         TimeUtil::GetSecond(CreateDateTimeFromJavaMillis(reply.timestamp)) >= 1;
}

Ref<protos::BuildingRepairTime_C> RepairTimeRequest(const BuildingModel& model) {
  auto request = MakeRef<protos::BuildingRepairTime_C>();
  request->sid = model.sid;
  request->cid = model.cid;
  return request;
}

}  // namespace

namespace RepairSteps {

void EnableTaps(const std::string& sid, bool enabled) {
  // The ruin is looked up anew on each call, since it may have gone while a request was under way;
  // then nothing happens.
  if (const auto ruin = BuildingManager::GetBuildingEventBySid(sid)) {
    ruin->SetBuildingTapEnable(enabled, false);
  }
}

void AddUnlockFields(protos::BuildingRepair_C& request, const Handle<BuildingEvent>& ruin) {
  // Leaves the request as it is when the ruin is gone or carries no BuildingUnLock, so these
  // fields are filled just for ruins that have one.
  const auto unlock = ruin ? ruin->GetNode()->Get<BuildingUnLock>() : nullptr;
  if (!unlock) return;
  request.regionIds = unlock->GetUnlockRegion();
  request.taskIds = Injected<IMainTaskModule>()->GetWipMainTaskIds();
  request.x = ruin->cellPos.x;
  request.y = ruin->cellPos.y;
}

void Append(RepairAssets& to, const RepairAssets& from) {
  to.insert(to.end(), from.begin(), from.end());
}

// Picks the nearest ruin of the same cid that has no repair record. An offset of (3, 4, 0)
// measures 5, the square root of 9 + 16; on a tie the ruin found first stays. A zero cell in the
// result means none was found.
NextRuin FindNextRuin(const BuildingModel& model) {
  NextRuin next;
  const auto& repairs = Injected<IRepairBuildingDataModule>()->GetAll();
  for (const std::string& sid : World::Current()->GetAllBuildingSidByBuildingCiD(model.cid, true)) {
    if (repairs.contains(sid)) continue;
    const auto ruin = BuildingManager::GetBuildingEventBySid(sid);
    if (!ruin) continue;
    const Vec3i d = ruin->cellPos - model.cellPos;
    const float distance = std::sqrt(static_cast<float>(d.x * d.x + d.y * d.y + d.z * d.z));
    // The zero cell marks an empty result, so the first candidate is taken whatever its distance.
    if (next.cell == Vec3i(0) || distance < next.distance) next = {ruin->cellPos, distance, ruin};
  }
  return next;
}

// Sends a tap to the next ruin's position, so that one repair leads on to another. Nothing happens
// for link buildings, for kLoneRuin, or when no ruin is found.
void TapNextRuin(const BuildingModel& model, bool testConditions) {
  if (BuildingDataModule()->IsLinkBuilding(model.cid).linked) return;
  const NextRuin next = FindNextRuin(model);
  if (next.cell == Vec3i(0) || model.cid == kLoneRuin) return;
  if (testConditions && !RepariBuildingNetHelper::isUnlockConditionsUnlcok(next.ruin)) return;
  WorldController::Instance()->OnTap(WorldUtil::CellPos2WorldPos(next.cell));
}

}  // namespace RepairSteps

// Tells whether the ruin's tasks and level are met. Without a ruin, a node, a lock on its cell or
// a special point there is nothing to test, so the answer is true.
bool RepariBuildingNetHelper::isUnlockConditionsUnlcok(const Handle<BuildingEvent>& buildingevent) {
  if (!buildingevent || !buildingevent->GetNode()) return true;
  if (!BuildingManager::IsBuildingLock(buildingevent->cellPos)) return true;
  const auto point = BuildingUtils::GetSpecialPointWithBuilding(buildingevent);
  if (!point) return true;
  const auto tasks = Injected<IMainTaskModule>();
  // The tasks are joined by '|': 12|15 needs both completed, and a part that is no number is
  // passed over.
  for (const auto& part : Split(point->Task, '|')) {
    const auto task = TryParseInt(part);
    if (task && tasks->GetTaskStatus(*task) != MainTaskStatus::Completed) return false;
  }
  const int level = Injected<IUserDataModule>()->GetSelfUser()->Level;
  // At player level 5, a point of level 10 gives false; level 0 or 999 gives true.
  return !(point->Level > 0 && point->Level != kAnyLevel && level < point->Level);
}

void RepariBuildingNetHelper::RepairTime(Ref<BuildingModel> model, Callback<void(bool)> done,
                                         Callback<void(int)> error) {
  if (InLocalMode()) {
    // The handler of this event sets the record's timestamp to 0, so there is no time to wait for
    // and done gets false.
    Game::Event().Dispatch(LocalMessageType::EVENT_REPAIRE_LOCAL_HANDLE, model->sid);
    if (done) done(false);
    return RepairSteps::TapNextRuin(*model, false);
  }
  NetManager::Post(RepairTimeRequest(*model),
                   {kNoOwner,
                    [model, done](const Ref<protos::BuildingRepairTime_S>& reply) {
                      // done comes first, so the caller has dealt with this ruin before the next
                      // one is tapped.
                      if (done) done(HasTime(*reply));
                      RepairSteps::TapNextRuin(*model, true);
                    }},
                   std::move(error));
}

void RepariBuildingMergeNetHelper::RepairTime(Ref<BuildingModel> model, Callback<void(bool)> done,
                                              Callback<void(int)> error, RepairAssets payassets,
                                              RepairAssets getassets) {
  // The local path uses neither the assets nor the error callback.
  if (InLocalMode()) return RepariBuildingNetHelper::RepairTime(model, std::move(done));
  const auto request = RepairTimeRequest(*model);
  RepairSteps::Append(request->payAssets, payassets);
  RepairSteps::Append(request->getAssets, getassets);
  const std::string sid = model->sid;
  // Taps are off while the request is out, and both callbacks turn them on again; a new way out
  // must do so too.
  RepairSteps::EnableTaps(sid, false);
  NetManager::Post(request,
                   {kNoOwner,
                    [model, done](const Ref<protos::BuildingRepairTime_S>& reply) {
                      RepairSteps::EnableTaps(model->sid, true);
                      if (done) done(HasTime(*reply));
                      RepairSteps::TapNextRuin(*model, true);
                    }},
                   {kNoOwner, [sid, error](int state) {
                      RepairSteps::EnableTaps(sid, true);
                      if (error) error(state);
                    }});
}

// Leaves the repair records alone, and taps the next ruin without testing its conditions.
void RepariBuildingNetHelper::Repair(Ref<BuildingModel> model, Callback<> done) {
  protos::BuildingRepair_C request;
  request.sid = model->sid;
  request.cid = model->cid;
  request.flag = RepariBuildingMergeNetHelper::kRepairNow;
  NetManager::Post(request, {kNoOwner, [model, done](const auto&) {
                               if (done) done();
                               RepairSteps::TapNextRuin(*model, false);
                             }});
}

void RepariBuildingNetHelper::SpeedUp(Ref<BuildingModel> model, Callback<> done) {
  // The record goes before the answer arrives, so a refresh in between shows no tag for it.
  Injected<IRepairBuildingDataModule>()->RemoveBuildingData(model->sid);
  protos::BuildingRepair_C request;
  request.sid = model->sid;
  request.cid = model->cid;
  request.flag = RepariBuildingMergeNetHelper::kSpeedUp;
  NetManager::Post(request, {kNoOwner, [done](const auto&) {
                               if (done) done();
                             }});
}

void RepariBuildingMergeNetHelper::SpeedUp(Ref<BuildingModel> model, Callback<> done) {
  const auto ruin = BuildingManager::GetBuildingEventBySid(model->sid);
  protos::BuildingRepair_C request;
  request.sid = model->sid;
  request.cid = model->cid;
  request.flag = kSpeedUp;
  RepairSteps::AddUnlockFields(request, ruin);
  Injected<IRepairBuildingDataModule>()->RemoveBuildingData(model->sid);
  const std::string sid = model->sid;
  RepairSteps::EnableTaps(sid, false);
  NetManager::Post(request,
                   {kNoOwner,
                    [sid, done](const Ref<protos::BuildingRepair_S>& reply) {
                      RepairSteps::EnableTaps(sid, true);
                      // The regions go as soon as the reply is in, with no animation to wait for
                      // as in OnReply.
                      for (const int region : reply->regionIds)
                        FarmNetHelper::RemoveRuinsTile(region);
                      if (done) done();
                    }},
                   {kNoOwner, [sid](int) { RepairSteps::EnableTaps(sid, true); }});
}

// Prices the lacking assets in diamonds and returns the sum, listing them on the way as items, as
// currencies and in getassets. Four of an item at 5 diamonds add 20.
int RepariBuildingMergeNetHelper::notEnoughAssetsToDiamond(
    const std::vector<AssetsEntry>& notEnoughAssets, RepairAssets& getassets,
    std::vector<Ref<ItemData>>& notEnoughItemList,
    OrderedMap<CurrencyType, int>& notEnoughCurrencyList, const Ref<BuildingLock_tile>& tile,
    int level) {
  notEnoughItemList.clear();
  notEnoughCurrencyList.clear();
  getassets.clear();
  int total = 0;
  for (const AssetsEntry& lack : notEnoughAssets) {
    if (lack.type == AssetsType::Item) {
      const auto row = Item_items::Get(lack.id);
      // An item with no row or no price is left out of the sum and of the lists.
      if (!row || row->diamond < 1) continue;
      auto item = MakeRef<ItemData>(lack.id, lack.count);
      // Only itemNum is adjusted; getassets and the sum keep the plain lack.count.
      if (tile)
        item->itemNum = Game::DataItem()->CaculateNeedNumByUnlockParams(lack.count, tile, level);
      notEnoughItemList.push_back(item);
      getassets.push_back(AssetsToProto(lack));
      total += lack.count * row->diamond;
    } else if (lack.type == AssetsType::Currency) {
      getassets.push_back(AssetsToProto(lack));
      notEnoughCurrencyList[static_cast<CurrencyType>(lack.id)] = lack.count;
      total += Game::DataCurrency()->GetSourceDiWithOtherCurrency(
          static_cast<CurrencyType>(lack.id), lack.count);
    } else {
      // Other types have no price here; the outputs may be partly filled when this throws.
      throw std::out_of_range("assets");
    }
  }
  return total;
}

}  // namespace thornvale
