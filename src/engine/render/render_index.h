#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/layers.h"

namespace engine {

// The running renderers, filed by the squares of the world that they touch, so that finding those
// in view costs nothing for those out of it.
class RenderIndex {
 public:
  static RenderIndex& Get();

  int64_t NextSequence() { return _nextSequence++; }
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  // Its bounds may have changed.
  void MarkStale(Renderer& renderer);
  // Only its node moved: its bounds in the node's space stand.
  void MarkMoved(Renderer& renderer);

  // In no particular order.
  std::vector<Renderer*> InView(const Rect& view, LayerBits layers);
  // Tells the renderers that came into sight, and those that left it, since the last call.
  void SetVisible(const std::vector<Renderer*>& seen);

 private:
  // Squares are counted in halfwords: the farthest lies some 130,000 units out, and a slot
  // keeps to a cache line.
  struct Square {
    int16_t x = 0;
    int16_t y = 0;
  };
  struct Squares {
    Square first{0, 0};
    Square last{-1, -1};

    int64_t Count() const;
    bool Holds(const Squares& other) const;
    bool Holds(int x, int y) const;
    bool Covers(const Rect& box) const;
  };
  // What a refile and a query read and write of a filed renderer, in one cache line: a figure in
  // view is placed anew in every frame, and one that steps out of its fence is filed again.
  struct alignas(64) Slot {
    Handle<Node> node;
    Rect local;     // In the node's space, when bounded.
    Rect bounds;    // In the world, when bounded.
    Squares filed;  // Where it is filed: a mover's with some slack around its bounds.
  };
  static_assert(sizeof(Slot) == 64);
  // What else the index knows of each slot, apart, so that a step marks one byte.
  enum Flag : uint8_t {
    kQueued = 1,    // Waits on `_stale`.
    kChanged = 2,   // More than moved: the local bounds are asked again.
    kBounded = 4,   // It has bounds.
    kOversize = 8,  // Filed in `_oversize`.
    kFenced = 16,   // Its node is fenced in its squares, so its bounds are found when it is seen.
  };

  static Squares SquaresOf(const Rect& rect);
  static Squares WithSlack(const Rect& bounds);
  void Enqueue(int index, uint8_t why);
  void PrefetchAhead(const std::vector<int>& stale, size_t i) const;
  void RefileStale();
  void Refile(int index);
  void Fence(int index, Node& node, bool mayFence);
  void Unfence(int index);
  void File(int index, const Squares& squares);
  void Widen(int index, const Squares& wider);
  void Unfile(int index);

  std::vector<Slot> _slots;
  std::vector<uint8_t> _flags;
  std::vector<Handle<Renderer>> _renderers;
  std::vector<int64_t> _lastQuery;  // The query that last found each, so that it is found once.
  std::vector<int> _free;
  std::vector<int> _stale;
  std::vector<int> _refiling;  // The buffer that the last walk of `_stale` emptied.
  std::vector<int> _oversize;  // Unbounded or too large to file: tested against every view.
  std::unordered_map<Vec2i, std::vector<int>> _squares;
  std::vector<Handle<Renderer>> _visible;
  int64_t _nextSequence = 0;
  int64_t _query = 0;
};

}  // namespace engine
