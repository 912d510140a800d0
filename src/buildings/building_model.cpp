/*
 * Keeps a map building's identity in step with its server record: the sid leads to the record, and
 * the record gives the cid and the level. A building still being placed has no record yet, so its
 * model listens for building updates and waits for one that matches its cell and cid. The match
 * can come from that event or from a lookup on request; both end in the same step, which swaps the
 * sid, stops listening and announces the change.
 */
#include "buildings/building_model.h"

#include "buildings/building_data_module.h"
#include "core/constants/c_const.h"
#include "core/event_system.h"
#include "engine/base/parse.h"
#include "protos/map_records.h"
#include "tables/Ground.h"
#include "util/world_util.h"
#include "world/islands/island_const.h"

namespace thornvale {

BuildingModel::BuildingModel(std::string sid, Vec3i cellPos, bool isTurn) {
  Update(std::move(sid), cellPos, isTurn);
}

BuildingModel::BuildingModel(std::string sid, int cid, Vec3i cellPos, bool isTurn,
                             ModelType modelType)
    : sid(std::move(sid)), cid(cid), cellPos(cellPos), isTurn(isTurn), modelType(modelType) {
  // A beach object with a sid of its own takes neither branch: it keeps the values passed in and
  // loads no record.
  if (IsBeingPlaced()) {
    EventSystem::Instance().subscribeEvent(LocalMessageType::EVENT_UPDATE, this,
                                           BuildingDataModule());
  } else if (modelType == ModelType::BuildingModelType) {
    Update(this->sid, cellPos, isTurn);
  }
}

void BuildingModel::Update(std::string newSid, Vec3i cell, bool turned) {
  sid = std::move(newSid);
  data = BuildingDataModule()->GetBuilding(sid);
  if (!data) {
    throw std::runtime_error(Format("Load building data is null. sid:{0} cellPos : {1}", sid,
                                    Format("({0}, {1}, {2})", cell.x, cell.y, cell.z)));
  }
  cid = data->cid;
  level = data->level;
  cellPos = cell;
  isTurn = turned;
}

void BuildingModel::beachUpdate(int newCid, std::string newSid, Vec3i cell, bool turned) {
  sid = std::move(newSid);
  cid = newCid;
  cellPos = cell;
  isTurn = turned;
  level = 1;
}

void BuildingModel::UpdateSelf() {
  if (const auto record = BuildingDataModule()->GetBuilding(Vec3i(cellPos.x, cellPos.y, 0)))
    sid = record->sid;
}

void BuildingModel::Release() { EventSystem::Instance().UnsubscribeAll(this); }

Ref<BuildingModel> BuildingModel::DeepCopy() const {
  // Loads the record afresh, so the copy's cid and level come from there, and its modelType and
  // isShowHand start at their defaults.
  return MakeRef<BuildingModel>(sid, cellPos, isTurn);
}

bool BuildingModel::IsBeingPlaced() const { return sid == CConst::FARM_STORE_SIMUL_SID; }
bool BuildingModel::IsIslandBuilding() const {
  return ParseInt(sid) >= IslandConst::IsLandBuildingSid_Min;
}
bool BuildingModel::IsSimulationBuilding() const {
  return BuildingDataModule()->IsSimulationBuilding(sid);
}

bool BuildingModel::IsRewardAreaGate() const {
  const auto row = GetCfgData();
  return row && row->TapBehviour == CConst::BuildingTapBehaviour::RewardAreaGate;
}

Ref<Ground_tile> BuildingModel::GetCfgData() const { return Ground_tile::Get(cid); }

Rect BuildingModel::Footprint() const {
  const Vec2 origin(cellPos);
  // An origin of (10, 4) with an extent of 3 by 2 gives the box from (10, 4) to (13, 6).
  return Rect::FromMinMax(origin, origin + Vec2(WorldUtil::Extent(*GetCfgData(), isTurn)));
}

void BuildingModel::handleEvent(const EventObject& event) {
  if (!IsBeingPlaced() || !event.Is(LocalMessageType::EVENT_UPDATE)) return;
  for (const auto& record : event.Data<std::vector<Ref<protos::Building>>>()) {
    if (record->x != cellPos.x || record->y != cellPos.y || record->cid != cid) continue;
    return TakeTheServersSid(record->sid);
  }
}

void BuildingModel::TakeTheSidOfItsRecord() {
  if (!IsBeingPlaced()) return;
  const auto record = BuildingDataModule()->GetBuilding(Vec3i(cellPos.x, cellPos.y, 0));
  if (record && record->cid == cid) TakeTheServersSid(record->sid);
}

void BuildingModel::TakeTheServersSid(std::string serverSid) {
  // Keeps the model alive to the end of the dispatch, should a listener drop the last other
  // reference to it.
  const Ref<BuildingModel> held(this);
  sid = std::move(serverSid);
  Release();
  EventSystem::Instance().Dispatch(LocalMessageType::OnChangeBuildingSidBySimul, {}, this);
}

}  // namespace thornvale
