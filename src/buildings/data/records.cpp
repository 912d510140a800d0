// How the server's updates and removals, and the client's own, change the records.

#include "activities/limit_time_activity.h"
#include "buildings/building_data_module_impl.h"
#include "buildings/building_event.h"
#include "buildings/building_feeds.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_utils.h"
#include "buildings/tags/build_business_shop_tag.h"
#include "buildings/tags/building_limited_time_tag.h"
#include "buildings/tags/building_tip_tag.h"
#include "buildings/tags/cd_building_tag.h"
#include "buildings/timed_building_data.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "engine/base/parse.h"
#include "guide/guide_data_manager.h"
#include "instances/instance_data_module.h"
#include "launch/base_farm_state.h"
#include "launch/request_data.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "net/net_utils.h"
#include "net/prediction/data_cache_provider.h"
#include "player/utility.h"
#include "protos/building.h"
#include "protos/envelope.h"
#include "protos/farm.h"
#include "protos/map_objects.h"
#include "tables/BuildingLock.h"
#include "tables/Ground.h"
#include "tables/GroundLock.h"
#include "world/regions/farm_net_helper.h"
#include "world/regions/ground_lock_cfg.h"
#include "world/world.h"

namespace thornvale {
namespace {

using Behaviour = CConst::BuildingTapBehaviour;

// It is also the key under which an island's map lies in the data cache, so reading in
// ForgetInCachedIslands and writing in UpdateCacheData have to use this same number.
constexpr int kIslandMapReply = 6912;
constexpr int kSwitchIslandReply = 6914;
// These list every open region, not those that have just opened.
constexpr std::array kLoginReplies = {20, 92, 96, 98, kIslandMapReply};
constexpr int kPlaceAtOnce = 1;

int CurrentIsland() { return Injected<IInstanceDataModule>()->InstanceId(); }
// The version goes with both the reading and the writing of a cached map, so the two have to get
// it in the same way.
int CacheVersion(int island) {
  return Injected<ILimitTimeActivityImp>()->GetServerActivityID(island);
}
// While this holds, the server's updates and removals are passed over. The Local variants do not
// ask, so the client's own changes still go through.
bool GuideOwnsTheData() { return !GuideDataManager::Instance().CheckLocalTaskInfo(); }

// This tells the kind, not the moment: it is true for a building whose lock is of the replacing
// type even when no cooldown runs. A cid without a lock row gives false.
bool IsCoolingDown(int cid) {
  const auto lock = BuildingLock_tile::Get(cid);
  return lock && BuildingLockType{lock->type} == BuildingLockType::CDReplace;
}

// Some kinds change their picture with each update, and no feature draws them again.
void RedrawIfItChangesItself(const BuildingData& record) {
  const Handle<BuildingEvent> building = BuildingUtils::GetBuildingEventBySid(record.sid);
  const auto row = Ground_tile::Get(record.cid);
  if (!building || !row) return;
  if (CurrentIsland() != CConst::MapVersion::MyCity) {
    if (row->TapBehviour == Behaviour::Guidepost &&
        row->TapBehaviourParam == CConst::BuildingTapBehaviourParm_ClickToUpdate) {
      building->RedrawFootprint();
    }
  } else if (row->TapBehviour == Behaviour::ValentinereplaceBuilding) {
    // The cid is read before the redraw, so the message does not depend on what the redraw does to
    // the building.
    const int cid = building->model->cid;
    building->RedrawFootprint();
    Game::Event().Dispatch(LocalMessageType::CC_Unlock_Building, cid);
  }
}

// Brings the map in line with a record just updated. A cooling kind is not redrawn here: its state
// is asked for, and the answer comes to OnCooldowns.
void FollowOnMap(const BuildingData& record, const protos::Building& entry) {
  if (IsCoolingDown(record.cid)) {
    RequestData::RequestCDBuildingInfo(record.sid);
  } else {
    RedrawIfItChangesItself(record);
  }
  const auto row = Ground_tile::Get(entry.cid);
  // Placing needs the flag from the server, a known kind and a world. Without one of them the
  // record alone has changed.
  if (entry.syncType == kPlaceAtOnce && row && World::Current()) {
    World::Current()->SetBuildingTileByManual(entry.sid, row, Vec3i(entry.x, entry.y, 0),
                                              entry.turnFlag > 0, true);
  }
}

bool IsAnIslandsMap(int replyId) {
  return replyId == kIslandMapReply || replyId == kSwitchIslandReply;
}

// The first entry that names an island speaks for the whole reply. 0 means that none does, and
// then OfTheShownIsland forgets nothing.
int IslandOf(const std::vector<Ref<protos::Building>>& entries) {
  const auto named =
      std::ranges::find_if(entries, [](const auto& one) { return one->instanceId > 0; });
  return named == entries.end() ? 0 : (*named)->instanceId;
}

// An entry with no island counts as the shown one's: with island 3 shown, entries of 3 and 0 pass
// and one of 2 is foreign.
bool IsOfAnotherIsland(const protos::Building& entry, int island) {
  return entry.instanceId > 0 && entry.instanceId != island;
}

void TellFeeds(const std::vector<Ref<protos::Building>>& entries) {
  for (const BuildingFeeds::Feed& feed : BuildingFeeds::Instance().All()) {
    // The guard is around each call and not around the loop, so a failure that it stops in one
    // feed leaves the later ones to run.
    if (feed.updated) Log::Guard([&] { feed.updated(entries); });
  }
}

// The data, updates and unlockTile must be there: the UpdateData that queues replies checks them.
// A held reply is judged by the island shown when it is released, not when it came.
void RemoveRuinsOfOpenedRegions(const protos::Common_response_S& response) {
  const protos::Updates& updates = *response.updates;
  if (response.data->protoId == kSwitchIslandReply && !updates.user.empty()) {
    const int island = updates.user.front()->instanceId;
    // Region numbers are looked up for the current island, so a switch reply for another one must
    // not reach the loop. An island of 0 names none and goes on.
    if (island != 0 && island != CurrentIsland()) return;
  }
  for (const int region : updates.unlockTile->cids) {
    const auto row = GroundLockCfg::Instance().GetCfgDataById(CurrentIsland(), region);
    if (row && row->LockType == CConst::GroundLockType::TaskUnLock)
      FarmNetHelper::RemoveRuinsTile(region);
  }
}

void RedrawAfterLevelUp(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::LevelUpRefresh_S>();
  // A reply at 0, 0 names no cell, so there is nothing to redraw.
  if (!reply || (reply->x == 0 && reply->y == 0)) return;
  if (Utility::IsMajorCityScene() && Injected<IInstanceDataModule>()->ExistMajorCity()) {
    World::Current()->ClearAndUpdateBuilding(World::Cells{Vec3i(reply->x, reply->y, 0)});
  }
}

// The id is that of either tag: a tip tag left up over an island that is gone would offer a price
// whose button has no building to keep.
void HideTag(BuildingLimitedTimeData& limited) {
  // An id of 0 means that no tag is up. It is read before the record is disposed of.
  if (const int tag = limited.entitySerialId; tag > 0) {
    BuildingLimitedTimeTagLogic_Duplicate::HideBuildingTag(tag, false);
    BuildingTipTagLogic_Duplicate::HideBuildingTag(tag, false);
  }
  limited.dispose();
}

// The server took the building away and put these in its place: they are drawn again, not stored
// by the player, so an open editor records nothing of them and they stand as the server has them.
void TakeTheServersReplace(const protos::ReplaceOrnamentBuilding_S& reply, Vec3i cell) {
  const Handle<World> world = World::Current();
  // The reply may come when the world is gone, and then there is nothing left to draw on.
  if (!world) return;
  // The old cell is recovered first, and then each new origin just before its building is set
  // there.
  world->OnRecoveryBuilding(cell, true);
  for (const auto& info : reply.buildingInfos) {
    const Vec3i origin(info->x, info->y, 0);
    world->OnRecoveryBuilding(origin, true);
    if (const auto record = BuildingDataModule()->GetBuilding(info->sid)) record->FollowTheServer();
    world->SetBuildingTile(info->sid, Ground_tile::Get(info->cid), origin, info->isTurn > 0, false);
  }
}

}  // namespace

void BuildingDataModuleImpl::SetUp() {
  InitInstanceGiftBuildingDatas();
  InitSpecailPointData();
  InitBusinessShops();
}

// Events go by the id of the request, while the handlers read the matching reply out of the
// package.
void BuildingDataModuleImpl::subscribeEvents(EventSystem&) {
  BindGiftEvents();
  BindEvent(protos::RefeshBuildingByRect_C::kId,
            {this, &BuildingDataModuleImpl::OnIslandRefreshed});
  BindEvent(protos::GetCollectBuilding_C::kId, {this, &BuildingDataModuleImpl::OnCooldowns});
  BindEvent(protos::LevelUpRefresh_C::kId,
            {this, [](const EventObject& event) { RedrawAfterLevelUp(event); }});
  for (const BuildingFeeds::Feed& feed : BuildingFeeds::Instance().All()) {
    // A feed may name the event after which held replies can go on. One that names none binds
    // nothing here.
    if (feed.releasesHeld) {
      BindEvent(*feed.releasesHeld, {this, &BuildingDataModuleImpl::ReleaseHeldReplies});
    }
  }
}

// The cached maps are dropped without being written back, so UpdateCacheData has to run before
// this if the removals made in them are to last.
void BuildingDataModuleImpl::ClearAllBuilding() {
  collectBuildingDic.clear();
  buildingDatas.clear();
  allBuildings.clear();
  ClearCacheBuildingsByTagId();
  _buildingMap.clear();
  ClearGiftDatas();
  CDBuildingTagLogic::HideBuildingTag();
  // The tags are hidden before the records go, because their ids are known only from the records.
  for (const auto& [sid, limited] : limitedTimeDatas) HideTag(*limited);
  limitedTimeDatas.clear();
}

// The server's entries pass through here in order: cache, island filter, records, map, feeds, and
// last the messages. A login sync stops before the messages.
void BuildingDataModuleImpl::UpdateData(const Entries& updateData, bool hasLoginSyncAllData) {
  if (GuideOwnsTheData()) return;
  // The cache gets the entries as they came, those of other islands too, since the filter below
  // serves only what is shown.
  Log::Guard([&] { BaseFarmState::UpdateToDataCacheProvider(updateData); });
  const Entries own = OfTheShownIsland(updateData);
  BuildingMap changed;
  for (const auto& entry : own) {
    const Ref<BuildingData> record = UpdateCachedBuilding(*entry);
    TrackLimitedTime(record);
    // A simulation building is stored and its time tracked, but it is neither drawn from here nor
    // announced.
    if (IsSimulationBuilding(record->sid)) continue;
    // The key is the sid, so a building that comes twice in one reply is announced once, with its
    // last state.
    changed[record->sid] = record;
    FollowOnMap(*record, *entry);
  }
  TellFeeds(own);
  if (hasLoginSyncAllData) return;
  Broadcast(LocalMessageType::CC_BuildingChanged, changed);
  for (const auto& [sid, record] : changed) AnnounceCollectLevel(record);
}

// The client's own changes touch the records only: no island filter, cache, feeds or placing on
// the map. A cooling kind still asks the server for its state.
void BuildingDataModuleImpl::LocalUpdateData(const Entries& updateData, bool hasLoginSyncAllData) {
  BuildingMap changed;
  for (const auto& entry : updateData) {
    const Ref<BuildingData> record = UpdateCachedBuilding(*entry);
    if (IsSimulationBuilding(record->sid)) continue;
    changed[record->sid] = record;
    if (IsCoolingDown(record->cid)) RequestData::RequestCDBuildingInfo(record->sid);
  }
  if (!hasLoginSyncAllData && !updateData.empty())
    Broadcast(LocalMessageType::CC_BuildingChanged, changed);
}

// A reply to a request made on the island left may come while the switch waits for the next
// island or once it is entered. What it grew there belongs to the island left, whose kept map
// has it now: the island shown holds its own buildings alone, and an island's map drops what
// such a reply left behind.
BuildingDataModuleImpl::Entries BuildingDataModuleImpl::OfTheShownIsland(const Entries& entries) {
  // A whole map takes the place of what was held. If it names island 3, records of island 2 are
  // forgotten, while those of 3 and those with no island stay.
  if (IsAnIslandsMap(updateProtoId())) {
    const int island = IslandOf(entries);
    const auto isLeftBehind = [island](const BuildingData& record) {
      return island > 0 && record.InstanceID > 0 && record.InstanceID != island;
    };
    for (const Ref<BuildingData>& record : Select(true, isLeftBehind)) Forget(record);
    return entries;
  }
  // Any other reply changes single buildings, so only its foreign entries are left out and no
  // record is dropped.
  Entries own = entries;
  std::erase_if(own, [](const auto& entry) { return IsOfAnotherIsland(*entry, CurrentIsland()); });
  return own;
}

// Changes the record in place when there is one, so those who hold it see the new state, and makes
// one otherwise.
Ref<BuildingData> BuildingDataModuleImpl::UpdateCachedBuilding(const protos::Building& update) {
  Ref<BuildingData> record = GetBuilding(update.sid);
  // The lists by tag hang on the kind. They are dropped for a new building or a changed cid, but
  // not for a move or a new level, and the test has to come before the update overwrites the old
  // cid.
  if (!record || record->cid != update.cid) ClearCacheBuildingsByTagId();
  if (record) {
    // This must come before the update, while the record still knows its old cell. For a move from
    // 4, 7 to 5, 7 the entry at 4, 7 goes here and the one at 5, 7 is made below. The other way
    // round, 4, 7 would still lead to the building.
    Unindex(record);
    record->UpdateData(update);
  } else {
    record = buildingDatas[update.sid] = MakeRef<BuildingData>(update);
  }
  // A stored building keeps its last cell, where another may stand by now.
  if (!record->isIdle || !GetBuilding(record->Cell())) _buildingMap[record->Cell()] = record;
  return record;
}

void BuildingDataModuleImpl::Unindex(const Ref<BuildingData>& building) {
  // The cell is freed only if it leads to this very building, as another may have taken it since.
  if (GetBuilding(building->Cell()) == building) _buildingMap.erase(building->Cell());
}

// Handles only the regions that a reply opens. The entries themselves are the business of the
// other overload.
void BuildingDataModuleImpl::UpdateData(const Entries&, bool,
                                        const Ref<protos::Common_response_S>& responseS) {
  if (!responseS || !responseS->data || !responseS->updates) return;
  const auto& opened = responseS->updates->unlockTile;
  if (!opened || opened->cids.empty() ||
      std::ranges::count(kLoginReplies, responseS->data->protoId) > 0)
    return;
  // The reply joins the queue before the feeds are asked, so held ones are released in the order
  // in which they came.
  m_Common_response_SQueue.push_back(responseS);
  if (BuildingFeeds::Instance().HoldsOpenedGround()) return;
  try {
    ReleaseHeldReplies();
  } catch (const std::exception& error) {
    Log::Warning("任务消息合并自动散雾 BuildingDataModuleImpl error Message = {0}", error.what());
  }
}

void BuildingDataModuleImpl::ReleaseHeldReplies() {
  while (!m_Common_response_SQueue.empty()) {
    const Ref<protos::Common_response_S> response = m_Common_response_SQueue.front();
    // The reply leaves the queue before it is worked on. If that throws, the same reply does not
    // come up again and the later ones wait for the next release.
    m_Common_response_SQueue.pop_front();
    RemoveRuinsOfOpenedRegions(*response);
  }
}

void BuildingDataModuleImpl::RemoveData(const std::vector<std::string>& sids) {
  if (GuideOwnsTheData()) return;
  // The loop runs over a copy, so what a removal sets off may change the caller's list. A sid
  // named twice is skipped the second time, its record being gone.
  for (const std::string& sid : std::vector(sids)) {
    const Ref<BuildingData> record = GetBuilding(sid);
    if (!record) continue;
    Log::Guard([&] { ForgetInCachedIslands(sid); });
    // The building is looked up before its record is forgotten, and only for a sid that reads as a
    // positive number: "12" is looked for, "-3" is not.
    const Handle<BuildingEvent> building =
        TryParseInt(sid).value_or(0) > 0 ? BuildingUtils::GetBuildingEventBySid(sid) : nullptr;
    Forget(record);
    // The building is told last, when the records no longer hold it.
    if (building) building->PostUnlockSuccess();
  }
}

void BuildingDataModuleImpl::LocalRemoveData(const std::vector<std::string>& updateData) {
  for (const std::string& sid : std::vector(updateData)) {
    if (const Ref<BuildingData> record = GetBuilding(sid)) Forget(record);
  }
}

void BuildingDataModuleImpl::ClearIslandDatas() {
  for (const Ref<BuildingData>& record : GetAllIslandBuilding()) Forget(record);
}

// The one place where a building leaves every side record. The caller must hold a Ref of its own,
// because sid refers into the building and is still read after the entry in buildingDatas is
// erased.
void BuildingDataModuleImpl::Forget(const Ref<BuildingData>& building) {
  const std::string& sid = building->sid;
  // The cell index is found through the building's cell and does not go with the entry in
  // buildingDatas, so it is cleared apart.
  Unindex(building);
  buildingDatas.erase(sid);
  ClearCacheBuildingsByTagId();
  DropGift(sid);
  DropCooldown(sid);
  if (const auto limited = GetLimitedTimeData(sid)) HideTag(*limited);
  limitedTimeDatas.erase(sid);
  BuildBusinessShopTagLogic::RemoveBuildBusiness(sid);
  businessShopDatas.erase(sid);
}

// Takes the building out of the maps kept in memory, so that an island shown from them does not
// bring it back. The change reaches the cache only with UpdateCacheData.
void BuildingDataModuleImpl::ForgetInCachedIslands(const std::string& sid) {
  // The current island's map is loaded at the first removal and then reused. When the cache has
  // none, there is nothing to take out.
  if (allBuildings.empty()) {
    const int island = CurrentIsland();
    const auto cached =
        DataCacheProvider::Instance().GetCacheData(island, kIslandMapReply, CacheVersion(island));
    if (cached) allBuildings[island] = NetUtils::Encode<protos::Updates>(*cached);
  }
  for (const auto& [island, map] : allBuildings) {
    // The sid is sought in every map held, as the caller does not say which island it is of.
    std::erase_if(map->building, [&](const auto& entry) { return entry->sid == sid; });
  }
}

void BuildingDataModuleImpl::UpdateCacheData() {
  for (const auto& [island, map] : allBuildings) {
    DataCacheProvider::Instance().SetCacheData(island, kIslandMapReply, NetUtils::Decode(*map),
                                               CacheVersion(island));
  }
}

// Makes an entry from each record, with stored and simulation buildings among them.
std::vector<Ref<protos::Building>> BuildingDataModuleImpl::ToDataCacheProvider() const {
  Entries entries;
  for (const auto& [sid, record] : buildingDatas) entries.push_back(record->ToProtosBuilding());
  return entries;
}

// Only asks the server. The building stays on the map until the reply comes, and a refusal changes
// nothing here.
void BuildingDataModuleImpl::RemoveBuilding(Handle<BuildingEvent> buildingEvent) {
  if (!buildingEvent) return;
  const Vec3i cell(buildingEvent->cellPos.x, buildingEvent->cellPos.y, 0);
  protos::ReplaceOrnamentBuilding_C request;
  request.id = buildingEvent->GetNode()->name;
  // For a building at 4, 7 the text is "4_7_0_0".
  request.strStream = Format("{0}_{1}_0_0", cell.x, cell.y);
  // The reply needs only the cell, copied into the callback, so it has no owner and does not rely
  // on the building or this module.
  NetManager::Post(request, {kNoOwner, [cell](const Ref<protos::ReplaceOrnamentBuilding_S>& reply) {
                               TakeTheServersReplace(*reply, cell);
                             }});
}

}  // namespace thornvale
