/*
 * Runs a bomb's explosion as the meeting of a countdown and the server's reply. Bomb checks its
 * input and queues Explode, which starts the timer and posts the request. Whichever of the two
 * ends last leads to Finish, which clears the destroyed cells, sends the drops flying, removes the
 * bomb and announces the unlock. The flag isBomb holds the sequence until then, and a failed
 * request or Dispose releases it as well. BombNetHelper takes a shorter way without the countdown:
 * it removes the bomb at once and handles the reply when it comes.
 */
#include "world/objects/bomb_event.h"

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_model.h"
#include "buildings/tags/bomb_tags.h"
#include "buildings/tags/building_tag.h"
#include "buildings/warehouse_full_building_data_module.h"
#include "config/common_cfg.h"
#include "core/game.h"
#include "core/timer.h"
#include "engine/scene/node.h"
#include "net/net_manager.h"
#include "protos/building.h"
#include "services/entities/entity_service.h"
#include "services/entities/entity_service_extension.h"
#include "tables/BuildingBoom.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/drop_setting.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "util/world_util.h"
#include "world/objects/boom_utility.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr float kCountDownSeconds = 1.5f;
constexpr float kBlastSeconds = 3;
constexpr char kFullRange[] = "WareHouseFullRange";
constexpr char kPlaceholder[] = "BombEvent";
constexpr char kParticles[] = "Prefab/Effect/";

Vec3i CellOf(const protos::PVection3& cell) {
  return {static_cast<int>(cell.x), static_cast<int>(cell.y), 0};
}

Ref<protos::PVection3> Vection(Vec3i cell) {
  const auto vection = MakeRef<protos::PVection3>();
  vection->x = float(cell.x);
  vection->y = float(cell.y);
  return vection;
}

Vec2 WorldPointOf(Vec3i cell) {
  const Vec3 position = WorldUtil::CellPos2WorldPos(cell);
  return {position.x, position.y};
}

Ref<protos::TryBomb_C> RequestFor(const BuildingModel& bomb) {
  const auto request = MakeRef<protos::TryBomb_C>();
  request->bombSid = bomb.sid;
  request->tryBombBuildingSids = BoomUtility::GetAroundBuildings(bomb.cid, bomb.cellPos);
  // This range serves the full-warehouse cells and the empty cells; the buildings to hit are found
  // from the bomb's cid and cell instead.
  const int range = CommonCfg::Instance().GetInt(kFullRange);
  const Ref<IWareHouseFullBuildingDataModule> full =
      GameApp::Resolve<IWareHouseFullBuildingDataModule>();
  for (const Vec3i cell : BoomUtility::GetBlockAroundCellPos(range, bomb.cellPos)) {
    if (const auto holder = full ? full->Get(cell) : nullptr)
      request->aroundFullBuildingSids.push_back(holder->Sid);
  }
  if (const Handle<World> world = World::Current()) {
    for (const Vec3i cell : world->SearchEmptyGridsByRange(bomb.cellPos, range))
      request->emptyGrids.push_back(Vection(cell));
  }
  return request;
}

// What the blast destroyed goes, and what it yields flies.
void ClearAndDrop(const protos::TryBomb_S& reply) {
  std::vector<Vec3i> destroyed;
  for (const auto& hit : reply.beBombBuildings) destroyed.push_back({hit->x, hit->y, 0});
  const Handle<World> world = World::Current();
  // The cells are cleared before the drops start, so that an item dropped onto one of them is not
  // cleared away with the building.
  if (world) world->ClearAndUpdateBuilding(destroyed, false);
  for (const auto& drop : reply.bombDrop) {
    const Vec2 origin = WorldPointOf(CellOf(*drop->cellPos));
    DropHelper::Drop(DropSetting(drop->dropFlyAssets).From(origin, PosType::World));
    for (const auto& kept : drop->dropContainAssets) {
      const IdCount items{kept->asset->AssetsCid, kept->asset->AssetsNum};
      DropHelper::Drop(DropSetting(kept->isNewCreate, CellOf(*kept->cellPos), items)
                           .From(origin, PosType::World));
    }
  }
}

bool BombStandsOn(const World& world, Vec3i cell, const std::string& bombSid) {
  const Handle<BuildingEvent> standing = world.GetBuildingEvent(cell);
  return standing && standing->GetModel() && standing->GetModel()->sid == bombSid;
}

// A ruin that the bomb leaves stands on its cell in the island's records, and takes its place.
// What stands there instead of the bomb by the time of the reply is no part of the blast.
void RemoveBomb(Vec3i cell, int bombCid, const std::string& bombSid) {
  const Handle<World> world = World::Current();
  if (!world || !BombStandsOn(*world, cell, bombSid)) return;
  world->ClearRectBuilding(std::vector<Vec3i>{cell});
  for (const Ref<BuildingData>& left : BuildingDataModule()->GetBuildingInRect({cell})) {
    // The records may still list the bomb itself, which must not be drawn again.
    if (left->sid != bombSid) world->SetBuildingTile(left, false);
  }
  const Ref<BuildingBoom_Data> row = BuildingBoom_Data::Get(bombCid);
  if (row && !row->ParticlePath.empty())
    ShowParticleEntity(kParticles + row->ParticlePath, WorldUtil::CellPos2WorldPos(cell),
                       kBlastSeconds);
}

}  // namespace

void BombEvent::Bomb(Handle<BuildingEvent> building, Ref<BuildingModel> model) {
  if (!building) throw std::runtime_error("building is null.");
  if (!model) throw std::runtime_error("Model is null.");
  const Ref<BuildingBoom_Data> row = BuildingBoom_Data::Get(model->cid);
  if (!row) throw std::runtime_error("This building is not bomb.");
  buildingEvent = building;
  buildingModel = model;
  buildingBoomData = row;
  if (timer != 0 && Timer::IsTimerOpen(timer)) return;
  // Lowered before Explode is queued, since its wait would end at once on a true left from before.
  isBomb = false;
  Game::Sequence()->Insert(
      RunAsyncFuncChunkSetting(SequenceLineChunkGroupType::Other, {this, &BombEvent::Explode}));
}

Task<> BombEvent::Explode() {
  // Started before the request is posted, because OnReply tells an early reply from a late one by
  // this timer.
  timer = Timer::OpenOneTimerWithSecond(kCountDownSeconds, {this, &BombEvent::OnCountDownEnd});
  const auto tag = MakeRef<BombCountDownTagData>(buildingEvent->GetNode(), ViewLayer::Tags);
  tag->BuildingEvent = buildingEvent;
  tag->Timer = timer;
  tag->MaxTime = buildingBoomData->Time;
  bombCountDownTimeEntity =
      ShowEntity<BombCountDownTagLogic>(BombCountDownTagLogic::kTemplate, tag);
  // The model is read again, as the chunk may have waited in the sequence since Bomb was called.
  // The request and the later removal both use this sid and cell.
  buildingModel = buildingEvent->GetAndUpdateModel();
  NetManager::Post(RequestFor(*buildingModel), {this, &BombEvent::OnReply},
                   {this, [this] { isBomb = true; }});
  // Keeps the sequence chunk open until a reply is handled, the request fails or Dispose is
  // called.
  co_await WaitUntil({this, [this] { return isBomb; }});
}

void BombEvent::OnReply(const Ref<protos::TryBomb_S>& reply) {
  // With the countdown of 1.5 seconds, a reply after 0.4 seconds is cached and finished when the
  // timer ends. One after 2 seconds finds timer at 0 and is finished here.
  if (timer == 0 || !Timer::IsTimerOpen(timer)) {
    isBomb = true;
    return Finish(reply);
  }
  cacheResponse = reply;
}

// A reply that came during the countdown tells the island of the unlock now; one that comes
// later does so itself.
void BombEvent::OnCountDownEnd() {
  timer = 0;
  HideCountDown();
  if (!cacheResponse) return;
  isBomb = true;
  // The exchange empties the cache, so that a later countdown cannot finish this reply a second
  // time.
  Finish(std::exchange(cacheResponse, nullptr));
}

void BombEvent::Finish(const Ref<protos::TryBomb_S>& reply) {
  ClearAndDrop(*reply);
  // Dispose sets both to null. A reply handled after that still clears and drops, but skips
  // RemoveBomb.
  if (buildingEvent && buildingModel)
    RemoveBomb(buildingModel->cellPos, reply->bombCid, buildingModel->sid);
  // Sent last, so that listeners find the island already changed.
  EventSystem::Instance().Dispatch(LocalMessageType::CC_Unlock_Building);
}

void BombEvent::HideCountDown() {
  const Ref<IEntityService> entities = Injected<IEntityService>();
  // Reached from the end of the countdown and from Dispose. An id of 0 means that no tag is shown,
  // and the service is asked because the entity may already be gone.
  if (bombCountDownTimeEntity > 0 && entities->HasEntity(bombCountDownTimeEntity))
    entities->HideEntity(bombCountDownTimeEntity);
  bombCountDownTimeEntity = 0;
}

void BombEvent::Dispose() {
  // Closing the timer keeps OnCountDownEnd from running after the fields are cleared below.
  if (timer != 0) Timer::CloseOneTimer(timer);
  timer = 0;
  buildingEvent = nullptr;
  buildingModel = nullptr;
  buildingBoomData = nullptr;
  cacheResponse = nullptr;
  BuildingTagLogic::HideBuildingTag();
  HideCountDown();
  Game::Sequence()->RemovePlaceholder(kPlaceholder);
  isBomb = true;
}

void BombNetHelper::Bomb(Ref<BuildingModel> bombModel) {
  // Built before the bomb is removed, as the request describes the surroundings with the bomb
  // still in place.
  const auto request = RequestFor(*bombModel);
  RemoveBomb(bombModel->cellPos, bombModel->cid, bombModel->sid);
  NetManager::Post(request,
                   {kNoOwner, [](const Ref<protos::TryBomb_S>& reply) { ClearAndDrop(*reply); }});
}

}  // namespace thornvale
