#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/tile_asset.h"

namespace engine {

// Diamond cells: x runs to the upper right and y to the upper left. A cell's position is its
// bottom corner; its z is not used.
class IsoGrid : public Component {
 public:
  Vec2 cellSize{1, 0.5f};

  void Fields(auto& visit) { visit("cellSize", cellSize); }

  Vec3 CellToWorld(Vec3i cell) const;
  Vec3 CellCenterToWorld(Vec3i cell) const;
  Vec3i WorldToCell(Vec3 world) const;
};

// A sparse layer of tiles on the grid of its node or an ancestor, drawn from the top of the screen
// down. Only the cells in view are visited.
class TileMap : public Renderer {
 public:
  Color color;
  Vec2 tileAnchor{0, 0};  // Where in its cell a sprite's pivot lies; (0.5, 0.5) is the middle.

  void Fields(auto& visit) {
    Renderer::Fields(visit);
    visit("color", color);
    visit("tileAnchor", tileAnchor);
  }

  // None empties the cell.
  void SetTile(Vec3i cell, Ref<TileAsset> tile);
  Ref<TileAsset> GetTile(Vec3i cell) const;
  bool HasTile(Vec3i cell) const { return CellAt(Vec2i(cell)) != nullptr; }
  void Clear();
  int TileCount() const { return _count; }
  // Those that hold a tile, row by row.
  std::vector<Vec3i> Cells() const;

  // What the cell shows, given its neighbours.
  Ref<Sprite> GetSprite(Vec3i cell) const;
  Handle<Node> GetObject(Vec3i cell) const;
  // A cell's own tint lasts as long as its tile.
  void SetColor(Vec3i cell, Color tint);
  Color GetColor(Vec3i cell) const;

  Vec3 CellToWorld(Vec3i cell) const;
  Vec3i WorldToCell(Vec3 world) const;

  void Paint(Painter& painter) override;

 private:
  static constexpr int kChunkShift = 4;
  static constexpr int kChunkSide = 1 << kChunkShift;

  struct Cell {
    Ref<TileAsset> tile;
    const RuleTile* ruleTile = nullptr;  // The same tile, if it has rules.
    Color color;
    Neighbours like = 0;
  };
  using Chunk = std::array<Cell, kChunkSide * kChunkSide>;
  struct Placed {
    Handle<Node> original;
    Handle<Node> copy;
  };

  static Vec2i ChunkOf(Vec2i at) { return {at.x >> kChunkShift, at.y >> kChunkShift}; }
  static size_t PlaceOf(Vec2i at);
  Cell* CellAt(Vec2i at) const;  // Null for an empty one.
  Vec2 CellSize() const;
  void Widen(Vec2i at, const Cell& cell);
  void Refresh(Vec2i at);
  void PlaceObject(Vec2i at, Handle<Node> original);
  static int CellsLeftInChunk(Vec2i at);
  void PaintRun(Painter& painter, const Chunk& chunk, Vec2i at, int cells, Vec2 cellSize) const;
  void PaintCell(Painter& painter, Vec2i at, const Cell& cell, Vec2 cellSize) const;

  std::unordered_map<Vec2i, std::unique_ptr<Chunk>> _chunks;
  std::unordered_map<Vec2i, Placed> _objects;
  int _count = 0;
  // The columns (x - y) and rows (x + y) of the screen that tiles were put on.
  Vec2i _firstPlace{0, 0};
  Vec2i _lastPlace{0, 0};
  Vec2 _reach{0, 0};  // How far a sprite extends from its pivot at most.
};

}  // namespace engine
