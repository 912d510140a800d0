#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/prelude.h"
#include "core/singleton.h"
#include "engine/scene/component.h"

namespace thornvale {

class BuildingEvent;
class CursorBuilding;

// The sides on which a fence has a neighbour, as seen on the screen.
ENGINE_ENUM(FenceTileDirType, NoneAround = 0, One_LeftUp = 1, One_LeftDown = 2, One_RightDown = 3,
            One_RightUp = 4, Two_Near_LeftUp_LeftDown = 5, Two_Near_LeftUp_RightUp = 6,
            Two_Near_LeftDown_RightDown = 7, Two_Near_RightDown_RightUp = 8,
            Two_Far_LeftUp_RightDown = 9, Two_Far_LeftDown_RightUp = 10,
            Three_LeftUp_LeftDown_RightDown = 11, Three_LeftDown_RightDown_RightUp = 12,
            Three_RightDown_RightUp_LeftUp = 13, Three_RightUp_LeftUp_LeftDown = 14, Four = 15);

struct FenceTileDirPrefab {
  FenceTileDirType dirType = FenceTileDirType::NoneAround;
  Handle<Node> prefab;

  void Fields(auto& visit) {
    visit("dirType", dirType);
    visit("prefab", prefab);
  }
};

// The pieces of one kind of fence, on the template "TileMap/Fence/<cid>".
class FenceTile : public Component {
 public:
  void Fields(auto& visit) {
    visit("defaultTile", defaultTile);
    visit("listTile", listTile);
  }

  void Init();
  // The default piece where the kind has none for those neighbours.
  Handle<Node> GetPrefab(bool leftUpHas, bool leftDownHas, bool rightDownHas,
                         bool rightUpHas) const;

  FenceTileDirPrefab defaultTile;
  std::vector<FenceTileDirPrefab> listTile;

 private:
  std::map<std::string, Handle<Node>> dic;
};

// Joins fences up: each shows the piece that fits its four neighbours, of whatever kind.
class FenceContrller : public Singleton<FenceContrller> {
 public:
  Handle<Node> GetDefaultPrefab(int cid);
  // `extra` counts as a fence too.
  Handle<Node> GetPrefabByCellPos(int cid, Vec3i cellPos, std::optional<Vec3i> extra = {});

  // Picks again the pieces around `center`: as if a fence stood there, and as the map is.
  void UpdateAroundFence(Vec3i center);
  void UpdateFence(Vec3i center);
  // The same for the cursor of the edit mode, if it carries a fence.
  void UpdateCursorBuilding(Handle<CursorBuilding> cursorBuilding, Vec3 worldPos);
  void UpdateFence(Handle<CursorBuilding> cursorBuilding, Vec3i center);

  void Add(Handle<BuildingEvent> buildingEvent);
  void RefeshAll();

 private:
  Handle<FenceTile> InitFenceByCid(int cid);

  std::map<int, Handle<FenceTile>> DicFenceCls;
  std::vector<Handle<BuildingEvent>> listFenceBuilding;
};

// Swaps the piece of one fence.
class FenceObject : public Component {
 public:
  void UpdateFence(std::optional<Vec3i> extra = {});
};

}  // namespace thornvale
