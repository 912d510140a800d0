#pragma once

#include <string>
#include <vector>

#include "core/state.h"
#include "launch/farm_state_param.h"
#include "protos/fwd.h"

namespace thornvale {

class WorldController;

// What every state that shows an island shares: its world, its map entities, and the copies of
// islands in the reply cache, by which a known island is shown again without the server.
class BaseFarmState : public State {
 public:
  // Subclasses call the first before their own steps, and the second after them.
  void onEnter(const Payload& arg) override;
  void onExit() override;

  // Empties the data modules of the island on show, unless told true.
  static void ClearAllDates(bool switchInstance);
  // Writes what the modules hold into the cache, if that knows the island.
  static void CreateToDataCacheProvider(int FromInstanceId);
  // These play a cached island back into the modules.
  static void Update6912(int instanceId);
  static void Dispatch7505FactoryBuildingNewGetDates(int instanceid);
  static void Dispatch7901FlowerBuildingNewUpdateData(int instanceid);
  static void Dispatch245GiftBuildingDates(int instanceid);
  // These keep the cached islands up with the server's changes.
  static void UpdateToDataCacheProvider(const std::vector<Ref<protos::Building>>& updateDatas);
  static void UpdateToDataCacheProvider(const std::vector<Ref<protos::Task>>& updateDatas);
  static void UpdateToDataCacheProvider(const std::vector<Ref<protos::ActivityInfo>>& updateDatas);
  static void UpdateToDataCacheProviderGiftBuildDates(const Ref<protos::GiftBuildInfo>& newInfo);

  Task<> RefreshWorld();

  // The guide of the player's level, unless it has started or is where the player left off; then
  // that of the first open region of the island on show whose guide has not started.
  static void CheckLevelGuideReturnPoint(int jumpReturnPoint);
  static void CheckGroundLockGuideReturnPoint();

 protected:
  // Takes over the run's one controller, or makes it, and builds the world.
  Task<> CreateWorldController(bool isNeedResetGrid, bool isOtherUserFarm);
  void InternalCreateWorldMap(const std::string& path);
  void InternalCreateWorldMapAudio(const std::string& audioPath);
  static Vec3 GetWorldMapPosition();
  // Opens the view, unless the content lacks it: the island can be played without it.
  static bool OpenIfShipped(const std::string& key, const Payload& arg = {});
  void ReleaseAllEntity();
  void ReleaseWorldMap();
  void ReleaseWorldController();

  FarmStateParam _param;

 private:
  std::vector<int> _worldMap;  // The serial ids of the entities shown.
  Handle<WorldController> _worldController;
};

}  // namespace thornvale
