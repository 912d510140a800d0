#pragma once

#include <string>

#include "core/prelude.h"
#include "core/singleton.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"

namespace thornvale {

class FactoryBuildData;
class FeedCowViewData;
struct NetResponsePackage;

// Turns a tap on a building into the feature behind it.
class BuildingManager : public Singleton<BuildingManager> {
 public:
  // One factory's data, from the cache or else from the server.
  void RequestBuilding(const std::string& sid, int cid,
                       Callback<void(Ref<FactoryBuildData>)> callback);
  // Refreshes the views of these factories, given as sid and cid.
  void RequestBuilding(const OrderedMap<std::string, int>& dict);
  void RequestFarm(const std::string& sid, int cid, Callback<void(Ref<FeedCowViewData>)> callback);
  // Take the server's data of all factories, and of one pasture.
  void SeverDataHandler(const NetResponsePackage& data);
  void OnFlowerGetDataSuccess(Ref<protos::FlowerBuildingNewGetData_S> reply);
};

}  // namespace thornvale
