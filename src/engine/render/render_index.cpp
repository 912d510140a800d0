#include "engine/render/render_index.h"

#include "engine/base/log.h"
#include "engine/base/prefetch.h"
#include "engine/base/run_local.h"

namespace engine {
namespace {

constexpr float kSquareSize = 4;
constexpr int kMostSquares = 64;
constexpr int kFarthestSquare = 1 << 20;

RunLocal<RenderIndex> instance;

}  // namespace

RenderIndex& RenderIndex::Get() { return *instance; }

int64_t RenderIndex::Squares::Count() const {
  return int64_t{last.x - first.x + 1} * (last.y - first.y + 1);
}

RenderIndex::Squares RenderIndex::SquaresOf(const Rect& rect) {
  const auto square = [](float at) {
    return FloorToInt(at > -kFarthestSquare ? std::min<float>(at, kFarthestSquare)
                                            : -kFarthestSquare);
  };
  const Vec2 low = rect.min() / kSquareSize;
  const Vec2 high = rect.max() / kSquareSize;
  return {{square(low.x), square(low.y)}, {square(high.x), square(high.y)}};
}

void RenderIndex::Add(Renderer& renderer) {
  if (renderer._slot >= 0) return;
  if (_free.empty()) {
    _free.push_back(static_cast<int>(_slots.size()));
    _slots.emplace_back();
    _queued.push_back(false);
  }
  renderer._slot = _free.back();
  _free.pop_back();
  Slot& slot = _slots[renderer._slot];
  slot.renderer = &renderer;
  slot.node = renderer.GetNode();
  MarkStale(renderer);
}

void RenderIndex::Remove(Renderer& renderer) {
  if (renderer._slot < 0) return;
  Unfile(renderer._slot);
  Slot& slot = _slots[renderer._slot];
  slot.renderer = nullptr;
  slot.node = nullptr;
  _free.push_back(std::exchange(renderer._slot, -1));
}

void RenderIndex::MarkStale(Renderer& renderer) {
  if (renderer._slot < 0) return;
  _slots[renderer._slot].changed = true;
  Enqueue(renderer._slot);
}

void RenderIndex::MarkMoved(Renderer& renderer) {
  if (renderer._slot >= 0) Enqueue(renderer._slot);
}

void RenderIndex::Enqueue(int index) {
  if (!_queued[index]) _stale.push_back(index);
  _queued[index] = true;
}

void RenderIndex::Unfile(int index) {
  Slot& slot = _slots[index];
  if (std::exchange(slot.oversize, false)) std::erase(_oversize, index);
  const Squares squares = std::exchange(slot.squares, {});
  for (int y = squares.first.y; y <= squares.last.y; ++y) {
    for (int x = squares.first.x; x <= squares.last.x; ++x) {
      const auto square = _squares.find({x, y});
      // An emptied square stays, for the next figure that walks into it.
      std::erase(square->second, index);
    }
  }
}

void RenderIndex::Refile(int index) {
  _queued[index] = false;
  Slot& slot = _slots[index];
  // Figures walk in every frame, so a move reads only the node, not the renderer and its picture.
  if (!slot.node) return;
  if (std::exchange(slot.changed, false)) {
    if (!slot.renderer) return;
    slot.local = slot.renderer->LocalBounds();
  }
  // Reading the transform makes the node report its next move.
  const Affine& world = slot.node->WorldTransform();
  slot.bounds = slot.local ? std::optional(world.Apply(*slot.local)) : std::nullopt;
  const Squares squares = slot.bounds ? SquaresOf(*slot.bounds) : Squares();
  const bool oversize = !slot.bounds || squares.Count() > kMostSquares;
  if (oversize ? slot.oversize : squares == slot.squares) return;

  Unfile(index);
  slot.oversize = oversize;
  if (oversize) return _oversize.push_back(index);
  slot.squares = squares;
  for (int y = squares.first.y; y <= squares.last.y; ++y) {
    for (int x = squares.first.x; x <= squares.last.x; ++x) _squares[{x, y}].push_back(index);
  }
}

// Each stage reads what the one before it asked for: the slot, its node's liveness record, and the
// lines of the node that its world transform comes from.
void RenderIndex::PrefetchAhead(const std::vector<int>& stale, size_t i) const {
  constexpr size_t kStage = 4;
  const auto slotAt = [&](size_t ahead) { return &_slots[stale[i + ahead]]; };
  if (i + 3 * kStage < stale.size()) {
    Prefetch(slotAt(3 * kStage));
    Prefetch(reinterpret_cast<const char*>(slotAt(3 * kStage)) + kCacheLine);
  }
  if (i + 2 * kStage < stale.size()) Prefetch(slotAt(2 * kStage)->node.liveness().get());
  if (i + kStage >= stale.size()) return;
  if (const Node* node = slotAt(kStage)->node.get()) {
    for (int line = 0; line < 3; ++line) {
      Prefetch(reinterpret_cast<const char*>(node) + line * kCacheLine);
    }
  }
}

void RenderIndex::RefileStale() {
  const std::vector<int> stale = std::exchange(_stale, {});
  for (size_t i = 0; i < stale.size(); ++i) {
    PrefetchAhead(stale, i);
    Refile(stale[i]);
  }
}

std::vector<Renderer*> RenderIndex::InView(const Rect& view, LayerBits layers) {
  RefileStale();

  ++_query;
  std::vector<Renderer*> found;
  const auto consider = [&](const std::vector<int>& indices) {
    for (const int index : indices) {
      Slot& slot = _slots[index];
      if (std::exchange(slot.query, _query) == _query) continue;
      if (slot.bounds && !slot.bounds->Overlaps(view)) continue;
      Renderer* renderer = slot.renderer.get();
      if (renderer && layers & LayerBit(renderer->GetNode()->layer)) found.push_back(renderer);
    }
  };
  consider(_oversize);
  const Squares squares = SquaresOf(view);
  if (squares.Count() > static_cast<int64_t>(_squares.size())) {
    for (const auto& [at, indices] : _squares) consider(indices);
    return found;
  }
  for (int y = squares.first.y; y <= squares.last.y; ++y) {
    for (int x = squares.first.x; x <= squares.last.x; ++x) {
      if (const auto square = _squares.find({x, y}); square != _squares.end()) {
        consider(square->second);
      }
    }
  }
  return found;
}

void RenderIndex::SetVisible(const std::vector<Renderer*>& seen) {
  const int64_t now = ++_query;
  std::vector<Handle<Renderer>> changed;
  const std::vector<Handle<Renderer>> before = std::exchange(_visible, {});
  for (Renderer* renderer : seen) {
    if (std::exchange(renderer->_seenAt, now) == now) continue;
    _visible.emplace_back(renderer);
    if (!std::exchange(renderer->_visible, true)) changed.emplace_back(renderer);
  }
  for (const Handle<Renderer>& renderer : before) {
    if (!renderer || renderer->_seenAt == now) continue;
    renderer->_visible = false;
    changed.push_back(renderer);
  }
  for (const Handle<Renderer>& renderer : changed) {
    if (!renderer) continue;
    Guarded("visibility", [&] { renderer->visibilityChanged.Invoke(renderer->_visible); });
  }
}

}  // namespace engine
