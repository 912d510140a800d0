#pragma once

#include <array>

#include "config/row_index.h"
#include "core/constants/c_const_enums.h"
#include "core/singleton.h"
#include "tables/Ground.h"

namespace thornvale {

// The catalogue of what can occupy a map cell: ground, roads and buildings.
class TileCfg : public Singleton<TileCfg> {
 public:
  TileCfg();

  Ref<Ground_tile> GetCfgDataById(int id) const { return Ground_tile::Get(id); }
  // Localized; empty for an unknown or nameless tile.
  std::string GetName(int id) const;

  // What the edit mode offers. Null for the modes other than Ground and Road.
  const RowList<Ground_tile>* GetCfgsByEditType(CConst::EditMode tp) const;
  const RowList<Ground_tile>& GetAllGround() const { return _grounds; }
  // In display order. A type outside 0 to 7 is logged and has none.
  const RowList<Ground_tile>& GetBuildingByType(int buildingType) const;
  const std::vector<int>& GetRoleCanWalkOnGround() const { return _walkable; }

  // Throws for an unknown tile.
  bool IsWideRoad(int groundId) const;
  bool IsFence(int groundId) const;
  // `peopleNum` becomes the population that the building adds.
  bool IsPeopleBuilding(int cid, int& peopleNum) const;
  bool IsSpecial(int id) const;

 private:
  static constexpr int kBuildingTypes = 8;

  void AddToGroup(const Ref<Ground_tile>& tile);

  RowList<Ground_tile> _grounds;
  RowList<Ground_tile> _roads;
  std::array<RowList<Ground_tile>, kBuildingTypes> _buildings;
  const RowList<Ground_tile> _none;
  std::vector<int> _walkable;
  std::vector<int> _special;
};

}  // namespace thornvale
