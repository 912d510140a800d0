#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "net/login_data_cache.h"

namespace thornvale {

class BuildingData;
struct OtherBuildFarmStateParam;

// The requests with which the island states fetch what they show.
class RequestData {
 public:
  static constexpr int kHomeIsland = LoginDataCache::kHomeIsland;
  // The map's tiles are split into this many areas across and as many up.
  static constexpr int MAP_SPLIT_NUM = 3;

  // Fetches the batch of the player's data, once for each login, and hands each reply in it to its
  // listeners. If the server refuses, the player is offered a restart and the task never ends.
  static Task<> RequestLoginReqData();

  static void RequestOtherMapData(Callback<> cb, int64_t uid);
  // On an error the client goes home and the task never ends.
  static Task<> RequestOtherFarmBuild(const OtherBuildFarmStateParam& param);
  static void RequestGiftBuildingInfo(int instanceId);
  static void RequestCDBuildingInfo(const std::string& sid);
  // Only for an island that was shown from the cache.
  static void RequestEnterInstance();
  static void RequestShipOrder();
  // Calls back once the likes have arrived.
  static void RequestPraisedData(Callback<> then = {});
  // These two come with the login batch, so there is only a frame to wait.
  static Task<> RequestMapData();
  static Task<> RequestBuffData();

  // The kinds of building that are factories, and that are pastures.
  static std::vector<int> GetAllFactory();
  static std::vector<int> GetAllPlant();
  static std::vector<Ref<BuildingData>> GetFactoryBuildingDatas(const std::vector<int>& ids);
  static void ForceRequestFactoryData();
  static void RequestFactoryData();
  static void RequestPlantData();
  // The areas of the map's tiles, column by column from the least corner; what a whole division
  // leaves over at the far edges is in none.
  static std::vector<Rect> GetAllMapArea();
};

}  // namespace thornvale
