#pragma once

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
  struct Squares {
    Vec2i first{0, 0};
    Vec2i last{-1, -1};

    int64_t Count() const;
    bool operator==(const Squares&) const = default;
  };
  struct Slot {
    Handle<Renderer> renderer;
    Handle<Node> node;
    std::optional<Rect> local;
    std::optional<Rect> bounds;
    Squares squares;
    bool oversize = false;
    bool changed = false;  // More than moved: the local bounds are asked again.
    int64_t query = 0;
  };

  static Squares SquaresOf(const Rect& rect);
  void Enqueue(int index);
  void PrefetchAhead(const std::vector<int>& stale, size_t i) const;
  void RefileStale();
  void Refile(int index);
  void Unfile(int index);

  std::vector<Slot> _slots;
  // Whether each slot waits on `_stale`, apart from the slots: a step marks one byte of these.
  std::vector<bool> _queued;
  std::vector<int> _free;
  std::vector<int> _stale;
  std::vector<int> _oversize;  // Unbounded or too large to file: tested against every view.
  std::unordered_map<Vec2i, std::vector<int>> _squares;
  std::vector<Handle<Renderer>> _visible;
  int64_t _nextSequence = 0;
  int64_t _query = 0;
};

}  // namespace engine
