#include "edit/temp_building_data.h"

#include <algorithm>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_model.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "edit/cursor_building.h"
#include "engine/base/run_local.h"
#include "instances/instance_data_module.h"
#include "launch/base_farm_state.h"
#include "launch/request_data.h"
#include "net/net_manager.h"
#include "protos/building.h"
#include "ui/common/tip.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kPlace = 2;
constexpr int kIntoBox = 0;

// A batch on its way. An editor that closes before its answer leaves its edits to that answer, and
// keeps what the server has of their buildings, for an island left meanwhile.
struct Batch : RefCounted {
  std::vector<TempBuildBuildingHandleC> edits;
  bool leftToItsAnswer = false;
  std::vector<Ref<protos::Building>> asTheServerHasThem;
};

struct Store {
  OrderedMap<std::string, TempBuildBuildingHandleC> playerHandle;
  bool hadInit = false;
  // A batch is on its way: until the next Ready no second one goes, though edits are recorded.
  bool sending = false;
  Ref<Batch> onItsWay;
  int stepIndex = 0;
};
constinit RunLocal<Store> store;

void Touched(bool changed) {
  Game::Event().Dispatch(LocalMessageType::DIALOG_HASTEMP_BUILDING, changed);
}

TempBuildBuildingHandleC& HandleOf(const std::string& sid) {
  auto& handles = store->playerHandle;
  if (!handles.contains(sid)) handles.emplace(sid, TempBuildBuildingHandleC{.BuildingSid = sid});
  return handles.at(sid);
}

// A building drawn again where its record has it, as a gift or an upgrade redraws it, or as a
// cancel puts back one picked up, has not been moved: recording it would ask the player to save a
// move that was never made.
bool StandsWhereItsRecordSays(const std::string& sid, Vec3i cellPos, bool isTurn) {
  const Ref<IBuildingDataModule> buildings = BuildingDataModule();
  if (!buildings) return false;
  const auto record = buildings->GetBuilding(sid);
  return record && !record->IsIdle() && record->Cell() == cellPos && record->isTurn == isTurn;
}

// What was recorded of it before is undone with it.
void Unrecord(const std::string& sid) {
  if (store->playerHandle.erase(sid) == 0) return;
  Touched(!store->playerHandle.empty());
}

void MarkRecovered(const std::string& sid) {
  auto& handle = HandleOf(sid);
  handle.playerHandle = PlayerHandle::Recovery;
  handle.StepIndex = store->stepIndex++;
}

void WriteRow(protos::batchBuildInfo& row, const TempBuildBuildingHandleC& handle) {
  row.sid = handle.BuildingSid;
  if (handle.playerHandle == PlayerHandle::Recovery) {
    row.options = kIntoBox;
    return;
  }
  row.options = kPlace;
  row.x = handle.CellPos.x;
  row.y = handle.CellPos.y;
  row.isTurn = handle.IsTurn ? 1 : 0;
}

// What a batch carried is saved; an edit made while it was on its way waits for the next one.
void ForgetSent(const std::vector<TempBuildBuildingHandleC>& sent) {
  auto& handles = store->playerHandle;
  for (const auto& handle : sent) {
    if (handles.contains(handle.BuildingSid) && handles.at(handle.BuildingSid) == handle)
      handles.erase(handle.BuildingSid);
  }
}

void ClearPlayerHandle() {
  for (const auto& [sid, handle] : store->playerHandle) {
    Log::Debug("pending {0} at ({1}, {2})", sid, handle.CellPos.x, handle.CellPos.y);
  }
  store->playerHandle.clear();
}

// A saved edit is the server's now: its building follows the server's word again, whatever that
// is next.
void SettleSaved(const std::vector<TempBuildBuildingHandleC>& sent) {
  for (const auto& handle : sent) {
    if (store->playerHandle.contains(handle.BuildingSid)) continue;
    if (const auto record = BuildingDataModule()->GetBuilding(handle.BuildingSid))
      record->SavedByTheEditor();
  }
}

void OnBatchSaved(const std::vector<TempBuildBuildingHandleC>& sent, const Callback<>& callBack) {
  ForgetSent(sent);
  SettleSaved(sent);
  Tip::TL("tip_farm_edit_saveSuccess");
  Touched(!store->playerHandle.empty());
  Game::Event().Dispatch(LocalMessageType::CC_GUIDE_FARM_STORE_VIEW_HANDLE_BUILDING);
  if (const auto world = World::Current()) {
    for (const auto& handle : sent) {
      if (const auto building = world->GetBuildingEvent(handle.CellPos))
        building->GeneralBuildingByServerCallBack();
    }
  }
  if (callBack) callBack();
  RequestData::RequestGiftBuildingInfo(Injected<IInstanceDataModule>()->GetCurrentInstanceId());
}

// One row for each edit whose building the island still has, in that order.
protos::BuildMoreBuilding_C BatchOf(const std::vector<TempBuildBuildingHandleC>& handles,
                                    BuildMoreBuilding_SourceType sourceType) {
  protos::BuildMoreBuilding_C request;
  request.sourceType = static_cast<int>(sourceType);
  for (const auto& handle : handles) {
    const auto record = BuildingDataModule()->GetBuilding(handle.BuildingSid);
    if (!record) continue;
    const auto row = request.infos.emplace_back(MakeRef<protos::batchBuildInfo>());
    WriteRow(*row, handle);
    row->cid = record->cid;
    Log::Debug("edit of {0} to ({1}, {2})", row->cid, row->x, row->y);
  }
  Log::Debug("sending {0} building edits", request.infos.size());
  return request;
}

bool IsOnItsWay(const TempBuildBuildingHandleC& handle) {
  return store->onItsWay &&
         std::ranges::find(store->onItsWay->edits, handle) != store->onItsWay->edits.end();
}

// Whether the server has the building of that record in the box: a stored one has no cell.
bool StoredOnTheServer(const BuildingData& record) { return record.Cell() == Vec3i(0, 0, 0); }

// The building of that edit goes back where its record has it, on the island when there is one;
// its record follows the server again in any case.
void PutBack(const Handle<World>& world, const TempBuildBuildingHandleC& handle) {
  const std::string& sid = handle.BuildingSid;
  if (world) world->OnRecoveryBuilding(handle.CellPos, true);
  const Ref<IBuildingDataModule> buildings = BuildingDataModule();
  const auto record = buildings ? buildings->GetBuilding(sid) : nullptr;
  if (!record) return;
  // One that its record has in the box, taken out and put down, goes back into the box.
  if (StoredOnTheServer(*record)) return buildings->TempRecovery(sid);
  buildings->TempUse(sid);
  if (!world) return;
  world->OnRecoveryBuilding(record->Cell(), true);
  world->SetBuildingTile(record, true);
}

// The building of that record as the server has it, the editor's storing or taking out undone.
Ref<protos::Building> AsTheServerHasIt(const BuildingData& record) {
  const Ref<protos::Building> building = record.ToProtosBuilding();
  building->idle = StoredOnTheServer(record) ? 1 : 0;
  return building;
}

void KeepAsTheServerHasThem(Batch& batch) {
  const Ref<IBuildingDataModule> buildings = BuildingDataModule();
  batch.asTheServerHasThem.clear();
  for (const auto& edit : batch.edits) {
    if (const auto record = buildings->GetBuilding(edit.BuildingSid))
      batch.asTheServerHasThem.push_back(AsTheServerHasIt(*record));
  }
}

// The world that shows the player's own buildings, if one does. On the way home from a visit the
// home's records come back before its map, and the neighbour's island still shows.
Handle<World> TheWorldOfTheRecords() {
  const auto world = World::Current();
  return world && !world->showsAnotherPlayersIsland ? world : Handle<World>();
}

// Whether an editor opened since the batch went has that building in hand or among its own edits:
// it then stands where that editor shows it, and that editor's save or undo settles it.
bool HeldByALaterEdit(const std::string& sid) {
  if (store->playerHandle.contains(sid)) return true;
  const auto cursor = CursorBuilding::Current();
  return cursor && cursor->GetCurrentData().sid == sid;
}

// With the editor closed, nothing will undo a refused batch but the refusal: its buildings go back
// as the server has them, on this island if it still shows them, and in the copy kept of an
// island left meanwhile, which would otherwise bring them home stored or moved. An editor opened
// again before the refusal came has no edits of that batch left; what it carries stays as it is.
void PutBackRefused(const Batch& batch, bool inALaterEdit) {
  const Ref<IBuildingDataModule> buildings = BuildingDataModule();
  const auto world = TheWorldOfTheRecords();
  std::vector<Ref<protos::Building>> kept = batch.asTheServerHasThem;
  for (const auto& edit : batch.edits) {
    const auto record = buildings->GetBuilding(edit.BuildingSid);
    if (!record || (inALaterEdit && HeldByALaterEdit(edit.BuildingSid))) continue;
    PutBack(world, edit);
    std::erase_if(kept, [&edit](const auto& one) { return one->sid == edit.BuildingSid; });
    kept.push_back(record->ToProtosBuilding());
  }
  if (!inALaterEdit) ForgetSent(batch.edits);
  Log::Guard([&kept] { BaseFarmState::UpdateToDataCacheProvider(kept); });
}

// A batch's answer opens the way for the next one, unless a Ready let go of it and a later batch is
// on its way by then: that one keeps the way shut, and its edits are its own answer's to settle.
// True in that case.
bool LetGoOf(const Ref<Batch>& batch) {
  if (store->onItsWay != batch) return true;
  store->sending = false;
  store->onItsWay = nullptr;
  return false;
}

// Nothing more goes out until the reply; a refusal opens the way again.
void Send(const std::vector<TempBuildBuildingHandleC>& sent,
          BuildMoreBuilding_SourceType sourceType, Callback<> saved) {
  const auto batch = MakeRef<Batch>();
  batch->edits = sent;
  store->sending = true;
  store->onItsWay = batch;
  NetManager::Post(BatchOf(sent, sourceType),
                   {kNoOwner,
                    [batch, saved](const Ref<protos::BuildMoreBuilding_S>&) {
                      LetGoOf(batch);
                      saved();
                    }},
                   {kNoOwner, [batch](int) {
                      const bool inALaterEdit = LetGoOf(batch);
                      if (batch->leftToItsAnswer) PutBackRefused(*batch, inALaterEdit);
                      Touched(!store->playerHandle.empty());
                    }});
}

std::vector<TempBuildBuildingHandleC> Unsent() {
  std::vector<TempBuildBuildingHandleC> handles;
  for (const auto& [sid, handle] : store->playerHandle) {
    if (!IsOnItsWay(handle)) handles.push_back(handle);
  }
  return handles;
}

}  // namespace

// A new edit may be sent while the last one is still on its way.
void TempBuildingData::Ready() {
  store->hadInit = true;
  store->sending = false;
  store->onItsWay = nullptr;
  store->stepIndex = 0;
  Clear();
}

// Edits are still recorded while a batch is on its way, but nothing more is sent until it is back.
bool TempBuildingData::IsHadInit() { return store->hadInit && !store->sending; }

void TempBuildingData::Build(const std::string& sid, Vec3i cellPos, bool isTurn, int cid) {
  if (!store->hadInit) return;
  if (StandsWhereItsRecordSays(sid, cellPos, isTurn)) return Unrecord(sid);
  auto& handle = HandleOf(sid);
  handle = {PlayerHandle::Move, sid, cellPos, isTurn, store->stepIndex++, cid};
  Touched(true);
}

void TempBuildingData::Recovery(const std::string& sid, Vec3i, bool tempRecovery) {
  if (!store->hadInit) return;
  if (tempRecovery) BuildingDataModule()->TempRecovery(sid);
  const auto record = BuildingDataModule()->GetBuilding(sid);
  if (!record || (record->x == 0 && record->y == 0)) return;
  MarkRecovered(sid);
  Touched(true);
}

void TempBuildingData::Recovery(const Ref<BuildingModel>& model) {
  Recovery(model->sid, model->cellPos, true);
}

void TempBuildingData::RecoveryAll(const std::vector<Ref<BuildingModel>>& models) {
  if (!store->hadInit) return;
  std::vector<std::string> sids;
  for (const auto& model : models) {
    MarkRecovered(model->sid);
    sids.push_back(model->sid);
  }
  BuildingDataModule()->TempRecovery(sids);
  Touched(true);
}

bool TempBuildingData::HasChange() { return !store->playerHandle.empty(); }

void TempBuildingData::ReduceFromBox(const std::string& sid) { BuildingDataModule()->TempUse(sid); }

std::vector<TempBuildBuildingHandleC> TempBuildingData::SortedHandles() {
  std::vector<TempBuildBuildingHandleC> handles;
  for (const auto& [sid, handle] : store->playerHandle) handles.push_back(handle);
  std::ranges::stable_sort(handles, {}, &TempBuildBuildingHandleC::StepIndex);
  return handles;
}

void TempBuildingData::TempUse() {
  for (const auto& [sid, handle] : store->playerHandle) BuildingDataModule()->TempUse(sid);
}

bool TempBuildingData::UpdateToServer(BuildMoreBuilding_SourceType sourceType,
                                      Callback<> callBack) {
  if (!store->hadInit || store->sending) return false;
  const auto sent = SortedHandles();
  // A refused batch keeps its edits, to be saved again or undone.
  Send(sent, sourceType, {kNoOwner, [sent, callBack] { OnBatchSaved(sent, callBack); }});
  return true;
}

// Saves that one building as it stands in the edit, and touches nothing else that waits.
bool TempBuildingData::GMUpdateToServer(const TempBuildBuildingHandleC& handle) {
  if (store->sending) return false;
  Send({handle}, BuildMoreBuilding_SourceType::None,
       {kNoOwner, [] { Tip::TL("tip_farm_edit_saveSuccess"); }});
  return true;
}

Ref<protos::batchBuildInfo> TempBuildingData::GetHandler() {
  if (!store->hadInit || store->sending) return nullptr;
  auto row = MakeRef<protos::batchBuildInfo>();
  for (const auto& handle : SortedHandles()) WriteRow(*row, handle);
  store->hadInit = false;
  ClearPlayerHandle();
  return row;
}

// The caller hears when everything is back, as the editor does to rebuild its box and counts.
void TempBuildingData::CancelHandle(Callback<> callBack) {
  const auto world = World::Current();
  // Drawing a building records it again, so the walk goes over a copy.
  std::vector<TempBuildBuildingHandleC> handles;
  for (const auto& [sid, handle] : store->playerHandle) handles.push_back(handle);
  for (const auto& handle : handles) PutBack(world, handle);
  Clear();
  callBack();
}

void TempBuildingData::CancelUnsent() {
  const auto world = World::Current();
  const std::vector<TempBuildBuildingHandleC> unsent = Unsent();
  for (const auto& handle : unsent) PutBack(world, handle);
  for (const auto& handle : unsent) store->playerHandle.erase(handle.BuildingSid);
  if (const Ref<Batch> batch = store->onItsWay) {
    batch->leftToItsAnswer = true;
    KeepAsTheServerHasThem(*batch);
  }
  Touched(HasChange());
}

void TempBuildingData::Clear() {
  ClearPlayerHandle();
  Touched(false);
}

}  // namespace thornvale
