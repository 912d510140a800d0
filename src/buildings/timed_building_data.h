#pragma once

#include "buildings/building_data.h"

// What the building data module keeps beside the records of buildings that change with time.
namespace thornvale {

struct BuildingLock_tile;

// A building that the server replaces once it has cooled down. Asks for that when the time is up.
class CDBuildingData : public RefCounted {
 public:
  explicit CDBuildingData(Ref<protos::CollectBuildingInfo> info);

  // The seconds left.
  int countdownTime() const;
  void dispose();

  Ref<protos::CollectBuildingInfo> protoBuildInfo;
  Ref<BuildingLock_tile> buildinglocktile;

 private:
  int cdTimerId = 0;
};

// A building that goes some minutes after the player first came to its island.
class BuildingLimitedTimeData : public RefCounted {
 public:
  BuildingLimitedTimeData(Ref<BuildingData> building, Ref<BuildingLock_tile> lock)
      : buildingdata(std::move(building)), buildinglockTile(std::move(lock)) {}

  // Starts the countdown anew.
  void RefreshTag();
  int GetCountDownTime() const;
  void dispose();

  Ref<BuildingData> buildingdata;
  Ref<BuildingLock_tile> buildinglockTile;
  int entitySerialId = 0;  // Of its tag, which writes it.
  int countdownTime = 0;

 private:
  void OnTimeUp();

  int cdTimerId = 0;
};

}  // namespace thornvale
