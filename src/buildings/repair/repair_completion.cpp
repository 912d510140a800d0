// Completing a repair: the ruin gives way to the building it stands for.

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_manager.h"
#include "buildings/building_model.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "buildings/repair/repair_building_data_module.h"
#include "buildings/repair/repair_steps.h"
#include "buildings/repair/repari_building_net_helper.h"
#include "buildings/skins/views/building_book_view.h"
#include "core/game.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/base/parse.h"
#include "farm/warehouse/warehouse_room.h"
#include "guide/flowchart_helper.h"
#include "guide/guide_data_manager.h"
#include "instances/instance_data_module.h"
#include "launch/request_data.h"
#include "net/net_manager.h"
#include "protos/building.h"
#include "protos/map_records.h"
#include "services/guide/guide_service.h"
#include "social/prosperity/prosperity_sys.h"
#include "tables/BuildingGift.h"
#include "tables/Ground.h"
#include "ui/common/drops/drop_helper.h"
#include "util/string_extension.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/regions/building_un_lock.h"
#include "world/regions/farm_net_helper.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kCottageCid = 800101;
constexpr int kWarehouseBoards = 3;
constexpr int kCottageBoards = 2;
constexpr float kYJumpDelay = 0.1f;
constexpr float kCameraSeconds = 0.5f;
constexpr char kStoryPath[] = "Prefab/StoryDialog/";

// Local mode completes a repair on the client, through GuideDataManager, and posts no
// BuildingRepair_C.
bool InLocalMode() { return !GuideDataManager::Instance().CheckLocalTaskInfo(); }

// What one completion keeps from its start to its rebuild.
struct Completion : RefCounted {
  Ref<BuildingModel> model;
  // Not null once Prepare has returned a Completion, so the later steps use it without a test.
  Ref<BuildingLock_tile> buildingLockData;
  bool isShowUnlockEffect = false;
  Rect repairRect;
  Rect repairDelRect;
  World::Cells delchainposlist;
  std::string spawnBuildingAnimation;
  // Looked up once at the start; it may be empty, and OnReply then rebuilds without the animation.
  Handle<BuildingEvent> buildingevent;
  // Run from WelcomeBuilding, so it waits for the story and the rebuild.
  Callback<> cb;
  Callback<void(int)> error;
  // Set for RepariBuildingMergeNetHelper: adds assets to the request, blocks taps while it waits,
  // and opens the book at the end.
  bool merge = false;
};

Rect CellRect(Vec3i cell) { return {static_cast<float>(cell.x), static_cast<float>(cell.y), 1, 1}; }

// False when the merge requests must not go on: the camera's cell holds no real building.
bool FindCameraCell(Completion& done) {
  const std::string& text = done.buildingLockData->CameraToDelBuilding;
  if (text.empty()) return true;
  // The text holds a cell as x_y: "12_34" gives cell (12, 34, 0). Another number of parts, or a
  // part that is no number, gives no record, which stops a merge but lets a plain repair go on.
  const auto parts = Split(text, '_');
  const auto x = parts.size() == 2 ? TryParseInt(parts[0]) : std::nullopt;
  const auto y = parts.size() == 2 ? TryParseInt(parts[1]) : std::nullopt;
  const auto record = x && y ? BuildingDataModule()->GetBuilding(Vec3i(*x, *y, 0)) : nullptr;
  if (!record || (done.merge && BuildingDataModule()->IsSimulationBuilding(record->sid))) {
    return !done.merge;
  }
  done.repairDelRect = CellRect(Vec3i(*x, *y, 0));
  return true;
}

// Collects what the later steps need, and returns null when a merge has to stop. The repair record
// is dropped first, before the checks, and this is what takes the sid out of the list that
// CompleteFinished walks. A cid with no row gives null for a merge but throws
// std::invalid_argument for a plain repair.
Ref<Completion> Prepare(Ref<BuildingModel> model, Callback<> cb, Callback<void(int)> error,
                        bool merge) {
  Injected<IRepairBuildingDataModule>()->RemoveBuildingData(model->sid);
  auto done = MakeRef<Completion>();
  done->model = model;
  done->cb = std::move(cb);
  done->error = std::move(error);
  done->merge = merge;
  done->buildingLockData = BuildingLockCfg::Instance().GetById(model->cid);
  if (!done->buildingLockData) {
    if (merge) return nullptr;
    throw std::invalid_argument("no repair row for " + std::to_string(model->cid));
  }
  done->isShowUnlockEffect = done->buildingLockData->isShowUnlockEffect != 0;
  if (!FindCameraCell(*done)) return nullptr;
  const std::string& chain = done->buildingLockData->RepairDelBuilding;
  if (!chain.empty()) done->delchainposlist = WorldUtil::Str2CellposList(chain);
  done->repairRect = CellRect(model->cellPos);
  done->spawnBuildingAnimation = done->buildingLockData->SpawnBuildingAnimation;
  done->buildingevent = BuildingManager::GetBuildingEventBySid(model->sid);
  return done;
}

// Without a story the callback runs at once, before this returns; otherwise it runs when the
// flowchart calls back, after the flowchart has been deleted.
void AfterStory(const Completion& done, Callback<> then) {
  if (done.spawnBuildingAnimation.empty()) return then();
  const std::string path = kStoryPath + done.spawnBuildingAnimation;
  FlowchartHelper::Spawn(path, {kNoOwner, [path, then] {
                                  FlowchartHelper::Delete(path);
                                  then();
                                }});
}

// The cells come from the row's RepairDelBuilding, not from the reply, whose list just tells
// DeleteChain whether there is something to remove.
void RedrawChain(const Ref<Completion>& done) {
  World::Current()->ClearAndUpdateBuilding(done->delchainposlist, false);
  Game::Event().Dispatch(LocalMessageType::CC_RepaireFinishedBuilding);
}

// There are three ways out. A reply with deleted buildings redraws the chain, by way of a camera
// move if the row names a camera cell. An empty list announces the finished repair with the ruin's
// cid for a merge or in local mode. For a plain repair outside local mode, an empty list does
// nothing.
void DeleteChain(const Ref<Completion>& done, const protos::BuildingRepair_S& reply) {
  if (!reply.chainDelSidList.empty()) {
    if (done->buildingLockData->CameraToDelBuilding.empty()) return RedrawChain(done);
    const Vec3i cell(static_cast<int>(done->repairDelRect.x),
                     static_cast<int>(done->repairDelRect.y), 0);
    CameraController::Instance()->SmoothMove(cell, kCameraSeconds,
                                             {kNoOwner, [done] { RedrawChain(done); }});
    return;
  }
  if (done->merge || InLocalMode()) {
    Game::Event().Dispatch(LocalMessageType::CC_RepaireFinishedBuilding, done->model->cid);
  }
}

void PutInPlace(const Ref<Completion>& done) {
  World::Current()->ClearAndUpdateBuilding(done->repairRect, true);
  if (done->isShowUnlockEffect) {
    Game::Event().Dispatch(LocalMessageType::OnUnLockBuildingEffectShow, done->repairRect);
  }
  if (!done->merge) return;
  // Copied out as a plain number, so the timer's callback does not keep the whole Completion
  // alive.
  const int repaired = done->buildingLockData->repairBuild;
  Timer::OpenOneTimerWithSecond(
      kYJumpDelay, {kNoOwner, [repaired] {
                      Game::Event().Dispatch(LocalMessageType::UnlockBuildingPlayYAni, repaired);
                    }});
}

void AnnounceAndReward(const Completion& done) {
  Game::Event().Dispatch(LocalMessageType::CC_IS_REPARIING_BUIDING,
                         ReairingCls{done.model->sid, false});
  if (!done.buildingLockData->reward.empty()) {
    DropHelper::Drop(DropSetting(CovertToMultAssets(done.buildingLockData->reward), true)
                         .From(Vec2(0), PosType::Screen),
                     {});
  }
}

// Runs only for a building that BuildingDataModule already holds, since both callers test for it.
// askForGifts is true after a server reply and false in local mode.
void WelcomeBuilding(const Completion& done, const BuildingData& building, bool askForGifts) {
  ProsperitySys::HandleOnBuildUnlock(building.cid);
  const int island = Injected<IInstanceDataModule>()->InstanceId();
  // A building with gift data of its own asks for an update by its sid; without such data, a
  // building in the gift table leads to a request by island instead.
  if (BuildingDataModule()->GetGiftBuildDataBySid(building.sid)) {
    protos::RepairUpdateGiftBuilding_C request;
    request.instanceId = island;
    request.sid = building.sid;
    NetManager::Post(request);
  } else if (askForGifts && BuildingGift_MainCity::Get(building.cid)) {
    RequestData::RequestGiftBuildingInfo(island);
  }
  if (building.cid == kPaidWarehouseCid || building.cid == kPaidWarehouseBaseCid)
    AnnounceWarehouseRoom();
  const auto tile = Ground_tile::Get(building.cid);
  if (tile && tile->Satisfaction > 0) {
    DropHelper::Drop(
        DropSetting(CurrencyType::Satisfaction, tile->Satisfaction)
            .From(Vec2(WorldUtil::CellPos2WorldPos(done.model->cellPos)), PosType::World),
        {});
  }
  if (done.cb) done.cb();
  if (done.merge) BuildingBookView::OpenBook(done.model->cid);
}

void RebuildFromReply(const Ref<Completion>& done, const Ref<protos::BuildingRepair_S>& reply) {
  PutInPlace(done);
  DeleteChain(done, *reply);
  AnnounceAndReward(*done);
  // The building is looked up by the sid in the reply; without a record there, the welcome is
  // skipped along with the success callback.
  const auto building = BuildingDataModule()->GetBuilding(reply->sid);
  if (building) WelcomeBuilding(*done, *building, true);
}

void RebuildLocally(const Ref<Completion>& done) {
  PutInPlace(done);
  // There is no reply here and so no chain list; the cid is announced directly, without
  // DeleteChain.
  Game::Event().Dispatch(LocalMessageType::CC_RepaireFinishedBuilding, done->model->cid);
  AnnounceAndReward(*done);
  const auto building = BuildingDataModule()->GetBuilding(done->model->sid);
  if (building) WelcomeBuilding(*done, *building, false);
}

void OnReply(const Ref<Completion>& done, const Ref<protos::BuildingRepair_S>& reply) {
  if (done->merge) {
    // The taps blocked by Send are given back before anything is played.
    RepairSteps::EnableTaps(done->model->sid, true);
    RepariBuildingMergeNetHelper::_isReqRepair = false;
  }
  if (done->buildingLockData->Guide > 0) Game::Guide()->StartGuide(done->buildingLockData->Guide);
  RedManager::Instance().Refresh(RedConst::farm_baseBuilding, done->model->sid);
  // Goes one of two ways: it is handed to the animation when there is a ruin, and otherwise it is
  // called directly below.
  const auto rebuild = [done, reply] {
    AfterStory(*done, {kNoOwner, [done, reply] { RebuildFromReply(done, reply); }});
  };
  const float length =
      done->buildingevent ? done->buildingevent->RepairOverAnimal({kNoOwner, rebuild}) : 0;
  if (!done->buildingevent) rebuild();
  const std::vector<int> regions = reply->regionIds;
  // The region ruins go after the animation's length, 0 without a ruin, and do not wait for a
  // story that AfterStory may still be playing.
  DelayedCall(length, {kNoOwner, [regions] {
                         for (const int region : regions) FarmNetHelper::RemoveRuinsTile(region);
                       }});
}

// Does the server's part on the client: the new building takes over the ruin's sid, cell and
// level, but its cid comes from the row's repairBuild. The record is looked up after
// UpdateBuildingByRepair, and the new cid serves when there is none.
void CompleteLocally(const Ref<Completion>& done) {
  auto building = MakeRef<protos::Building>();
  building->cid = done->buildingLockData->repairBuild;
  building->sid = done->model->sid;
  building->idle = 0;
  building->x = done->model->cellPos.x;
  building->y = done->model->cellPos.y;
  building->level = done->model->level;
  GuideDataManager& guide = GuideDataManager::Instance();
  guide.UpdateBuildingByRepair({building});
  const auto record = BuildingDataModule()->GetBuilding(done->model->sid);
  guide.SetFactoryInfo(done->model->sid, record ? record->cid : building->cid);
  guide.checkMainTaskStatus(done->model->cid, 0);
  const int repaired = done->buildingLockData->repairBuild;
  // The free warehouse gets 3 boards and cid 800101 gets 2; other buildings get 0 and create no
  // order or market data.
  const int boards = repaired == kFreeWarehouseCid ? kWarehouseBoards
                     : repaired == kCottageCid     ? kCottageBoards
                                                   : 0;
  if (boards != 0) {
    guide.CreateOrderData(boards);
    guide.CreateBeachMarketData(boards);
  }
  if (done->merge) RepariBuildingMergeNetHelper::_isReqRepair = false;
  if (done->buildingLockData->Guide > 0) Game::Guide()->StartGuide(done->buildingLockData->Guide);
  AfterStory(*done, {kNoOwner, [done] { RebuildLocally(done); }});
}

// In local mode the flag, both asset lists and the error callback play no part. Otherwise a merge
// blocks taps on the ruin before the post, and both ways back lift the block: OnReply and the
// failure callback.
void Send(const Ref<Completion>& done, int flag, const RepairAssets& payassets,
          const RepairAssets& getassets) {
  if (InLocalMode()) return CompleteLocally(done);
  protos::BuildingRepair_C request;
  request.sid = done->model->sid;
  request.cid = done->model->cid;
  request.flag = flag;
  RepairSteps::AddUnlockFields(request, done->buildingevent);
  if (done->merge) {
    RepairSteps::Append(request.payAssets, payassets);
    RepairSteps::Append(request.getAssets, getassets);
    RepairSteps::EnableTaps(done->model->sid, false);
  }
  NetManager::Post(
      request,
      {kNoOwner, [done](const Ref<protos::BuildingRepair_S>& reply) { OnReply(done, reply); }},
      {kNoOwner, [done](int state) {
         if (done->merge) RepairSteps::EnableTaps(done->model->sid, true);
         if (done->error) done->error(state);
       }});
}

}  // namespace

void RepariBuildingNetHelper::ComplateRepair(Ref<BuildingModel> model, Callback<> success,
                                             Callback<void(int)> error) {
  const auto done = Prepare(std::move(model), std::move(success), std::move(error), false);
  if (done) Send(done, RepariBuildingMergeNetHelper::kComplete, {}, {});
}

void RepariBuildingMergeNetHelper::ComplateRepair(Ref<BuildingModel> model, Callback<> success,
                                                  Callback<void(int)> error, RepairAssets payassets,
                                                  RepairAssets getassets, int flag) {
  // When Prepare gives null, nothing is sent and neither callback runs.
  const auto done = Prepare(std::move(model), std::move(success), std::move(error), true);
  if (done) Send(done, flag, payassets, getassets);
}

}  // namespace thornvale
