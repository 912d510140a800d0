/*
 * Carries a paid or free clearing from the request to the redrawn island, and also swaps or
 * removes buildings that the server replaces. OnPostUnlock either posts the request, with
 * PostSuccessHandler taking the answer, or settles the clearing locally with a reply built on the
 * spot. PostUnlockSuccess then shows the box rewards and leads through Finish, which plays the
 * animation, to Complete, which drops rewards and redraws the ground. The flag _isSendRequest
 * spans the wait for the server and makes Tap refuse the building meanwhile. Dispose returns the
 * shared state to its starting values.
 */
#include <algorithm>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_manager.h"
#include "buildings/building_model.h"
#include "buildings/skins/views/building_book_view.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "guide/guide_data_manager.h"
#include "instances/instance_data_module.h"
#include "launch/request_data.h"
#include "net/net_manager.h"
#include "player/row_costs.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "player/user_multiple_data_module.h"
#include "player/utility.h"
#include "protos/building.h"
#include "services/entities/entity_service.h"
#include "services/guide/guide_service.h"
#include "tables/BuildingGift.h"
#include "tables/BuildingLock.h"
#include "tables/Ground.h"
#include "tables/Guide2.h"
#include "tables/Item.h"
#include "tasks/main_task_module.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/drop_setting.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "util/world_util.h"
#include "world/camera_controller.h"
#include "world/regions/building_un_lock.h"
#include "world/regions/farm_net_helper.h"
#include "world/regions/resend_unlock_manager.h"
#include "world/world.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

using Type = BuildingLockType;

constexpr float kCameraSeconds = 0.5f;
constexpr int kBoxWithoutDrop = 52113001;

int CurrentIsland() { return Injected<IInstanceDataModule>()->InstanceId(); }

// Times the player's collection multiple, for a paid clearing that gives a reward.
int MultipleOf(const BuildingLock_tile& row) {
  // Falls back to 1 at each failed test, so the request carries a usable factor even for free
  // clearings.
  if (row.type != static_cast<int>(Type::Currency) || !HasExpend(row)) return 1;
  // The first asset of the cost alone decides whether a multiple applies; further costs are not
  // looked at.
  const AssetsEntry first = ExpendInfo(row.expend).GetAssetFirst(false);
  const Injected<UserMultipleDataModuleImpl> multiples;
  if (first == AssetsEntry{} || row.reward.empty() || !multiples->IsCanMultiple(first)) return 1;
  return multiples->GetCurMultiple();
}

// Entries are split by '|' and their fields by '_': "1_20_5|2_30" gives one asset with type 1, cid
// 20 and number 5, and the second entry is skipped for having just two fields. An empty reward
// gives an empty list.
std::vector<Ref<protos::Assets>> RewardOf(const BuildingLock_tile& row) {
  std::vector<Ref<protos::Assets>> assets;
  for (const std::string& part : Split(row.reward, '|')) {
    const std::vector<std::string> fields = Split(part, '_');
    if (fields.size() < 3) continue;
    const auto asset = MakeRef<protos::Assets>();
    asset->AssetsType = ParseInt(fields[0]);
    asset->AssetsCid = ParseInt(fields[1]);
    asset->AssetsNum = ParseInt(fields[2]);
    assets.push_back(asset);
  }
  return assets;
}

// A running guide that belongs to this island, or to any.
bool IsGuideOfThisIsland() {
  const Ref<IGuideService> guide = Game::Guide();
  if (!guide->HasGoingGuide()) return false;
  const Ref<const Guide2_GuideData> step = guide->GetCurRunningGuideData();
  // A TriggerScene of 0 ties the step to no island.
  return step && (step->TriggerScene == 0 || step->TriggerScene == CurrentIsland());
}

Vec2 PlaceOf(const Handle<BuildingEvent>& building) {
  const Vec3 position = building->GetNode()->Position();
  return {position.x, position.y};
}

}  // namespace

std::vector<int> BuildingUnLock::GetUnlockRegion() const {
  const std::vector<Vec3i> cells = Footprint();
  const Handle<BuildingEvent> building = Building();
  const Ref<BuildingLock_tile> row = BuildingLockCfg::Instance().GetById(building->model->cid);
  const WorldLockController& locks = WorldLockController::Instance();
  // A building that turns into another one with a lock row of its own opens no region, unless
  // isGetUnlockCloud accepts that successor for these cells. An empty result also means that
  // OnPostUnlock keeps no record for sending again.
  if (row && row->repairBuild > 0 && BuildingLockCfg::Instance().GetById(row->repairBuild) &&
      !locks.isGetUnlockCloud(row->repairBuild, cells))
    return {};
  return locks.GetUnlockRegionIds(cells);
}

// The flag goes up before anything else, so a further tap is refused by Tap while the clearing is
// under way. Success and failure each take it down again.
void BuildingUnLock::OnPostUnlock(ReplyCallback callBack, Callback<> errorCallBack) {
  _isSendRequest = true;
  const Handle<BuildingEvent> building = Building();
  if (!building || !building->model) return Log::Error("_buildingEvent is null");
  const Ref<BuildingLock_tile> row = BuildingLockCfg::Instance().GetById(building->model->cid);
  if (!row) return Log::Error("buildinglockdata is null");
  // On this branch nothing is posted: the costs, the reward and the reply come from local guide
  // data, and callBack runs before the call returns.
  if (!GuideDataManager::Instance().CheckLocalTaskInfo()) return UnlockLocally(row, callBack);

  // Taps on the building stay off until one of the two reply handlers turns them on again.
  building->SetBuildingTapEnable(false, true);
  const auto request = MakeRef<protos::BuildingUnLock_C>();
  request->sid = building->model->sid;
  request->cid = building->model->cid;
  request->regionIds = GetUnlockRegion();
  request->taskIds = Injected<IMainTaskModule>()->GetWipMainTaskIds();
  request->x = building->model->cellPos.x;
  request->y = building->model->cellPos.y;
  request->multiple = MultipleOf(*row);
  // Holds the same request object and both callbacks, so a repeated send is identical to the
  // first.
  const auto record = MakeRef<BuildUnlockReSendData>();
  record->buildingUnLock_C = request;
  record->callBack = callBack;
  record->errorCallBack = errorCallBack;
  record->UpdateLastSendTime();
  // Registered before the post and under the building's sid, and just for clearings that open
  // regions.
  if (!request->regionIds.empty())
    Injected<IResendUnlockManager>()->AddBuildingUnlockRepeatRequest(request->sid, record);
  NetManager::Post(request,
                   {this, [this, row, callBack](
                              const Reply& reply) { PostSuccessHandler(reply, row, callBack); }},
                   {this, [this, errorCallBack] {
                      // The building may have left the island during the wait, so it is looked up
                      // again; the flag and the caller's error callback are handled either way.
                      if (const Handle<BuildingEvent> lost = Building())
                        lost->SetBuildingTapEnable(true, true);
                      _isSendRequest = false;
                      if (errorCallBack) errorCallBack();
                    }});
}

// Does on local guide data what PostSuccessHandler does with a server answer: it spends the cost,
// removes the building, gives the reward, sets the same flags and then hands a reply to the
// callback.
void BuildingUnLock::UnlockLocally(const Ref<BuildingLock_tile>& row,
                                   const ReplyCallback& callBack) {
  GuideDataManager& guide = GuideDataManager::Instance();
  const Handle<BuildingEvent> building = Building();
  // Read before checkMainTaskStatus runs, so it describes the tasks as they stood before this
  // clearing was counted. When it is true, the row's reward is not added to the items below.
  const bool rewardedByTask = guide.CanGetReward();
  guide.checkMainTaskStatus(row->ID, 0);
  if (HasExpend(*row)) guide.UpdateCurrencyDataByExpendInfo(GetExpendInfo(*row));
  guide.RemoveBuildings({building->model->sid});
  if (row->Guide > 0) Game::Guide()->StartGuide(row->Guide);
  _isSendRequest = false;
  isPostUnlockSuccess = true;
  _buildingUnLockS = MakeRef<protos::BuildingUnLock_S>();
  if (!rewardedByTask) guide.UpdateItemData(row->reward, true, false);
  // Set even when the items were not added above, so the reply still lists the row's assets.
  _buildingUnLockS->dropFlyAssets = RewardOf(*row);
  EventSystem::Instance().Dispatch(LocalMessageType::BuildingUnLock);
  // The clearing that the callback completes takes the building off the island.
  const Vec3i cell = building->model->cellPos;
  if (callBack) callBack(_buildingUnLockS);
  if (row->isShowUnlockEffect == 1)
    EventSystem::Instance().Dispatch(LocalMessageType::OnUnLockBuildingEffectShow,
                                     Rect{float(cell.x), float(cell.y), 1, 1});
  EventSystem::Instance().Dispatch(LocalMessageType::CheckRebate);
}

// The reply, the flags and the regions are settled before callBack, because the callback may
// finish the clearing and take the building away. The message about the synced regions goes last.
void BuildingUnLock::PostSuccessHandler(const Reply& reply, const Ref<BuildingLock_tile>& row,
                                        const ReplyCallback& callBack) {
  const std::vector<Vec3i> chained = row->RepairDelBuilding.empty()
                                         ? std::vector<Vec3i>()
                                         : WorldUtil::Str2CellposList(row->RepairDelBuilding);
  const Handle<BuildingEvent> building = Building();
  if (!building) return;
  building->SetBuildingTapEnable(true, true);
  if (row->Guide > 0) Game::Guide()->StartGuide(row->Guide);
  _buildingUnLockS = reply;
  _isSendRequest = false;
  isPostUnlockSuccess = true;
  // The chained cells come from the table, but they are redrawn only if the server reports that it
  // deleted something along with this building.
  if (!reply->chainDelSidList.empty()) RedrawChain(chained, row->CameraToDelBuilding);
  EventSystem::Instance().Dispatch(LocalMessageType::BuildingUnLock);
  // Copied now, since the building need not outlive the steps that follow.
  const Vec3i cell = building->model->cellPos;
  if (row->isShowUnlockEffect == 1)
    EventSystem::Instance().Dispatch(LocalMessageType::OnUnLockBuildingEffectShow,
                                     Rect{float(cell.x), float(cell.y), 1, 1});
  EventSystem::Instance().Dispatch(LocalMessageType::TASK_UPDATE_READY_STATE);
  OpenRegions(reply->regionIds);
  if (callBack) callBack(reply);
  if (!reply->regionIds.empty()) CancleResendTimer(reply->regionIds);
}

// Stops no timer by itself: it announces the opened regions and leaves the reaction to the
// listeners of that message.
void BuildingUnLock::CancleResendTimer(const std::vector<int>& regionIds) {
  EventSystem::Instance().Dispatch(LocalMessageType::SYNC_UNLOCK_REGIONS, UnlockRegion{regionIds});
}

// The cells are taken by value and copied into the lambda, because the redraw may run after this
// call has returned, once the camera arrives. With no camera target, an empty target list or no
// camera, it runs at once.
void BuildingUnLock::RedrawChain(std::vector<Vec3i> cells, const std::string& cameraTo) {
  const auto redraw = [cells] {
    // The world is looked up when the redraw runs, as the player may have left it during the
    // camera move.
    if (const Handle<World> world = World::Current()) world->ClearAndUpdateBuilding(cells, false);
    EventSystem::Instance().Dispatch(LocalMessageType::CC_RepaireFinishedBuilding);
  };
  if (cameraTo.empty()) return redraw();
  const std::vector<Vec3i> target = WorldUtil::Str2CellposList(cameraTo);
  const Handle<CameraController> camera = CameraController::Instance();
  if (target.empty() || !camera) return redraw();
  // The first cell of the list is the target. The redraw touches nothing of this object, so it is
  // given no owner.
  camera->SmoothMove(target.front(), kCameraSeconds, {kNoOwner, redraw});
}

// Regions whose cells still hold nothing that can stand there now are asked for once more.
void BuildingUnLock::OpenRegions(const std::vector<int>& regionIds) {
  for (const int regionId : regionIds) {
    FarmNetHelper::RemoveRuinsTile(regionId);
    if (!FarmNetHelper::TestRemoveRuinsTile(regionId))
      mNeedResendUnlockRegionDict[CurrentIsland()] = regionId;
    // Has to stay inside the loop. The map holds one region per island, so if regions 7 and 9 both
    // fail the test, 7 is sent and cleared before 9 takes the same key; sending after the loop
    // would lose 7.
    if (!mNeedResendUnlockRegionDict.empty()) SendUnlockRegionReq();
  }
}

void BuildingUnLock::SendUnlockRegionReq() {
  for (const auto& [island, regionId] : mNeedResendUnlockRegionDict)
    FarmNetHelper::RemoveRuinsTile(regionId, {}, nullptr, true);
  // Emptied after the loop, not during it, because erasing entries would break the running
  // iteration.
  mNeedResendUnlockRegionDict.clear();
}

// The box rewards are handled first, whichever way the clearing then finishes.
void BuildingUnLock::PostUnlockSuccess(const Reply& reply) {
  OnBuildingUnlock(reply);
  const bool atHome = Utility::IsSelfCityScene();
  // A running guide finishes the clearing at once, since its next step may be waiting for it.
  // Without a guide, the player's own city finishes at once unless its map is still loading; on
  // other islands the finish goes through the sequence.
  const bool later =
      !Game::Guide()->HasGoingGuide() && (!atHome || Injected<IInstanceDataModule>()->IsLoadingMap);
  if (!later) return Finish(reply);
  const auto group =
      atHome ? SequenceLineChunkGroupType::Other : SequenceLineChunkGroupType::FarmState;
  Game::Sequence()->Insert(
      RunSyncFuncChunkSetting(group, {this, [this, reply] { Finish(reply); }}));
}

void BuildingUnLock::OnBuildingUnlock(const Reply& reply) {
  const Handle<BuildingEvent> building = Building();
  const Ref<BuildingLock_tile> row =
      building ? BuildingLockCfg::Instance().GetById(building->model->cid) : nullptr;
  // A row of another type ends here, but a missing building or row goes on, so the player still
  // sees what the box held.
  if (row && row->type != static_cast<int>(Type::NoExpend)) return;
  if (!reply || reply->blindBoxAssets.empty()) return;
  // This one box skips the flying drop; its rewards still appear in the popup below.
  if (building && building->model->cid != kBoxWithoutDrop)
    DropHelper::Drop(DropSetting(reply->blindBoxAssets).From(PlaceOf(building), PosType::World));
  std::vector<RewardTemplate> rewards;
  for (const auto& asset : reply->blindBoxAssets) rewards.emplace_back(*asset);
  ShowUIFormChunkSetting popup(SequenceLineChunkGroupType::Other, "RewardView1",
                               RewardModule(rewards, {}, true));
  popup.Tagged("open reward").Forced();
  Game::Sequence()->Insert(popup);
}

// Takes the tag away before the animation plays. Complete runs as its callback, so rewards and
// redraw wait for the end of the animation.
void BuildingUnLock::Finish(const Reply& reply) {
  RemoveTag();
  const Handle<BuildingEvent> building = Building();
  if (!building) return;
  building->RepairOverAnimal({this, [this, reply] { Complete(reply); }});
}

// Rewards are dropped while the building still stands, because their start point is read from its
// node. The ground is redrawn after that, and the unlock message goes out once the island shows
// the new state.
void BuildingUnLock::Complete(const Reply& reply) {
  const Handle<BuildingEvent> building = Building();
  if (!building) return;
  const Ref<BuildingModel> model = building->model;
  const Ref<BuildingLock_tile> row = BuildingLockCfg::Instance().GetById(model->cid);
  // Needs both a guide that was running when Init last ran and one that belongs to this island
  // now.
  if (_isInGuideCollecting && IsGuideOfThisIsland())
    EventSystem::Instance().Dispatch(LocalMessageType::CC_GUIDE_CLICK_BUILDING_TAG);
  DropRewards(reply, PlaceOf(building));
  ReportCollect("完成", true);
  DropKept(reply, PlaceOf(building));
  DropDuplicateScore(reply);
  RemoveTag();
  // Cell and cid are copied because the redraw below can remove the building they belong to.
  const Vec3i cell = model->cellPos;
  const int cid = model->cid;
  // Without collectData the obstacle is used up and its whole area is redrawn: at cell (10, 4)
  // with an extent of 2 by 3 the rectangle is {10, 4, 2, 3}. A missing Ground row falls back to a
  // single cell.
  if (!row || row->collectData.empty()) {
    const Ref<Ground_tile> ground = Ground_tile::Get(cid);
    const Vec2i extent = ground ? WorldUtil::Extent(*ground, model->isTurn) : Vec2i(1);
    if (const Handle<World> world = World::Current())
      world->ClearAndUpdateBuilding(
          Rect{float(cell.x), float(cell.y), float(extent.x), float(extent.y)}, false);
  } else {
    // A building that can be collected again stays in place, and its model is updated with the
    // same sid, cell and turn.
    model->Update(model->sid, cell, model->isTurn);
  }
  // When the successor is a gift building, its gift data is asked for afresh, so that it is known
  // for the new building.
  if (row && row->repairBuild > 0 && BuildingGift_MainCity::Get(row->repairBuild))
    RequestData::RequestGiftBuildingInfo(CurrentIsland());
  EventSystem::Instance().Dispatch(LocalMessageType::CC_Unlock_Building, cid);
  BuildingBookView::OpenBook(cid);
}

// The reward drops at the tap, before the server has answered, and the replacement is drawn when
// the reply comes.
void BuildingUnLock::ClickReplaceBuildingEvent() {
  const Handle<BuildingEvent> building = Building();
  const Ref<BuildingModel> model = building->model;
  DropHelper::Drop(
      DropSetting(RewardOf(*buildingLockCfgData)).From(PlaceOf(building), PosType::World));
  protos::ReplaceOrnamentBuilding_C request;
  // A turned building at (12, 7) that becomes 301 sends "12_7_301_1".
  request.strStream = Format("{0}_{1}_{2}_{3}", model->cellPos.x, model->cellPos.y,
                             buildingLockCfgData->repairBuild, model->isTurn ? "1" : "0");
  request.id = GetNode()->name;
  // A second tap before the answer would drop the honey again and be refused by the server: the
  // building takes no tap while its replacement is asked for.
  _isSendRequest = true;
  // Lets the reply check whether this component still exists. The replacement is drawn even if it
  // does not, since ReplaceBuildings needs the world alone.
  const Handle<BuildingUnLock> self(this);
  NetManager::Post(request,
                   {kNoOwner,
                    [self](const Ref<protos::ReplaceOrnamentBuilding_S>& reply) {
                      if (self) self->_isSendRequest = false;
                      ReplaceBuildings(reply, std::nullopt);
                      // The repair message and the gift data request follow half a second after
                      // the new building is placed.
                      DelayedCall(kCameraSeconds,
                                  {kNoOwner, [] {
                                     EventSystem::Instance().Dispatch(
                                         LocalMessageType::CC_RepaireFinishedBuilding);
                                     RequestData::RequestGiftBuildingInfo(CurrentIsland());
                                   }});
                    }},
                   {this, [this] { _isSendRequest = false; }});
}

// The reply needs nothing but the cell, so the removal is drawn even when the building's node is
// gone by then. A successor and turn of 0 are sent, as in "12_7_0_0", and the id is filled in only
// if a building was given.
void BuildingUnLock::LimitedTimeRemoveBuildingEvent(Vec3i cell, Handle<BuildingEvent> building,
                                                    const Ref<BuildingLock_tile>&) {
  protos::ReplaceOrnamentBuilding_C request;
  request.strStream = Format("{0}_{1}_0_0", cell.x, cell.y);
  if (building) request.id = building->GetNode()->name;
  NetManager::Post(request, {kNoOwner, [cell](const Ref<protos::ReplaceOrnamentBuilding_S>& reply) {
                               ReplaceBuildings(reply, cell);
                             }});
}

// Serves both requests above. A given oldCell marks a removal, whose cell is cleared even if the
// reply lists no building; std::nullopt marks a replacement, which also updates the cached data.
void BuildingUnLock::ReplaceBuildings(const Ref<protos::ReplaceOrnamentBuilding_S>& reply,
                                      std::optional<Vec3i> oldCell) {
  const Handle<World> world = World::Current();
  if (!world) return;
  // The server changed these buildings: they are drawn again, not stored by the player, so an open
  // editor records nothing of them.
  if (oldCell) world->OnRecoveryBuilding(*oldCell, true);
  for (const auto& info : reply->buildingInfos) {
    const Vec3i cell{info->x, info->y, 0};
    // The old tile has to go before the new one is set on the same cell.
    world->OnRecoveryBuilding(cell, true);
    if (const auto record = BuildingDataModule()->GetBuilding(info->sid)) record->FollowTheServer();
    const Ref<Ground_tile> ground = Ground_tile::Get(info->cid);
    // A cid without a Ground row cannot be placed: its cell stays cleared and the next entry is
    // handled.
    if (!ground) continue;
    world->SetBuildingTile(info->sid, ground, cell, info->isTurn > 0);
    if (!oldCell) world->UpdateCacheData(info->sid, ground, cell, info->isTurn > 0);
  }
}

void BuildingUnLock::OnEnable() {
  BindEvent(LocalMessageType::CC_IS_REPARIING_BUIDING, {this, &BuildingUnLock::OnRepairElsewhere});
}

void BuildingUnLock::OnDisable() { UnBindEvent(LocalMessageType::CC_IS_REPARIING_BUIDING); }

// The message reaches every enabled lock, so each one compares the sid and takes over the flag for
// its own building alone. While the flag is set, Tap refuses the building. The type is tested
// before the data is read.
void BuildingUnLock::OnRepairElsewhere(const EventObject& event) {
  if (!event.m_eventData.Is<ReairingCls>()) return;
  const ReairingCls repairing = event.Data<ReairingCls>();
  const Handle<BuildingEvent> building = Building();
  if (building && building->model && repairing.sid == building->model->sid)
    _islockBuilding = repairing.flag;
}

// Hides the tags first, as their ids are reset at the end. The row must become null, because Init
// keeps a row it already has and would otherwise go on using the former building's data.
void BuildingUnLock::Dispose() {
  StopAnim();
  const Ref<IEntityService> entities = Injected<IEntityService>();
  for (const int tag : {_buildingUnlockEntityID, _bombTagEntityID}) {
    // An id of 0 means that no tag was shown.
    if (tag > 0 && entities->HasEntity(tag)) entities->HideEntity(tag);
  }
  buildingLockCfgData = nullptr;
  _buildingUnLockS = nullptr;
  _islockBuilding = _isSendRequest = isPostUnlockSuccess = isAnimationOver = _elfClears = false;
  _isGet = 0;
  _soundId.reset();
  _cacheLogic = nullptr;
  _buildingUnlockEntityID = _bombTagEntityID = 0;
}

}  // namespace thornvale
