/*
 * Keeps the tiles of an isometric map in chunks and paints those in view. SetTile stores a tile,
 * widens the area that Paint searches, then refreshes the cell and the rule tiles around it.
 * Refresh caches which neighbours are alike, and those bits choose the sprites, the overlays and
 * the object copied onto the cell. Paint works in rows (x + y) and columns (x - y) of the screen,
 * not in cells.
 */
#include "engine/render/tile_map.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace engine {
namespace {

Vec2 CellToLocal(Vec2 cell, Vec2 cellSize) {
  // With cells of (1, 0.5), cell (2, 1) lands at (0.5, 0.75).
  return Vec2(cell.x - cell.y, cell.x + cell.y) * cellSize / 2.0f;
}

Vec3i LocalToCell(Vec3 local, Vec2 cellSize) {
  const Vec2 scaled = Vec2(local) / cellSize;
  // Undoes CellToLocal: (0.5, 0.75) over (1, 0.5) is (0.5, 1.5), whose sum and difference give
  // cell (2, 1). Flooring, unlike truncating, keeps points below zero in their own cell.
  return {FloorToInt(scaled.y + scaled.x), FloorToInt(scaled.y - scaled.x), 0};
}

Sprite* Pick(const std::vector<Ref<Sprite>>& sprites, Vec2i at) {
  if (sprites.empty()) return nullptr;
  // The choice depends on the cell alone, so it holds from frame to frame without being stored.
  // Unsigned arithmetic lets negative cells and overflow wrap.
  uint32_t hash =
      static_cast<uint32_t>(at.x) * 0x9e3779b1u ^ static_cast<uint32_t>(at.y) * 0x85ebca6bu;
  hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
  return sprites[(hash >> 16) % sprites.size()].get();
}

Sprite* BaseSprite(const TileAsset& tile, const RuleTile* rules, Neighbours like, Vec2i at) {
  // A rule that fits replaces the tile's sprites even when it has none of its own; the base is
  // then empty.
  const RuleTile::Rule* rule = rules ? rules->RuleFor(like) : nullptr;
  return Pick(rule ? rule->sprites : tile.sprites, at);
}

}  // namespace

Vec3 IsoGrid::CellToWorld(Vec3i cell) const {
  return GetNode()->LocalToWorld({CellToLocal(Vec2(cell), cellSize), 0});
}

Vec3 IsoGrid::CellCenterToWorld(Vec3i cell) const {
  return GetNode()->LocalToWorld({CellToLocal(Vec2(cell) + 0.5f, cellSize), 0});
}

Vec3i IsoGrid::WorldToCell(Vec3 world) const {
  return LocalToCell(GetNode()->WorldToLocal(world), cellSize);
}

size_t TileMap::PlaceOf(Vec2i at) {
  // The mask needs a side that is a power of two. It also serves negative cells: an x of -1 falls
  // in a chunk's last column.
  return (at.y & (kChunkSide - 1)) * kChunkSide + (at.x & (kChunkSide - 1));
}

TileMap::Cell* TileMap::CellAt(Vec2i at) const {
  const auto chunk = _chunks.find(ChunkOf(at));
  if (chunk == _chunks.end()) return nullptr;
  Cell& cell = (*chunk->second)[PlaceOf(at)];
  // A cell without a tile counts as missing, just like one whose chunk was never made.
  return cell.tile ? &cell : nullptr;
}

Vec2 TileMap::CellSize() const {
  const Handle<IsoGrid> grid = GetNode()->GetInParents<IsoGrid>();
  return grid ? grid->cellSize : Vec2(1, 0.5f);
}

void TileMap::SetTile(Vec3i position, Ref<TileAsset> tile) {
  const Vec2i at(position);
  // Leaves the tint as it is when the tile stays, and makes no chunk for clearing an empty cell.
  if (GetTile(position) == tile) return;
  std::unique_ptr<Chunk>& chunk = _chunks[ChunkOf(at)];
  if (!chunk) chunk = std::make_unique<Chunk>();
  Cell& cell = (*chunk)[PlaceOf(at)];
  const bool wasFilled = static_cast<bool>(cell.tile);
  // Starts the cell afresh, so a tint set on the former tile is gone. The cast is kept so that
  // painting need not repeat it.
  cell = {tile, dynamic_cast<const RuleTile*>(tile.get())};
  // Must come before the count changes, as Widen takes a count of zero to mean that the area
  // starts anew.
  if (tile) Widen(at, cell);
  _count += static_cast<bool>(tile) - wasFilled;

  Refresh(at);
  // Only rule tiles look at their neighbours, so the others around need no refresh.
  for (const Vec2i offset : kNeighbourOffsets) {
    const Cell* neighbour = CellAt(at + offset);
    if (neighbour && neighbour->ruleTile) Refresh(at + offset);
  }
}

void TileMap::Widen(Vec2i at, const Cell& cell) {
  const Vec2i place(at.x - at.y, at.x + at.y);
  // The area grows but does not shrink when tiles go, so it may be larger than needed, never too
  // small.
  _firstPlace = _count == 0 ? place : glm::min(_firstPlace, place);
  _lastPlace = _count == 0 ? place : glm::max(_lastPlace, place);
  const auto include = [this](const std::vector<Ref<Sprite>>& sprites) {
    for (const Ref<Sprite>& sprite : sprites) {
      const Rect bounds = sprite->Bounds();
      // The farthest that any sprite extends from its position, on either side of each axis.
      _reach = glm::max(_reach, glm::max(-bounds.min(), bounds.max()));
    }
  };
  include(cell.tile->sprites);
  if (!cell.ruleTile) return;
  // All rules count, since a later change nearby can bring any of them into use.
  for (const RuleTile::Rule& rule : cell.ruleTile->rules) include(rule.sprites);
}

void TileMap::Refresh(Vec2i at) {
  Cell* cell = CellAt(at);
  // An emptied cell still comes here, so that its object is removed.
  if (!cell) return PlaceObject(at, nullptr);
  if (!cell->ruleTile) return PlaceObject(at, cell->tile->object);
  cell->like = 0;
  for (int i = 0; i < 8; ++i) {
    const Cell* neighbour = CellAt(at + kNeighbourOffsets[i]);
    if (neighbour && cell->tile->IsLike(*neighbour->tile)) cell->like |= 1 << i;
  }
  const RuleTile::Rule* rule = cell->ruleTile->RuleFor(cell->like);
  PlaceObject(at, rule ? rule->object : cell->tile->object);
}

void TileMap::PlaceObject(Vec2i at, Handle<Node> original) {
  if (const auto placed = _objects.find(at); placed != _objects.end()) {
    // The same template keeps its copy, so a neighbour's change does not reset the object.
    if (placed->second.original == original) return;
    const Handle<Node> old = placed->second.copy;
    _objects.erase(placed);
    if (old) old->DestroyNow();
  }
  if (!original) return;
  const Handle<Node> copy = Instantiate(original, GetNode());
  if (copy) copy->SetLocalPosition({CellToLocal(Vec2(at) + tileAnchor, CellSize()), 0});
  // Recorded even when no copy was made, so that the next refresh with this template does not try
  // again.
  _objects[at] = {original, copy};
}

Ref<TileAsset> TileMap::GetTile(Vec3i cell) const {
  const Cell* found = CellAt(Vec2i(cell));
  return found ? found->tile : nullptr;
}

void TileMap::Clear() {
  _chunks.clear();
  _count = 0;
  // The list is emptied before any node is destroyed, so the loop walks one that nothing else can
  // reach.
  for (const auto& [at, placed] : std::exchange(_objects, {})) {
    if (placed.copy) placed.copy->DestroyNow();
  }
}

std::vector<Vec3i> TileMap::Cells() const {
  std::vector<Vec3i> cells;
  for (const auto& [place, chunk] : _chunks) {
    for (int i = 0; i < kChunkSide * kChunkSide; ++i) {
      if (!(*chunk)[i].tile) continue;
      // Reverses PlaceOf: the remainder is the x within the chunk and the quotient the y.
      cells.emplace_back(place * kChunkSide + Vec2i(i % kChunkSide, i / kChunkSide), 0);
    }
  }
  std::ranges::sort(cells, {}, [](Vec3i cell) { return std::pair(cell.y, cell.x); });
  return cells;
}

Ref<Sprite> TileMap::GetSprite(Vec3i cell) const {
  const Cell* found = CellAt(Vec2i(cell));
  if (!found) return {};
  return BaseSprite(*found->tile, found->ruleTile, found->like, Vec2i(cell));
}

Handle<Node> TileMap::GetObject(Vec3i cell) const {
  const auto placed = _objects.find(Vec2i(cell));
  return placed == _objects.end() ? nullptr : placed->second.copy;
}

void TileMap::SetColor(Vec3i cell, Color tint) {
  if (Cell* found = CellAt(Vec2i(cell))) found->color = tint;
}

Color TileMap::GetColor(Vec3i cell) const {
  const Cell* found = CellAt(Vec2i(cell));
  return found ? found->color : kWhite;
}

Vec3 TileMap::CellToWorld(Vec3i cell) const {
  return GetNode()->LocalToWorld({CellToLocal(Vec2(cell), CellSize()), 0});
}

Vec3i TileMap::WorldToCell(Vec3 world) const {
  return LocalToCell(GetNode()->WorldToLocal(world), CellSize());
}

void TileMap::Paint(Painter& painter) {
  if (_count == 0) return;
  const Vec2 cellSize = CellSize();
  const Rect view = painter.VisibleRect();
  const Vec2 anchor = CellToLocal(tileAnchor, cellSize);
  // CellToLocal solved for column and row, with the view widened by the sprites' reach. With a
  // cell width of 1, a view from -2 to 2, a reach of 0.5 and no anchor offset, columns -5 to 5 are
  // searched.
  const Vec2 low = (view.min() - anchor - _reach) * 2.0f / cellSize;
  const Vec2 high = (view.max() - anchor + _reach) * 2.0f / cellSize;
  const Vec2i first = glm::max(_firstPlace, Vec2i(CeilToInt(low.x), CeilToInt(low.y)));
  const Vec2i last = glm::min(_lastPlace, Vec2i(FloorToInt(high.x), FloorToInt(high.y)));

  // Higher rows lie farther up the screen and go first, so lower ones overlap them.
  for (int row = last.y; row >= first.y; --row) {
    // A cell's row and column are both even or both odd.
    for (int column = first.x + ((first.x ^ row) & 1); column <= last.x;) {
      const Vec2i at((row + column) / 2, (row - column) / 2);
      // Cells of a row lie two columns apart: from column 1 to a last of 6 there are (6 - 1) / 2 +
      // 1 = 3, at 1, 3 and 5.
      const int cells = std::min(CellsLeftInChunk(at), (last.x - column) / 2 + 1);
      if (const auto chunk = _chunks.find(ChunkOf(at)); chunk != _chunks.end()) {
        PaintRun(painter, *chunk->second, at, cells, cellSize);
      }
      column += 2 * cells;
    }
  }
}

// Along a row of the screen a cell's x grows by one and its y falls by one, so a row crosses a
// chunk in a run of cells, which one look-up finds, and an empty chunk costs that alone.
int TileMap::CellsLeftInChunk(Vec2i at) {
  // The run ends at the chunk's right or bottom edge: with three cells left to the right and two
  // downwards, it is two long.
  return std::min(kChunkSide - (at.x & (kChunkSide - 1)), (at.y & (kChunkSide - 1)) + 1);
}

void TileMap::PaintRun(Painter& painter, const Chunk& chunk, Vec2i at, int cells,
                       Vec2 cellSize) const {
  // The count must not exceed the run, or PlaceOf would wrap round to wrong cells of this same
  // chunk.
  for (int i = 0; i < cells; ++i, ++at.x, --at.y) {
    if (const Cell& cell = chunk[PlaceOf(at)]; cell.tile) PaintCell(painter, at, cell, cellSize);
  }
}

void TileMap::PaintCell(Painter& painter, Vec2i at, const Cell& cell, Vec2 cellSize) const {
  const Vec2 position = CellToLocal(Vec2(at) + tileAnchor, cellSize);
  const Color tint = color * cell.color * cell.tile->color;
  if (const Sprite* sprite = BaseSprite(*cell.tile, cell.ruleTile, cell.like, at)) {
    painter.DrawSprite(*sprite, position, tint);
  }
  if (!cell.ruleTile) return;
  for (const RuleTile::Rule& rule : cell.ruleTile->rules) {
    // Every overlay that fits is drawn, later ones over earlier ones, even where the base has no
    // sprite.
    if (!rule.overlay || !rule.Fits(cell.like)) continue;
    if (const Sprite* sprite = Pick(rule.sprites, at)) painter.DrawSprite(*sprite, position, tint);
  }
}

}  // namespace engine
