#pragma once

#include <string>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

class BuildingEvent;

class MonsterBuildData : public RefCounted {
 public:
  Ref<protos::MonsterBuildingInfo> protoBuildInfo;
  Ref<BuildingGift_MonsterBuild> localBuildData;
  float cameraSize = 0;  // The zoom to go back to when the wheel closes.
  Handle<BuildingEvent> buildingevent;
};

// The monsters that are fought with a wheel.
class IMonsterHpTurnTableDataModule {
 public:
  virtual ~IMonsterHpTurnTableDataModule() = default;

  virtual Ref<MonsterBuildData> GetMonsterBuildDataBySid(const std::string& sid) const = 0;
  // Asks the server for the monsters' buildings of the island.
  virtual void RequestMonsterBuildings() = 0;
  // Strikes a monster with a spin of its wheel; the reply comes as its event.
  virtual void RequestMonsterBuildingHurt(const std::string& sid) = 0;
};

}  // namespace thornvale
