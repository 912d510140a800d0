/*
 * Writes a short debug line for three of the layout records and defines the sheet routines. The
 * exports return without touching their arguments and the imports give an empty list, so callers
 * must accept an empty result.
 */
#include "devtools/layout_sheets.h"

#include "core/log.h"

namespace thornvale {

void GroundlockStruct::Print() const { Log::Debug("ID = {0} , TilePos = {1}", ID, TilePos); }

void GroundLock_LockPoint_Struct::Print() const { Log::Debug("ID = {0} , Point = {1}", id, Point); }

void GroundLock_Tile_Struct::Print() const {
  // The cells come from LockParam, as this record has no TilePos field.
  Log::Debug("ID = {0} , TilePos = {1}", id, LockParam);
}

void GroundDataToServer::SaveToExcel(const std::vector<Ground_Struct>&) {}

void GroundLockAutoUpdate::DoExcel(int) {}

void GroundLockPointAutoUpdate::DoExcel(int) {}

std::vector<GroundLock_LockPoint_Struct> GroundLockPointAutoUpdate::ImportExcel(int) { return {}; }

void GroundLockPointAutoUpdate::ExportBuildData(const std::string&) {}

void GroundTileAutoUpdate::DoExcel(int) {}

std::vector<GroundLock_Tile_Struct> GroundTileAutoUpdate::ImportExcel(int) { return {}; }

}  // namespace thornvale
