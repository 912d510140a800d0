// Cooldown, limited-time, collect and business-shop buildings, and the special lock points.

#include "buildings/building_data_module_impl.h"
#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_manager.h"
#include "buildings/building_total_data.h"
#include "buildings/cell_text.h"
#include "buildings/tags/build_business_shop_tag.h"
#include "buildings/tags/building_limited_time_tag.h"
#include "buildings/tags/building_tip_tag.h"
#include "buildings/timed_building_data.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "instances/instance_data_module.h"
#include "net/net_response_package.h"
#include "protos/building.h"
#include "protos/farm.h"
#include "tables/BuildingLock.h"
#include "tables/Ground.h"
#include "tables/GroundLock.h"
#include "tables/ShopMall.h"
#include "util/world_util.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kBusinessShopSource = 32;

// This is a range over the enum's order, both ends included, so a type put between the two would
// count as limited in time as well.
bool IsLimitedTime(const BuildingLock_tile& lock) {
  const BuildingLockType type{lock.type};
  return type >= BuildingLockType::LimitedTimeConsume &&
         type <= BuildingLockType::LimitedTimeNoConsume;
}

// A building redrawn on the map (as when its region opens) is listed in its group once more. Each
// of its records follows its level, or the group would never be told that all of it has ended.
bool UpdateEveryRecordOf(const std::vector<Ref<BuildingTotalData>>& group,
                         const Ref<BuildingData>& building) {
  bool ended = false;
  for (const auto& record : group) {
    // The update stands left of the "or" on purpose. Were ended tested first, the records after
    // the first one to end would be skipped and keep their old level.
    if (record->buildingdata->sid == building->sid) ended = record->UpdateData(building) || ended;
  }
  return ended;
}

}  // namespace

// An instanceId of 0 stands for the island shown. An island asked for the first time gets an empty
// dictionary, and the reference lets callers change it.
BuildingDataModuleImpl::CDBuildings& BuildingDataModuleImpl::GetCDBuildingDict(int instanceId) {
  return _cdBuildDatas[instanceId != 0 ? instanceId
                                       : Injected<IInstanceDataModule>()->InstanceId()];
}

Ref<CDBuildingData> BuildingDataModuleImpl::GetCDBuildDataBySid(const std::string& sid) {
  return GetCDBuildingDict().GetOr(sid);
}

// The record is disposed of before it is erased. Without a record this does nothing, so callers
// need not look first.
void BuildingDataModuleImpl::DropCooldown(const std::string& sid) {
  if (const auto cooldown = GetCDBuildDataBySid(sid)) cooldown->dispose();
  GetCDBuildingDict().erase(sid);
}

// A reply names one building, or none to list them all. One that has no entry has cooled down.
void BuildingDataModuleImpl::OnCooldowns(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetCollectBuilding_S>();
  if (!reply) return;
  // With no entries the reply says that the building it names has cooled down. One that had no
  // record here was not cooling, so it is neither redrawn nor announced.
  if (reply->buildinfo.empty()) {
    if (!GetCDBuildDataBySid(reply->sid)) return;
    DropCooldown(reply->sid);
    if (const auto building = BuildingManager::GetBuildingEventBySid(reply->sid)) {
      const int cid = building->model->cid;
      building->RedrawFootprint();
      Broadcast(LocalMessageType::CC_Unlock_Building, cid);
    }
    return;
  }
  // A reply without a sid is the full list, so records that it no longer names have to go as well.
  // The loop takes the keys and not the dictionary, from which DropCooldown erases.
  if (reply->sid.empty()) {
    for (const std::string& sid : GetCDBuildingDict().Keys()) DropCooldown(sid);
  }
  for (const auto& info : reply->buildinfo) {
    // An older record of the same building is disposed of before the new one takes its place.
    DropCooldown(info->sid);
    GetCDBuildingDict()[info->sid] = MakeRef<CDBuildingData>(info);
  }
}

int BuildingDataModuleImpl::EnterInstanceId() const { return enterInstanceId; }
int64_t BuildingDataModuleImpl::EnterInsFirstTime() const { return enterInstanceFirstTime; }

// No value means that the island's landing has not been told, which differs from a landing time of
// 0.
std::optional<int64_t> BuildingDataModuleImpl::FirstLandingOn(int island) const {
  const auto known = firstLandings.find(island);
  if (known == firstLandings.end()) return std::nullopt;
  return known->second;
}

Ref<BuildingLimitedTimeData> BuildingDataModuleImpl::GetLimitedTimeData(
    const std::string& sid) const {
  return limitedTimeDatas.GetOr(sid);
}

const OrderedMap<std::string, Ref<BuildingLimitedTimeData>>&
BuildingDataModuleImpl::GetAllLimitedTimeDatas() const {
  return limitedTimeDatas;
}

// Runs for each entry that the server's update brings. Kinds without a limited-time lock leave at
// once, and a building gets one record however often it is updated.
void BuildingDataModuleImpl::TrackLimitedTime(const Ref<BuildingData>& building) {
  const auto lock = BuildingLock_tile::Get(building->cid);
  if (!lock || !IsLimitedTime(*lock)) return;
  const auto limited = GetLimitedTimeData(building->sid);
  // If the landing on its island is not known yet, the new record waits without a refresh until
  // OnIslandRefreshed refreshes them all.
  if (!limited) {
    const auto fresh = MakeRef<BuildingLimitedTimeData>(building, lock);
    limitedTimeDatas[building->sid] = fresh;
    // An island shown again from what the client holds may bring no rectangle: its buildings then
    // count from the landing that the island's earlier one told, not from none, which would have
    // their time up at once and take them away.
    if (FirstLandingOn(building->InstanceID)) fresh->RefreshTag();
  } else if (const int tag = limited->entitySerialId; tag > 0) {
    BuildingLimitedTimeTagLogic_Duplicate::HideBuildingTag(tag, false);
    BuildingTipTagLogic_Duplicate::HideBuildingTag(tag, false);
  }
}

// An island shown from what the client holds without its rectangle announces it with no data.
void BuildingDataModuleImpl::OnIslandRefreshed(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::RefeshBuildingByRect_S>();
  if (!reply) return;
  enterInstanceId = reply->instanceId;
  enterInstanceFirstTime = reply->enterInstanceTime;
  // This keeps a landing per island, while the two fields above hold the latest alone: after
  // islands 3 and then 5, FirstLandingOn still answers for 3. It must be set before the tags are
  // refreshed, as they count from it.
  firstLandings[enterInstanceId] = enterInstanceFirstTime;
  for (const auto& limited : limitedTimeDatas.Values()) limited->RefreshTag();
}

CollectBuildings& BuildingDataModuleImpl::GetCollectBuildDatas() { return collectBuildingDic; }

// Tells each collect group of the building about its new level, with one message per tag whose
// group lists it.
void BuildingDataModuleImpl::AnnounceCollectLevel(const Ref<BuildingData>& building) {
  const auto row = Ground_tile::Get(building->cid);
  // Below level 2 nothing has been raised yet, so there is no change to tell.
  if (building->level < 2 || !row) return;
  for (const int tag : WorldUtility::GetTags(row)) {
    // The group is a copy, so it stays whole even if a listener changes the dictionary during the
    // broadcast.
    const std::vector<Ref<BuildingTotalData>> group = collectBuildingDic.GetOr(tag);
    const auto own = std::ranges::find_if(
        group, [&](const auto& one) { return one->buildingdata->sid == building->sid; });
    if (own == group.end()) continue;
    CollectLevelChange change{*own, {}};
    // The update has to run first, since the check after it reads isEnd. If two of three have
    // ended and this one now ends, finished gets all three. If one is still open, the message goes
    // out with finished empty.
    if (UpdateEveryRecordOf(group, building) &&
        std::ranges::all_of(group, [](const auto& one) { return one->isEnd; }))
      change.finished = group;
    Broadcast(LocalMessageType::CollectMultiPlayChangeSpine, change);
  }
}

void BuildingDataModuleImpl::InitBusinessShops() {
  // Both maps start empty, so a second run does not keep offers from the first.
  businessShopDatas.clear();
  shopmallDuplicateDic.clear();
  for (const auto& offer : ShopMall_Purchase::All()) {
    if (offer->Source != kBusinessShopSource) continue;
    // An offer whose text is no number is left out. When two name the same cid, the later row
    // stands.
    if (const auto cid = TryParseInt(offer->GiftPackBiology)) shopmallDuplicateDic[*cid] = offer;
  }
}

BuildingMap& BuildingDataModuleImpl::GetAllBusinessShopDatas() { return businessShopDatas; }

Ref<ShopMall_Purchase> BuildingDataModuleImpl::GetShopMallPurchase(int cid) const {
  // The check comes first because at() throws for a cid that has no offer.
  return isBusinessShopBuild(cid) ? shopmallDuplicateDic.at(cid) : nullptr;
}

void BuildingDataModuleImpl::UpdateShowBusinessTag(Ref<BuildingData> buildingdata) {
  if (!buildingdata || !isBusinessShopBuild(buildingdata->cid) || !World::Current()) return;
  const std::string& sid = buildingdata->sid;
  // A building already listed has its tag, so repeated calls add no second one.
  if (businessShopDatas.contains(sid) || IsSimulationBuilding(sid)) return;
  const auto building = BuildingManager::GetBuildingEventByCellPos(
      World::Current()->GetCellPosByBuildingId(buildingdata->cid));
  if (!building) return;
  BuildBusinessShopTagLogic::ShowBuildBusinessShopTag(
      MakeRef<BuildBusinessShopTagData>(building->GetNode(), ViewLayer::Tags, sid, building));
  BuildBusinessShopTagLogic::StartBiologyTimer();
  // The building is listed only once its tag is up. A call that finds it missing from the map
  // leaves no mark, and a later one can try again.
  businessShopDatas[sid] = buildingdata;
}

void BuildingDataModuleImpl::InitSpecailPointData() {
  // The points come from a table, so they are read once and kept.
  if (!specialPointData.empty()) return;
  for (const auto& row : GroundLock_LockPoint::All()) {
    // A point that does not read as a cell is skipped, and of two rows for one cell the first is
    // kept.
    if (const auto point = ParseCell(row->Point)) specialPointData.emplace(*point, row);
  }
}

Ref<GroundLock_LockPoint> BuildingDataModuleImpl::GetSpecialPoint(int x, int y) const {
  const auto found = specialPointData.find({x, y});
  return found == specialPointData.end() ? nullptr : found->second;
}

}  // namespace thornvale
