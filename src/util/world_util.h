#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/constants/c_const_enums.h"
#include "core/prelude.h"

namespace engine {
class Node;
}

namespace thornvale {

struct Ground_tile;

// Between the screen, the world and the cells of the map. On screen a cell's x runs right and up,
// its y left and up; a cell is 1 wide and 0.5 high.
class WorldUtil {
 public:
  // Different cells, in the order of their adding.
  using CellSet = std::vector<Vec3i>;
  enum class TilePosDir { Up, Down, Left, Right };

  static Vec3 Screen2WorldPos(Vec2 screenPoint);
  static Vec3i Screen2CellPos(Vec2 screenPoint);
  static Vec3i WorldPos2CellPos(Vec3 position);
  // Where things of that cell stand: a little above its bottom corner.
  static Vec3 CellPos2WorldPos(Vec3i cell);
  static Vec3 CellPos2WorldPosNotOffset(Vec3i cell);
  // The middle of the cell's diamond on the ground, half its height above its bottom corner.
  static Vec3 CellMiddle(Vec3i cell);
  static Vec3 GetTileCenterPos(Vec3 position);
  static Vec3i CellPos2WideCellPos(Vec3i cell);
  // On the interface's canvas.
  static Vec2 CellPos2ScreenPos(Vec3i cell);

  // A building's origin and turn as one number, which is above 0.
  static int Pos2Int(Vec3i cell, bool turned);
  static Vec3i Int2Pos(int packed);
  static bool Int2TurnFlag(int packed);

  // How far a building reaches along x and y, and the cells that it covers from its origin.
  static Vec2i Extent(const Ground_tile& row, bool turned);
  static std::vector<Vec3i> Footprint(Vec3i origin, Vec2i extent);
  // Grows towards the top of the screen.
  static int GetOrderByCellPos(Vec3i cell, int Row, int Col);
  static int GetOrderByCol(Vec3i cell, int Row, int Col);

  // From "x_y|x_y". Throws when a coordinate is no number.
  static CellSet Str2CellposList(std::string_view text);
  // The corners on the outline of a region, and its exposed edges as pairs of corners.
  static CellSet GetSurround(const CellSet& region);
  static std::vector<CellSet> GetSurround2(const CellSet& region);
  static Vec3i GetPos(Vec3i cell, TilePosDir dir);
  // Corners in the order of a walk: round a closed outline, and from each to any neighbour.
  static std::vector<Vec3i> SurroundSort(CellSet points);
  static std::vector<Vec3i> SurroundSort2(CellSet points);

  // By a Ground_tile row's `tp`: the prefix of its icon's address, and the mode that edits it.
  static std::string cfgType2ImgPath(int tp);
  static CConst::EditMode cfg2mode(int tp);
  static void setObjectSortingLayer(Handle<Node> object, std::string_view layerName);
  // Every pair of numbers is in.
  static bool InRect(int, int) { return true; }
};

// The building tags of Ground_tile rows.
class WorldUtility {
 public:
  static std::vector<int> GetTags(const Ref<Ground_tile>& row);
  // A part that is no number is logged and reads as 0.
  static std::vector<int> ParseTags(const Ref<Ground_tile>& row);
  static bool ContainsTags(const Ref<Ground_tile>& row, int tag);
  // Any of them.
  static bool ContainsTags(const Ref<Ground_tile>& row, const std::vector<int>& tags);
  static bool ContainsTags(const Ref<Ground_tile>& row,
                           const std::vector<CConst::BuildingTag>& tags);
  static bool ContainsTag(const Ref<Ground_tile>& row, int tag);
  static bool ContainsTag(const Ref<Ground_tile>& row, std::string_view tag);
};

}  // namespace thornvale
