/*
 * Sends the requests that fill the game's modules at login and on a change of island, and works
 * out lists that such requests need. Most methods only post a message and leave the reply to its
 * listeners; a few attach a handler that updates a module or lets a waiting coroutine continue.
 * The factory and pasture requests share GetFactoryBuildingDatas, which matches the player's
 * buildings against ids from the config tables.
 */
#include "launch/request_data.h"

#include <algorithm>

#include "account/bepraised_data_module.h"
#include "activities/limit_time_activity.h"
#include "buildings/building_data_module.h"
#include "buildings/building_manager.h"
#include "core/constants/c_const.h"
#include "core/game_app.h"
#include "core/log.h"
#include "devtools/is_gm.h"
#include "instances/instance_data_module.h"
#include "launch/login_batch.h"
#include "net/login_data_cache.h"
#include "net/net_manager.h"
#include "net/net_tips.h"
#include "net/prediction/data_cache_provider.h"
#include "player/utility.h"
#include "protos/login_data.h"
#include "protos/ship_order.h"
#include "protos/visit.h"
#include "social/other_build_farm_state_param.h"
#include "tables/Build.h"
#include "tables/Farm.h"
#include "world/islands/island_controller.h"

namespace thornvale {
namespace {

constexpr int kMapDataId = protos::LoginReqData_S::kId;

int CurrentIsland() { return GameApp::Resolve<IInstanceDataModule>()->InstanceId(); }

// The visit has already emptied the island's modules, so home comes back from the reply cache.
void GoHome() {
  GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(Utility::GetMajorCityId());
}

}  // namespace

Task<> RequestData::RequestLoginReqData() {
  // The batch is fetched once; later calls return at once while the cache is marked as fetched.
  if (LoginDataCache::Fetched()) co_return;
  const CompletionSource<> arrived;
  const auto handOn = [arrived](const Ref<protos::LoginReqData_S>& batch) {
    // Marked before the batch is handed on. The guard then makes sure that SetResult is reached
    // even if handing on throws, since the coroutine below would otherwise wait for ever.
    LoginDataCache::MarkFetched();
    Log::Guard([&] { HandOnLoginBatch(*batch); });
    arrived.SetResult();
  };
  // On failure `arrived` is not set: the caller stays suspended, and the player is offered a
  // restart.
  NetManager::Post(protos::LoginReqData_C(), {kNoOwner, handOn}, [] {
    NetTips::OfferRestart("请求失败", NetTips::Text("Exl_ErrorCode_NO_ALLOW_ACCESS"));
  });
  co_await arrived.task();
  co_await NextFrame();
}

void RequestData::RequestOtherMapData(Callback<> cb, int64_t uid) {
  protos::GetPlayerData_C request;
  request.uid = uid;
  NetManager::Post(request, {kNoOwner, [cb](const Ref<protos::GetPlayerData_S>& reply) {
                               // The visit begins before `cb` runs, so the callback can rely on
                               // it. `cb` is called without a check and must be set.
                               IslandController::Instance().BeginVisit(reply->uid);
                               cb();
                             }});
}

// This is not a coroutine: `param` is read and the request posted before it returns, so the
// reference need not live on. The reply completes the task, while a failure runs GoHome.
Task<> RequestData::RequestOtherFarmBuild(const OtherBuildFarmStateParam& param) {
  protos::GetFriendMap_C request;
  request.otherUid = param.OtherUserUid;
  const CompletionSource<> arrived;
  NetManager::Post(request, {kNoOwner, arrived.Setter()}, &GoHome);
  return arrived.task();
}

void RequestData::RequestGiftBuildingInfo(int instanceId) {
  protos::TryGetGiftBuildingInfo_C request;
  request.instanceId = instanceId;
  NetManager::Post(request);
}

void RequestData::RequestCDBuildingInfo(const std::string& sid) {
  protos::GetCollectBuilding_C request;
  request.sid = sid;
  request.instanceId = CurrentIsland();
  NetManager::Post(request);
}

void RequestData::RequestEnterInstance() {
  const int island = CurrentIsland();
  const int version = GameApp::Resolve<ILimitTimeActivityImp>()->GetServerActivityID(island);
  // The server is told of the entry only if map data for this island is cached at the version of
  // its current activity; otherwise nothing is sent.
  if (DataCacheProvider::Instance().GetCacheData(island, kMapDataId, version)) {
    NetManager::Post(protos::EnterInstance_C());
  }
}

void RequestData::RequestShipOrder() { NetManager::Post(protos::TryRefreshShipOrder_C()); }

void RequestData::RequestPraisedData(Callback<> then) {
  NetManager::Post(protos::GetPraiseData_C(),
                   {kNoOwner, [then](const Ref<protos::GetPraiseData_S>& reply) {
                      // The module is updated before `then` runs, and `then` may be empty.
                      GameApp::Resolve<IBepraisedDataModule>()->SetPraiseinfo(reply->info);
                      if (then) then();
                    }});
}

Task<> RequestData::RequestMapData() { co_await NextFrame(); }

Task<> RequestData::RequestBuffData() { co_await NextFrame(); }

std::vector<int> RequestData::GetAllFactory() {
  std::vector<int> ids;
  for (const auto& row : Build_buliding::All()) ids.push_back(row->bulidId);
  return ids;
}

std::vector<int> RequestData::GetAllPlant() {
  std::vector<int> ids;
  for (const auto& row : Farm_FarmData::All()) ids.push_back(row->FarmId);
  return ids;
}

// Serves factories and pastures alike, depending on the ids passed in. The result follows the
// order of the building data, not of the ids, and an id listed twice still yields each building
// once, since only a count above zero matters.
std::vector<Ref<BuildingData>> RequestData::GetFactoryBuildingDatas(const std::vector<int>& ids) {
  std::vector<Ref<BuildingData>> found;
  for (const auto& [sid, building] :
       GameApp::Resolve<IBuildingDataModule>()->GetAllBuildingDates()) {
    if (std::ranges::count(ids, building->cid) > 0) found.push_back(building);
  }
  return found;
}

void RequestData::ForceRequestFactoryData() {
  // Nothing is requested for a GM or in another player's city.
  if (IsGM::Get() || Utility::IsOtherCityScene()) return;
  OrderedMap<std::string, int> factories;
  for (const auto& factory : GetFactoryBuildingDatas(GetAllFactory())) {
    factories[factory->sid] = factory->cid;
  }
  // All factories go out in a single call, keyed by sid, whereas RequestFactoryData makes one call
  // per factory.
  BuildingManager::Instance().RequestBuilding(factories);
}

void RequestData::RequestFactoryData() {
  for (const auto& factory : GetFactoryBuildingDatas(GetAllFactory())) {
    BuildingManager::Instance().RequestBuilding(factory->sid, factory->cid, {});
  }
}

void RequestData::RequestPlantData() {
  for (const auto& pasture : GetFactoryBuildingDatas(GetAllPlant())) {
    BuildingManager::Instance().RequestFarm(pasture->sid, pasture->cid, {});
  }
}

// Cuts the tile range into a square grid, column by column, so the area at a given column and row
// has the index column * MAP_SPLIT_NUM + row. If both limits ran from 0 to 100 with a split of 4,
// areas would measure 25 by 25, and column 2, row 1 would start at (50, 25) with index 9.
std::vector<Rect> RequestData::GetAllMapArea() {
  const int width = (CConst::TileLimitXMax - CConst::TileLimitXMin) / MAP_SPLIT_NUM;
  const int height = (CConst::TileLimitYMax - CConst::TileLimitYMin) / MAP_SPLIT_NUM;
  std::vector<Rect> areas;
  for (int column = 0; column < MAP_SPLIT_NUM; ++column) {
    for (int row = 0; row < MAP_SPLIT_NUM; ++row) {
      areas.push_back({static_cast<float>(CConst::TileLimitXMin + column * width),
                       static_cast<float>(CConst::TileLimitYMin + row * height),
                       static_cast<float>(width), static_cast<float>(height)});
    }
  }
  return areas;
}

}  // namespace thornvale
