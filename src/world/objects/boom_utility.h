#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/component.h"
#include "tables/fwd.h"

namespace engine {
class Material;
}  // namespace engine

namespace thornvale {

class BuildingEvent;

// What a bomb reaches.
class BoomUtility {
 public:
  static std::vector<Vec3i> GetAroundCellPos(Vec3i cellPos, const Ref<BuildingBoom_Data>& boomData);
  // `direction` 1 is left, 2 up, 3 right and 4 down.
  static std::vector<Vec3i> GetRectangleAroundCellPos(int length, int direction, Vec3i cellPos);
  static std::vector<Vec3i> GetBlockAroundCellPos(int range, Vec3i cellPos);
  // The sids of the buildings that it would destroy.
  static std::vector<std::string> GetAroundBuildings(const Ref<BuildingBoom_Data>& boomData,
                                                     Vec3i cellPos);
  static std::vector<std::string> GetAroundBuildings(int buildingCid, Vec3i cellPos);
  static bool IsCanBeBoom(Handle<BuildingEvent> buildingEvent);
  static bool isTaskLock(Handle<BuildingEvent> buildingEvent);
};

// Outlines the sprite on its node for as long as it lives.
class BombSpriteOutline : public Component {
 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Ref<Material> _original;
};

}  // namespace thornvale
