/*
 * Sorts the tile rows into ground, road and building lists once, at construction, and collects the
 * ids of special and walkable tiles. List queries return these stored groups, while queries about
 * a single tile fetch its row by id.
 */
#include "config/tile_cfg.h"

#include "core/game_app.h"
#include "core/log.h"
#include "services/localization/localization_service.h"

namespace thornvale {

using CConst::GroundType;

TileCfg::TileCfg() {
  for (const auto& tile : Ground_tile::All()) {
    AddToGroup(tile);
    // Both flags are read whatever group the tile landed in, so a tile that AddToGroup leaves out
    // can still be listed here.
    if (tile->TipSpecial == 1) _special.push_back(tile->ID);
    if (tile->RoleCanWalkOnIt == 1) _walkable.push_back(tile->ID);
  }
  // Ground and road lists are not sorted and keep table order.
  for (auto& buildings : _buildings) SortRows(buildings, &Ground_tile::buildingSort);
}

void TileCfg::AddToGroup(const Ref<Ground_tile>& tile) {
  const GroundType kind{tile->tp};
  const int type = tile->buildingType;
  if (kind == GroundType::Ground) return _grounds.push_back(tile);
  if (kind == GroundType::Road) return _roads.push_back(tile);
  // A tile of another kind still counts as a building if its building type is Prosperity. Ground
  // and road tiles have already returned above.
  if (kind != GroundType::Building &&
      CConst::BuildingType{type} != CConst::BuildingType::Prosperity)
    return;
  // The type is an array index, so it is checked first: 7 is the last slot and 8 is logged and
  // dropped.
  if (type < 0 || type >= kBuildingTypes) {
    return Log::Error("{0}.Init() ID:{1}, buildingType:{2}", "TileCfg", tile->ID, type);
  }
  _buildings[type].push_back(tile);
}

std::string TileCfg::GetName(int id) const {
  const auto tile = GetCfgDataById(id);
  if (!tile || tile->Name.empty()) return "";
  return GameApp::Resolve<ILocalizationService>()->GetString(tile->Name);
}

const RowList<Ground_tile>* TileCfg::GetCfgsByEditType(CConst::EditMode tp) const {
  if (tp == CConst::EditMode::Road) return &_roads;
  return tp == CConst::EditMode::Ground ? &_grounds : nullptr;
}

const RowList<Ground_tile>& TileCfg::GetBuildingByType(int buildingType) const {
  if (buildingType >= 0 && buildingType < kBuildingTypes) return _buildings[buildingType];
  Log::Error("{0}.GetBuildingByType() buildingType:{1}", "TileCfg", buildingType);
  // The empty member gives the returned reference something that lives as long as the catalogue.
  return _none;
}

bool TileCfg::IsWideRoad(int groundId) const {
  const auto tile = GetCfgDataById(groundId);
  // A road with Row 1 is not wide; one with Row 2 is.
  return GroundType{tile->tp} == GroundType::Road && tile->Row > 1;
}

bool TileCfg::IsFence(int groundId) const {
  const auto tile = GetCfgDataById(groundId);
  return tile && CConst::RoadType{tile->RoadType} == CConst::RoadType::Fence;
}

bool TileCfg::IsPeopleBuilding(int cid, int& peopleNum) const {
  const auto tile = GetCfgDataById(cid);
  // Written for an unknown tile too, so the caller never sees a stale number.
  peopleNum = tile ? tile->Satisfaction : 0;
  return peopleNum > 0;
}

bool TileCfg::IsSpecial(int id) const { return std::ranges::find(_special, id) != _special.end(); }

}  // namespace thornvale
