// The part of BaseFarmState that keeps islands in the reply cache.
#include "activities/gatherer_camp/gatherer_camp_module.h"
#include "activities/limit_time_activity.h"
#include "buildings/buffs/buff_data_module.h"
#include "buildings/building_data_module.h"
#include "buildings/building_manager.h"
#include "buildings/card_slots/building_card_slot_data_module.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "farm/crops/plant_data_module.h"
#include "farm/factory/factory_data_module.h"
#include "farm/pasture/feed_cow_data_module.h"
#include "instances/instance_data_module.h"
#include "launch/base_farm_state.h"
#include "launch/request_data.h"
#include "net/net_response_package.h"
#include "net/packed_messages.h"
#include "net/prediction/data_cache_provider.h"
#include "net/update_data_manager.h"
#include "protos/building.h"
#include "protos/envelope.h"
#include "protos/factory.h"
#include "protos/farm.h"
#include "protos/flower.h"
#include "tables/MainTask.h"
#include "ui/ui_service.h"
#include "util/ui_util.h"
#include "world/regions/region_data_module.h"
#include "world/tile_data_module.h"

namespace thornvale {
namespace {

// The ids under which the cache holds an island.
constexpr int kMapData = 6912;
constexpr int kFactories = 7505;
constexpr int kPastures = 7901;
constexpr int kGiftBuildings = 245;

DataCacheProvider& Cache() { return DataCacheProvider::Instance(); }

// An activity's island is another each time the activity is held.
int HoldingOf(int island) {
  return GameApp::Resolve<ILimitTimeActivityImp>()->GetServerActivityID(island);
}

// Null means that the cache doesn't know the island, and callers then leave it alone rather than
// start an entry. The holding id must match the one StoreMap passes.
Ref<protos::Updates> LoadMap(int island) {
  const std::optional<Bytes> bytes = Cache().GetCacheData(island, kMapData, HoldingOf(island));
  return bytes ? protos::Parse<protos::Updates>(*bytes) : nullptr;
}

void StoreMap(int island, const protos::Updates& map) {
  Cache().SetCacheData(island, kMapData, protos::Serialize(map), HoldingOf(island));
}

// Overwrites the first record with the same key in its place, or appends when none has it. With
// sids 5 and 8 stored, a new 8 takes the second place and a new 9 becomes the third.
template <class Record>
void ReplaceOrAppend(std::vector<Ref<Record>>& records, const Ref<Record>& record,
                     const auto& keyOf) {
  const auto found = std::ranges::find(records, keyOf(record), keyOf);
  if (found == records.end()) return records.push_back(record);
  *found = record;
}

void DropWhatGoesStale(protos::Updates& map) {
  map.Task.clear();
  map.randomTask.clear();
  map.activityReward.clear();
  // Only the id list is emptied; the message around it stays, and may be missing altogether.
  if (map.completedTask) map.completedTask->taskIdList.clear();
  map.userBroadcast.clear();
  map.taskBean.clear();
  map.beachItem.clear();
  map.ActivityData.clear();
  map.dezaTaskBean.clear();
  map.activityDezaData = nullptr;
  map.instance3In1GiftBean = nullptr;
  // The upgrades module keeps its records over the trip, finishes included: the upgrades that the
  // login found running would otherwise come back over buildings that have been finished since.
  map.buildingUp.clear();
  // The player's own record is the account's, not the island's: kept since the island was last
  // fetched, it would take the level, experience and bought room back to what they were then.
  map.user.clear();
}

// The crops on these buildings' plots as they stand now. The island's map was first kept as the
// login found it, and its crops would come back with it on the way home, reaped since or not.
std::vector<Ref<protos::PlantCrop>> CropsOn(const std::vector<Ref<protos::Building>>& buildings) {
  std::vector<Ref<protos::PlantCrop>> crops;
  const auto plants = GameApp::Resolve<IPlantDataModule>();
  if (!plants) return crops;
  for (const auto& building : buildings) {
    // A building without a crop gives null and is passed over, so the result can be shorter than
    // the building list.
    if (const Ref<PlantData> crop = plants->GetData(building->sid))
      crops.push_back(crop->ToPlantCrop());
  }
  return crops;
}

}  // namespace

// Empties modules that CreateToDataCacheProvider reads, so an island that is to be kept must be
// written to the cache before this runs.
void BaseFarmState::ClearAllDates(bool switchInstance) {
  if (switchInstance) return;
  GameApp::Resolve<IBuildingDataModule>()->ClearAllBuilding();
  GameApp::Resolve<ITileDataModule>()->ClearTileData();
  GameApp::Resolve<IRegionDataModule>()->ClearAllRegion();
  GameApp::Resolve<IBigRegionDataModule>()->ClearAllRegion();
  GameApp::Resolve<IBuildingCardSlotDataModule>()->ClearAllCardSlotDates();
  GameApp::Resolve<IBuffDataModule>()->Clear();
  GameApp::Resolve<IFactoryDataModule>()->ClearWhenSwitchInstance();
  GameApp::Resolve<IFeedCowDataModule>()->ClearWhenSwitchInstance();
  UIUtil::ClearAllChild(Game::UI()->PendNode());
}

void BaseFarmState::CreateToDataCacheProvider(int FromInstanceId) {
  // Starts from the stored map and replaces only the fields set below, so the others, such as
  // tasks and activities, keep what the cache held. An unknown island also skips the factory, gift
  // and pasture entries.
  const Ref<protos::Updates> map = LoadMap(FromInstanceId);
  if (!map) return;
  const auto buildings = GameApp::Resolve<IBuildingDataModule>();
  map->building = buildings->ToDataCacheProvider();
  for (const auto& building : map->building) building->instanceId = FromInstanceId;
  // Must follow the building list, whose sids are used to look up the crops.
  map->plantcrop = CropsOn(map->building);
  map->tile = GameApp::Resolve<ITileDataModule>()->ToDataCacheProvider();
  map->unlockTile = GameApp::Resolve<IRegionDataModule>()->ToDataCacheProvider();
  map->bigRegionUnlock = GameApp::Resolve<IBigRegionDataModule>()->ToDataCacheProvider();
  map->buildingCardSlot = GameApp::Resolve<IBuildingCardSlotDataModule>()->ToDataCacheProvider();
  map->buffs = GameApp::Resolve<IBuffDataModule>()->ToDataCacheProvider();
  StoreMap(FromInstanceId, *map);

  protos::FactoryBuildingNewGetDates_S factories;
  factories.factoryBuildingInfos = GameApp::Resolve<IFactoryDataModule>()->ToDataCacheProvider();
  // Unlike the map, the factory, gift and pasture entries are stored without a holding id, and the
  // methods that read them pass none either.
  Cache().SetCacheData(FromInstanceId, kFactories, protos::Serialize(factories));
  protos::TryGetGiftBuildingInfo_S gifts;
  gifts.giftBuildInfos = buildings->GiftInfoToDataCacheProvider();
  Cache().SetCacheData(FromInstanceId, kGiftBuildings, protos::Serialize(gifts));
  // The pastures are a packed list of separate messages, so they have to be read back with
  // UnpackList.
  Cache().SetCacheData(FromInstanceId, kPastures,
                       PackList(GameApp::Resolve<IFeedCowDataModule>()->ToDataCacheProvider()));
}

// Wraps the cached map in a common response, so that it enters the modules through NetUpdate as a
// server reply would. The gatherer camp is not taken from the cache but requested afterwards, and
// only if the map was found.
void BaseFarmState::Update6912(int instanceId) {
  const auto reply = MakeRef<protos::Common_response_S>();
  reply->updates = LoadMap(instanceId);
  if (!reply->updates) return;
  // Has to come before NetUpdate, or the stale records would reach the modules. LoadMap parsed a
  // fresh copy, so the stored entry keeps them.
  DropWhatGoesStale(*reply->updates);
  UpdateDataManager::Instance().NetUpdate(kMapData, reply->updates, false, reply);
  GameApp::Resolve<IGathererCampModule>()->ReqGathererCampBean(instanceId);
}

void BaseFarmState::Dispatch7505FactoryBuildingNewGetDates(int instanceid) {
  const std::optional<Bytes> bytes = Cache().GetCacheData(instanceid, kFactories);
  if (bytes) Log::Guard([&] { BuildingManager::Instance().SeverDataHandler({0, bytes}); });
}

void BaseFarmState::Dispatch7901FlowerBuildingNewUpdateData(int instanceid) {
  const std::optional<Bytes> bytes = Cache().GetCacheData(instanceid, kPastures);
  if (!bytes) return;
  Log::Guard([&] {
    // Pastures are replayed one by one: the building manager takes each before it is broadcast,
    // with the cache id serving as the message id.
    for (const auto& pasture : UnpackList<protos::FlowerBuildingNewGetData_S>(*bytes)) {
      const auto package = NetResponsePackage::Of(*pasture);
      BuildingManager::Instance().OnFlowerGetDataSuccess(pasture);
      Broadcast(kPastures, package);
    }
  });
}

void BaseFarmState::Dispatch245GiftBuildingDates(int instanceid) {
  const std::optional<Bytes> bytes = Cache().GetCacheData(instanceid, kGiftBuildings);
  if (!bytes) return;
  Log::Guard([&] {
    // Gift buildings go out as a local message with the stored bytes unparsed, where the factories
    // are handed straight to the building manager.
    Broadcast(LocalMessageType::LoginGiftBuildingDataInit, NetResponsePackage{0, bytes});
  });
}

void BaseFarmState::UpdateToDataCacheProvider(
    const std::vector<Ref<protos::Building>>& updateDatas) {
  // Groups the changes by island, so that each map is loaded and stored once. Two buildings on
  // island 4 and one on island 7 cost two loads and at most two stores.
  std::map<int, Ref<protos::Updates>> maps;
  for (const auto& building : updateDatas) {
    if (building->instanceId <= 0) continue;
    const auto [map, isNew] = maps.try_emplace(building->instanceId);
    // A null map is remembered too, so an island the cache lacks is looked up only once per call.
    if (isNew) map->second = LoadMap(building->instanceId);
    if (map->second)
      ReplaceOrAppend(map->second->building, building, [](const auto& one) { return one->sid; });
  }
  for (const auto& [island, map] : maps) {
    if (map) StoreMap(island, *map);
  }
}

void BaseFarmState::UpdateToDataCacheProvider(const std::vector<Ref<protos::Task>>& updateDatas) {
  for (const auto& task : updateDatas) {
    const auto row = MainTask_Data::Get(task->taskId);
    // The task's table row tells which island it belongs to; a task without a row, or on an island
    // not cached, is passed over. Each pass loads the map anew and so sees what the pass before it
    // stored.
    const Ref<protos::Updates> map = row ? LoadMap(row->InstanceID) : nullptr;
    if (!map) continue;
    map->Task.push_back(task);
    StoreMap(row->InstanceID, *map);
  }
}

void BaseFarmState::UpdateToDataCacheProvider(
    const std::vector<Ref<protos::ActivityInfo>>& updateDatas) {
  // Activities are kept in the home island's map, whichever island they run on. If home is not
  // cached, none are kept.
  const Ref<protos::Updates> home = LoadMap(RequestData::kHomeIsland);
  if (!home) return;
  for (const auto& activity : updateDatas) {
    // Type and island together make the key: type 3 on island 20 and type 3 on island 21 stay side
    // by side, while a newer record of type 3 on island 20 replaces the older.
    ReplaceOrAppend(home->ActivityData, activity,
                    [](const auto& one) { return std::pair(one->activityType, one->instanceId); });
  }
  StoreMap(RequestData::kHomeIsland, *home);
}

void BaseFarmState::UpdateToDataCacheProviderGiftBuildDates(
    const Ref<protos::GiftBuildInfo>& newInfo) {
  // The island on show is left out: its gift data is written as a whole from the building module
  // by CreateToDataCacheProvider, which would overwrite a change made here.
  if (newInfo->instanceId == GameApp::Resolve<IInstanceDataModule>()->InstanceId()) return;
  const std::optional<Bytes> bytes = Cache().GetCacheData(newInfo->instanceId, kGiftBuildings);
  if (!bytes) return;
  const auto gifts = protos::Parse<protos::TryGetGiftBuildingInfo_S>(*bytes);
  auto& infos = gifts->giftBuildInfos;
  const auto old =
      std::ranges::find(infos, newInfo->sid, [](const auto& info) { return info->sid; });
  // The old record is erased and the new one goes to the end, so order is not kept: sids 1, 2, 3
  // with a new 2 become 1, 3, 2. A sid not yet stored is simply added.
  if (old != infos.end()) infos.erase(old);
  infos.push_back(newInfo);
  Cache().SetCacheData(newInfo->instanceId, kGiftBuildings, protos::Serialize(*gifts));
}

}  // namespace thornvale
