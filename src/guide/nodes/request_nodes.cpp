/*
 * Runs the guide steps that wait for something outside the guide: a reward, an ornament swap, a
 * cleared ruin, ripened plots, opened ground. A step sets its status to Running, starts the work
 * and returns; a callback bound to the node later sets Success, and OnUpdate only reports that
 * status. Two of the steps do this from OnReset instead of OnStart. Running has to be set before
 * the work starts, since a step with nothing to do sets Success on the way.
 */
#include "guide/nodes/request_nodes.h"

#include <algorithm>
#include <stdexcept>

#include "core/game.h"
#include "core/log.h"
#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "farm/crops/plant_data_module.h"
#include "guide/guide_data_manager.h"
#include "net/net_manager.h"
#include "player/item_data_module.h"
#include "protos/building.h"
#include "protos/farm.h"
#include "protos/guide.h"
#include "tables/Guide2.h"
#include "util/string_extension.h"
#include "world/regions/farm_net_helper.h"
#include "world/world.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

// The two ornaments that the beginner's island trades for others.
constexpr char kOrnamentSwap[] = "44_131_0|45_131_0";

bool IsNothing(const AssetsEntry& asset) { return asset.id == 0 && asset.count == 0; }

// Reads SendEventParams as one whole region number: "37" gives 37, while text that is no number
// throws. The error text is a format whose {0} takes the row's ID.
int RegionOf(const Guide2_GuideData& row, const char* error) {
  const std::optional<int> region = TryParseInt(row.SendEventParams);
  if (!region) throw std::invalid_argument(Format(error, row.ID));
  return *region;
}

}  // namespace

void WorkNode_Action_AddItem::OnStart() {
  WorkNode_Action_FunctionBase2::OnStart();
  _status = WorkFlowStatus::Running;
  if (!NeedsReward()) {
    _status = WorkFlowStatus::Success;
    return;
  }
  RequestReward();
}

bool WorkNode_Action_AddItem::NeedsReward() const {
  const std::string& assets = TableData()->AddAssets;
  const AssetsEntry first = CovertToAssets(assets);
  // A filled AddAssets can still mean no reward: a first entry with type 0, id 0 and count 0
  // counts as none, while id 0 with count 5 is asked for. Only the first entry is looked at.
  return !assets.empty() && !(IsNothing(first) && static_cast<int>(first.type) == 0);
}

void WorkNode_Action_AddItem::RequestReward() {
  protos::TryAddAssets_C request;
  request.guideId = ID();
  const int id = ID();
  const auto done = [this, id](const Ref<protos::TryAddAssets_S>& reply) {
    // A missing or refused reply is logged, yet the step still succeeds, so a reward that fails
    // does not hold up the guide.
    if (!reply || !reply->result) Log::Error("add assets error. id:{0}", id);
    _status = WorkFlowStatus::Success;
  };
  NetManager::Post(request, {this, done},
                   {this, [this](int) { _status = WorkFlowStatus::Success; }});
}

// The reward was granted before when the player holds an item of it.
bool WorkNode_Action_GuideAddItem::NeedsReward() const {
  const std::string& assets = TableData()->AddAssets;
  if (assets.empty()) return false;
  // One held item is enough to skip the whole request: with items 11 and 12 as the reward, a
  // player who holds only 12 gets neither. Assets of other types never count as held.
  return std::ranges::none_of(CoverToMultassetsT(assets), [](const AssetsEntry& asset) {
    return asset.type == AssetsType::Item && Game::DataItem()->getItemNumById(asset.id) > 0;
  });
}

void WorkNode_Action_ReplaceBuilding::OnStart() {
  WorkNode_Action_FunctionBase2::OnStart();
  _flowStatus = WorkFlowStatus::Running;
  CallServerReplaceBuilding();
}

void WorkNode_Action_ReplaceBuilding::CallServerReplaceBuilding() {
  protos::ReplaceOrnamentBuilding_C request;
  request.strStream = kOrnamentSwap;
  const auto replaced = [this](const Ref<protos::ReplaceOrnamentBuilding_S>& reply) {
    const Handle<World> world = World::Current();
    // A null reply is read as an empty list, so no building is touched and the step still ends.
    for (const auto& building : reply ? reply->buildingInfos : decltype(reply->buildingInfos)()) {
      if (world) world->OnRecoveryBuilding(Vec3i(building->x, building->y, 0), false);
    }
    _flowStatus = WorkFlowStatus::Success;
  };
  NetManager::Post(request, {this, replaced},
                   {this, [this](int) { _flowStatus = WorkFlowStatus::Success; }});
}

void WorkNode_Action_AutoUnlockLevelTag::OnStart() {
  WorkNode_Action_FunctionBase2::OnStart();
  _workFlowStatus = WorkFlowStatus::Running;
  const int region = RegionOf(*TableData(), "Bind lock id is null. ID:{0}");
  FarmNetHelper::RemoveRuinsTile(
      region, {this, [this] { _workFlowStatus = WorkFlowStatus::Success; }}, nullptr, false);
}

// The reset runs once, when the step ends or its guide stops before that.
void WorkNode_Action_FarmSpeedUp::OnReset() {
  WorkNode_Action_FunctionBase2::OnReset();
  _workFlowStatus = WorkFlowStatus::Running;
  // Comes after Running is set, because without any crop plot it sets Success before it returns,
  // and a later Running would overwrite that.
  SpeedUpAllCropFarm();
}

void WorkNode_Action_FarmSpeedUp::SpeedUpAllCropFarm() {
  const Handle<World> world = World::Current();
  const std::vector<std::string> sids =
      world ? world->GetAllBuildingSidByBuildingCiD(kCropPlotCid) : std::vector<std::string>();
  if (sids.empty()) {
    _workFlowStatus = WorkFlowStatus::Success;
    return;
  }
  if (GuideDataManager::Instance().CheckLocalTaskInfo()) {
    const auto done = [this] { _workFlowStatus = WorkFlowStatus::Success; };
    NetManager::Post(protos::PlantSpeedUpWithGuide_C(), {this, done}, {this, done});
    return;
  }
  GuideDataManager& local = GuideDataManager::Instance();
  if (local.IsExitFarming()) {
    local.UpdateFarmState(sids);
    Game::Event().Dispatch(protos::PlantSpeedUpWithGuide_C::kId);
  }
  _workFlowStatus = WorkFlowStatus::Success;
}

void WorkNode_Action_OpenGround::OnReset() {
  WorkNode_Action_FunctionBase2::OnReset();
  _workFlowStatus = WorkFlowStatus::Running;
  // An unreadable region throws here, before the lock controller is asked for anything.
  const int region = RegionOf(*TableData(), "Guide param error. id:{0}");
  WorldLockController::Instance().TryRefreshGuideLockGround(
      region, {this, [this] { _workFlowStatus = WorkFlowStatus::Success; }});
}

}  // namespace thornvale
