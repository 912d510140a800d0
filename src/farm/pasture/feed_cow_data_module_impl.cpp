/*
 * Holds the animals of each pasture by building sid and keeps them in step with server replies.
 * Both UpdateState overloads lead to Merge, which creates a pasture's list or swaps the data
 * inside its records, then restarts the countdowns unless a guide is running. A countdown that
 * ends goes to CloseFeeding, which posts TimerEnd, and the answer returns through OnFeedingClosed
 * to UpdateState. Lists are handed out as copies, but the records in them are shared, so holders
 * see later changes.
 */
#include "farm/pasture/feed_cow_data_module_impl.h"

#include <algorithm>

#include "buildings/building_data_module.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "farm/pasture/pasture_actions.h"
#include "net/net_manager.h"
#include "player/item_data.h"
#include "protos/flower.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "tables/Farm.h"

namespace thornvale {

using GridData = Ref<protos::FlowerBuildingGridData>;
using FieldReply = Ref<protos::FlowerBuildingNewUpdateData_S>;

FeedCowFields FeedCowDataModuleImpl::UpdateState(
    const Ref<protos::FlowerBuildingNewData>& pasture) {
  // Merge appends in the order given when it first creates a pasture, so indexes 3, 1, 2 must
  // become 1, 2, 3 here. The caller's message is reordered too.
  std::ranges::sort(pasture->gridData, {}, [](const GridData& grid) { return grid->grid_index; });
  return Merge(pasture->building_sid, pasture->gridData);
}

FeedCowFields FeedCowDataModuleImpl::UpdateState(const std::string& buildingSid,
                                                 const GridData& gridInfo) {
  // An action that touched no field is answered with an empty record.
  if (!gridInfo || gridInfo->grid_index < 1) return GetBuildFieldListById(buildingSid);
  return Merge(buildingSid, {gridInfo});
}

FeedCowFields FeedCowDataModuleImpl::Merge(const std::string& sid,
                                           const std::vector<GridData>& grids) {
  if (BuildFieldDic.contains(sid)) {
    // Replace announces each field by itself, so six grids of a known pasture raise six updates,
    // while a new pasture raises one.
    for (const GridData& grid : grids) Replace(sid, grid);
  } else {
    FeedCowFields& fields = BuildFieldDic[sid];
    for (const GridData& grid : grids) fields.push_back(MakeRef<FeedCowFieldData>(sid, grid));
    AnnounceChange();
  }
  // This is a copy, so the loop below keeps its list and records whatever a countdown that ends at
  // once sets off.
  const FeedCowFields fields = GetBuildFieldListById(sid);
  if (Game::Guide()->HasGoingGuide()) return fields;
  for (const auto& field : fields) field->updateTimer({this, &FeedCowDataModuleImpl::CloseFeeding});
  return fields;
}

// Ignores an index the pasture lacks, so a list keeps the length Merge gave it. The timer is left
// alone: Merge restarts it afterwards, and Restore closes it beforehand.
void FeedCowDataModuleImpl::Replace(const std::string& sid, const GridData& gridInfo) {
  const Ref<FeedCowFieldData> field = GetField(sid, gridInfo->grid_index);
  if (!field) return;
  field->fieldInfo = gridInfo;
  AnnounceChange();
}

void FeedCowDataModuleImpl::AnnounceChange() {
  Broadcast(LocalMessageType::EVENT_UPDATE, Ref<IFeedCowDataModule>(this), this);
}

// The field is already in ReqIng here, so updateTimer will not start it again until new data
// replaces that state.
void FeedCowDataModuleImpl::CloseFeeding(Ref<FeedCowFieldData> field) {
  SeverUpdateFieldState(field->buildingID, field->Index(), CowBehaver::TimerEnd,
                        {this, &FeedCowDataModuleImpl::OnFeedingClosed});
}

void FeedCowDataModuleImpl::OnFeedingClosed(const FieldReply& reply) {
  // The store is updated before the broadcast, so listeners that look the field up find the
  // reply's data.
  UpdateState(reply->buildingSid, reply->gridInfo);
  Broadcast(LocalMessageType::OnFarmCowTimeEnd, reply);
}

void FeedCowDataModuleImpl::Restore(const std::string& sid, const GridData& gridInfo) {
  const Ref<FeedCowFieldData> field = GetField(sid, gridInfo->grid_index);
  if (!field) return;
  // The countdown belongs to the data being withdrawn. A new one starts only when the fetched
  // pasture passes through Merge.
  field->CloseTimer();
  Replace(sid, gridInfo);
  protos::FlowerBuildingNewGetData_C request;
  request.buildingSid = sid;
  NetManager::Post(request, {this, &FeedCowDataModuleImpl::OnPastureFetched});
}

void FeedCowDataModuleImpl::OnPastureFetched(const Ref<protos::FlowerBuildingNewGetData_S>& reply) {
  // The player may have left the island meanwhile.
  if (BuildFieldDic.contains(reply->flowerBuildingInfos->building_sid))
    UpdateState(reply->flowerBuildingInfos);
}

FeedCowFields FeedCowDataModuleImpl::GetBuildFieldListById(const std::string& sid) const {
  return BuildFieldDic.contains(sid) ? BuildFieldDic.at(sid) : FeedCowFields();
}

Ref<FeedCowFieldData> FeedCowDataModuleImpl::GetField(const std::string& sid, int gridIndex) const {
  for (const auto& field : GetBuildFieldListById(sid)) {
    if (field->Index() == gridIndex) return field;
  }
  return nullptr;
}

// Gives the fields of the first matching pasture, not of all with that cid. A sid without building
// data is logged and passed over.
FeedCowFields FeedCowDataModuleImpl::GetBuildingByCid(int cid, bool isContainSimulation) const {
  for (const auto& [sid, fields] : BuildFieldDic) {
    const Ref<BuildingData> building = BuildingDataModule()->GetBuildingBySid(sid);
    if (!building) {
      Log::Error("FeedCowDataModuleImpl.GetBuildingByCid() buildingData is null, sid:{0}", sid);
    } else if (building->cid == cid && (isContainSimulation || !IsSimulationBuilding(sid))) {
      return fields;
    }
  }
  return {};
}

bool FeedCowDataModuleImpl::IsSimulationBuilding(const std::string& sid) const {
  // A negative sid marks a simulated building: "-5" is one, "12" is not, and text that does not
  // parse counts as 0, so it is not.
  return TryParseInt(sid).value_or(0) < 0;
}

Ref<Farm_FarmData> FeedCowDataModuleImpl::GetFarmDataBySid(const std::string& sid) {
  // 0 means the cid is not known yet, so a building that was not found is looked up again at the
  // next call. The reference writes a found cid straight into the cache.
  int& cid = _cids[sid];
  if (cid == 0) {
    if (const auto building = BuildingDataModule()->GetBuildingBySid(sid)) cid = building->cid;
  }
  return Farm_FarmData::Get(cid);
}

const std::map<int, Ref<Farm_FarmData>>& FeedCowDataModuleImpl::Itemid_farm() {
  if (_farmsByProduct.empty()) {
    for (const auto& farm : Farm_FarmData::All())
      _farmsByProduct.emplace(farm->ProductGoodId, farm);
  }
  return _farmsByProduct;
}

Ref<Farm_FarmData> FeedCowDataModuleImpl::GetFarmDataByItemid(int itemId) {
  // The call to Itemid_farm fills the map on first use, so it has to come before the direct read
  // of _farmsByProduct.
  return Itemid_farm().contains(itemId) ? _farmsByProduct.at(itemId) : nullptr;
}

bool FeedCowDataModuleImpl::isMarkTip(const std::string& sid) const {
  // True for an unknown or empty pasture as well. A field in ReqIng counts as neither feeding nor
  // ready.
  return std::ranges::none_of(GetBuildFieldListById(sid), [](const auto& field) {
    return field->State() == CowState::FeedState || field->State() == CowState::ProductState;
  });
}

std::vector<RedTipData> FeedCowDataModuleImpl::GetWorkStateIdBySid(const std::string& sid) {
  return FieldsIn(CowState::FeedState, sid);
}

std::vector<RedTipData> FeedCowDataModuleImpl::GetFullStateIdBySid(const std::string& sid) {
  return FieldsIn(CowState::ProductState, sid);
}

std::vector<RedTipData> FeedCowDataModuleImpl::FieldsIn(CowState state, const std::string& sid) {
  // A sid absent from _cids gives an empty list here; this method does not resolve it itself.
  const Ref<Farm_FarmData> farm = _cids.contains(sid) ? GetFarmDataBySid(sid) : nullptr;
  if (!farm) return {};
  std::vector<RedTipData> entries;
  for (const auto& field : GetBuildFieldListById(sid)) {
    if (field->State() != state) continue;
    entries.push_back(
        {sid, farm->FarmId, field->Index(), MakeRef<ItemData>(farm->ProductGoodId, 1)});
  }
  return entries;
}

void FeedCowDataModuleImpl::RedSeverUpdateFieldState(const RedTipData& redTipData, Vec2 position,
                                                     Callback<> onSuccess) {
  // Everything is captured by value, as the reply may come after this call has returned. onSuccess
  // runs before the reply's data is put into the record.
  const auto collected = [this, redTipData, position, onSuccess](const FieldReply& reply) {
    onSuccess();
    Replace(redTipData.build_sid, reply->gridInfo);
    Game::Sdk()->AnalyticsTriggerGetItems(
        "FeedCowDataManager_OnStateUpdateSuccess",
        {{redTipData.itemdata->id, redTipData.itemdata->itemNum}});
    DropPastureAssets(reply->assets, position);
  };
  SeverUpdateFieldState(redTipData.build_sid, redTipData.field_index, CowBehaver::Get,
                        {this, collected});
}

void FeedCowDataModuleImpl::SeverUpdateFieldState(const std::string& sid, int gridIndex,
                                                  CowBehaver behaver, OnReply onReply) {
  // The callback is not run in this case, so a caller must not count on an answer.
  if (behaver == CowBehaver::Get && ProductLacksRoom(GetFarmDataBySid(sid))) return;
  NetManager::Post(FieldRequest(sid, gridIndex, behaver), std::move(onReply));
}

std::vector<Ref<protos::FlowerBuildingNewGetData_S>> FeedCowDataModuleImpl::ToDataCacheProvider()
    const {
  std::vector<Ref<protos::FlowerBuildingNewGetData_S>> replies;
  for (const auto& [sid, fields] : BuildFieldDic) {
    const auto pasture = MakeRef<protos::FlowerBuildingNewData>();
    pasture->building_sid = sid;
    // The replies share the live field data rather than copies of it, so later changes to that
    // data show in them.
    for (const auto& field : fields) pasture->gridData.push_back(field->fieldInfo);
    replies.push_back(MakeRef<protos::FlowerBuildingNewGetData_S>());
    replies.back()->flowerBuildingInfos = pasture;
  }
  return replies;
}

void FeedCowDataModuleImpl::ClearWhenSwitchInstance() {
  for (const auto& [sid, fields] : BuildFieldDic) {
    // Countdowns are closed before the records are dropped, or one could still post TimerEnd for a
    // pasture that has been left.
    for (const auto& field : fields) field->CloseTimer();
  }
  BuildFieldDic.clear();
}

void FeedCowDataModuleImpl::ClearAllData(bool) {
  ClearWhenSwitchInstance();
  _cids.clear();
  _farmsByProduct.clear();
}

}  // namespace thornvale
