#pragma once

#include <string>

#include "buildings/building_data.h"
#include "core/event_object.h"

namespace thornvale {

struct Ground_tile;

enum class ModelType { BuildingModelType, BeachModelType };

// Who and where one building or beach object on the map is. The model of a building that is still
// being placed has the sid FARM_STORE_SIMUL_SID, until the server names a building on its cell.
class BuildingModel : public RefCounted, public EventObserver {
 public:
  // Throws when there is no record of that sid.
  BuildingModel(std::string sid, Vec3i cellPos, bool isTurn);
  // Needs no record for a beach object or for a building that is being placed.
  BuildingModel(std::string sid, int cid, Vec3i cellPos, bool isTurn, ModelType modelType);

  // Reads the cid and the level from the record again; throws when there is none.
  void Update(std::string sid, Vec3i cellPos, bool isTurn);
  void beachUpdate(int cid, std::string sid, Vec3i cellPos, bool isTurn);
  // Takes the sid of the record on its cell, if there is one.
  void UpdateSelf();
  // Stops waiting for the server's sid.
  void Release();
  // A building being placed that is put down only after the update that named it, as one bought in
  // the shop is, takes the sid of the record of its kind on its cell, as that update would have
  // given it.
  void TakeTheSidOfItsRecord();
  Ref<BuildingModel> DeepCopy() const;

  bool IsBeingPlaced() const;
  bool IsIslandBuilding() const;
  bool IsSimulationBuilding() const;
  bool IsRewardAreaGate() const;
  Ref<Ground_tile> GetCfgData() const;
  // The id of its BuildUpdate_data row.
  int UpgradeRowId() const { return cid * 10 + level; }
  // The cells that it covers, turn included.
  Rect Footprint() const;

  void handleEvent(const EventObject& event) override;

  std::string sid;
  int cid = 0;
  Vec3i cellPos{0};
  bool isTurn = false;
  int level = 1;
  ModelType modelType = ModelType::BuildingModelType;
  bool isShowHand = false;  // The upgrade popup should point at a missing material.
  Ref<BuildingData> data;   // None for a beach object, and while being placed.

 private:
  void TakeTheServersSid(std::string serverSid);
};

}  // namespace thornvale
