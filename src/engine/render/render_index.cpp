#include "engine/render/render_index.h"

#include <cstdint>

#include "engine/base/log.h"
#include "engine/base/prefetch.h"
#include "engine/base/run_local.h"
#include "engine/scene/world_placement.h"

namespace engine {
namespace {

constexpr float kSquareSize = 4;
constexpr int kMostSquares = 64;
constexpr float kFarthestSquare = INT16_MAX;
// How far a mover may go from where it was filed before it is filed again.
constexpr float kSlack = 2;
// A mover that steps out keeps the squares that it was filed in as well, while all together are no
// more than these: a figure that walks to and fro then soon has squares that hold its whole walk,
// where it would otherwise be filed again at each turn.
constexpr int64_t kMostRoamingSquares = 16;
// How far inside its squares a fence keeps a box, as a share of how far out it lies, so that the
// rounding of the box's placement never takes it out of them.
constexpr float kFenceMargin = 1e-5f;

RunLocal<RenderIndex> instance;

// The world transform of a fenced node, without refreshing its own, which its steps within the
// fence leave stale.
Affine FencedPlacement(const Node& node) {
  if (node.HasRect() || node.LocalAngles() != Vec3(0)) return node.WorldTransform();
  return WorldPlacement(node.RawParent(), Vec2(node.LocalPosition()), node.LocalScale(), Vec3(0));
}

// What Affine::Apply gives, without its general case for what neither turns nor slants.
Rect Place(const Affine& world, const Rect& local) {
  if (world.xAxis.y != 0 || world.yAxis.x != 0) return world.Apply(local);
  const Vec2 scale(world.xAxis.x, world.yAxis.y);
  const Vec2 center = world.origin + scale * local.center();
  const Vec2 reach = glm::abs(scale * local.size()) / 2.0f;
  return Rect::FromMinMax(center - reach, center + reach);
}

}  // namespace

RenderIndex& RenderIndex::Get() { return *instance; }

int64_t RenderIndex::Squares::Count() const {
  return int64_t{last.x - first.x + 1} * (last.y - first.y + 1);
}

bool RenderIndex::Squares::Holds(const Squares& other) const {
  return first.x <= other.first.x && first.y <= other.first.y && other.last.x <= last.x &&
         other.last.y <= last.y;
}

bool RenderIndex::Squares::Holds(int x, int y) const {
  return first.x <= x && x <= last.x && first.y <= y && y <= last.y;
}

// The same as holding the squares of the box, without working those out.
bool RenderIndex::Squares::Covers(const Rect& box) const {
  return first.x * kSquareSize <= box.x && first.y * kSquareSize <= box.y &&
         box.x + box.width < (last.x + 1) * kSquareSize &&
         box.y + box.height < (last.y + 1) * kSquareSize;
}

RenderIndex::Squares RenderIndex::SquaresOf(const Rect& rect) {
  // Clamped first, so that the whole number exists; NaN goes to the lowest.
  const auto square = [](float at) {
    at /= kSquareSize;
    at = at > -kFarthestSquare ? std::min(at, kFarthestSquare) : -kFarthestSquare;
    const int whole = static_cast<int>(at);
    return static_cast<int16_t>(whole - (at < static_cast<float>(whole)));
  };
  return {{square(rect.x), square(rect.y)},
          {square(rect.x + rect.width), square(rect.y + rect.height)}};
}

RenderIndex::Squares RenderIndex::WithSlack(const Rect& bounds) {
  const Squares wide = SquaresOf({bounds.x - kSlack, bounds.y - kSlack, bounds.width + 2 * kSlack,
                                  bounds.height + 2 * kSlack});
  return wide.Count() > kMostSquares ? SquaresOf(bounds) : wide;
}

void RenderIndex::Add(Renderer& renderer) {
  if (renderer._slot >= 0) return;
  if (_free.empty()) {
    _free.push_back(static_cast<int>(_slots.size()));
    _slots.emplace_back();
    _flags.push_back(0);
    _renderers.emplace_back();
    _lastQuery.push_back(0);
  }
  renderer._slot = _free.back();
  _free.pop_back();
  _renderers[renderer._slot] = &renderer;
  _slots[renderer._slot].node = renderer.GetNode();
  MarkStale(renderer);
}

void RenderIndex::Remove(Renderer& renderer) {
  if (renderer._slot < 0) return;
  const int index = std::exchange(renderer._slot, -1);
  Unfile(index);
  Unfence(index);
  _slots[index].node = nullptr;
  _renderers[index] = nullptr;
  // A slot that is still queued must not be queued twice when it is taken again.
  _flags[index] &= kQueued;
  _free.push_back(index);
}

void RenderIndex::MarkStale(Renderer& renderer) {
  if (renderer._slot >= 0) Enqueue(renderer._slot, kQueued | kChanged);
}

void RenderIndex::MarkMoved(Renderer& renderer) {
  if (renderer._slot >= 0) Enqueue(renderer._slot, kQueued);
}

void RenderIndex::Enqueue(int index, uint8_t why) {
  uint8_t& flags = _flags[index];
  if (!(flags & kQueued)) _stale.push_back(index);
  flags |= why;
}

void RenderIndex::Unfile(int index) {
  uint8_t& flags = _flags[index];
  if (flags & kOversize) std::erase(_oversize, index);
  flags &= ~kOversize;
  const Squares squares = std::exchange(_slots[index].filed, {});
  for (int y = squares.first.y; y <= squares.last.y; ++y) {
    for (int x = squares.first.x; x <= squares.last.x; ++x) {
      // An emptied square stays, for the next figure that walks into it.
      std::erase(_squares.find({x, y})->second, index);
    }
  }
}

void RenderIndex::File(int index, const Squares& squares) {
  _slots[index].filed = squares;
  for (int y = squares.first.y; y <= squares.last.y; ++y) {
    for (int x = squares.first.x; x <= squares.last.x; ++x) _squares[{x, y}].push_back(index);
  }
}

// A mover that roams keeps the squares that it is filed in, so it joins only those it reaches.
void RenderIndex::Widen(int index, const Squares& wider) {
  const Squares before = std::exchange(_slots[index].filed, wider);
  for (int y = wider.first.y; y <= wider.last.y; ++y) {
    for (int x = wider.first.x; x <= wider.last.x; ++x) {
      if (!before.Holds(x, y)) _squares[{x, y}].push_back(index);
    }
  }
}

void RenderIndex::Refile(int index) {
  uint8_t& flags = _flags[index];
  const bool changed = flags & kChanged;
  flags &= ~(kQueued | kChanged);
  Slot& slot = _slots[index];
  // Figures walk in every frame, so a move reads only the node, not the renderer and its picture.
  Node* node = slot.node.get();
  if (!node) return Unfence(index);
  if (changed) {
    const Renderer* renderer = _renderers[index].get();
    if (!renderer) return;
    const std::optional<Rect> local = renderer->LocalBounds();
    flags = local ? flags | kBounded : flags & ~kBounded;
    slot.local = local.value_or(Rect());
  }
  const bool bounded = flags & kBounded;
  // Reading the transform makes the node report its next move, unless it is fenced again below.
  const Affine& world = node->WorldTransform();
  if (bounded) slot.bounds = Place(world, slot.local);
  const Squares squares = bounded ? SquaresOf(slot.bounds) : Squares();
  if (!bounded || squares.Count() > kMostSquares) {
    Unfence(index);
    if (flags & kOversize) return;
    Unfile(index);
    flags |= kOversize;
    return _oversize.push_back(index);
  }
  if ((flags & kOversize) || !slot.filed.Holds(squares)) {
    // What is new or changed is filed where it lies, and a mover with room to move on.
    Squares next = changed ? squares : WithSlack(slot.bounds);
    const Squares& before = slot.filed;
    const Squares roamed{
        {std::min(before.first.x, next.first.x), std::min(before.first.y, next.first.y)},
        {std::max(before.last.x, next.last.x), std::max(before.last.y, next.last.y)}};
    if (!changed && !(flags & kOversize) && before.Count() > 0 &&
        roamed.Count() <= kMostRoamingSquares) {
      Widen(index, roamed);
    } else {
      Unfile(index);
      File(index, next);
    }
  }
  Fence(index, *node, !changed);
}

// A renderer that only moved, on a node that turns not and tells no other component of its moves,
// is fenced in its squares: its node's steps within them tell no one. It is told again when it
// steps out of them, or when anything else about its placement changes.
void RenderIndex::Fence(int index, Node& node, bool mayFence) {
  const Renderer* renderer = _renderers[index].get();
  const Node* carrier = node.RawParent();
  const Affine carried = carrier ? carrier->WorldTransform() : Affine();
  const bool upright =
      carried.xAxis.y == 0 && carried.yAxis.x == 0 && carried.xAxis.x != 0 && carried.yAxis.y != 0;
  if (!mayFence || !renderer || !upright || node.HasRect() || node.LocalAngles() != Vec3(0) ||
      !node.HearsMovesOnlyThrough(*renderer)) {
    return Unfence(index);
  }
  // Where the node's origin may go in the world with its box still within the squares.
  const Slot& slot = _slots[index];
  const Vec2 axes(carried.xAxis.x, carried.yAxis.y);
  const Vec2 scale = axes * Vec2(node.LocalScale());
  const Vec2 center = scale * slot.local.center();
  const Vec2 reach = glm::abs(scale * slot.local.size()) / 2.0f;
  const Vec2 first = Vec2(slot.filed.first.x, slot.filed.first.y) * kSquareSize;
  const Vec2 last = Vec2(slot.filed.last.x + 1, slot.filed.last.y + 1) * kSquareSize;
  const Vec2 margin = kFenceMargin * (glm::max(glm::abs(first), glm::abs(last)) + 1.0f);
  const Vec2 low = first - center + reach + margin;
  const Vec2 high = last - center - reach - margin;
  if (low.x > high.x || low.y > high.y) return Unfence(index);
  // The same in the parent's space, where the node's position lies.
  const Vec2 one = (low - carried.origin) / axes;
  const Vec2 other = (high - carried.origin) / axes;
  node.Fence(glm::min(one, other), glm::max(one, other));
  _flags[index] |= kFenced;
}

void RenderIndex::Unfence(int index) {
  uint8_t& flags = _flags[index];
  if (!(flags & kFenced)) return;
  flags &= ~kFenced;
  if (Node* node = _slots[index].node.get()) node->Unfence();
}

// Each stage reads what the one before it asked for: the slot, its node's liveness record, and the
// lines of the node that its world transform comes from.
void RenderIndex::PrefetchAhead(const std::vector<int>& stale, size_t i) const {
  constexpr size_t kStage = 4;
  const size_t count = stale.size();
  const int* ahead = stale.data() + i;
  if (i + 3 * kStage < count) Prefetch(&_slots[ahead[3 * kStage]]);
  if (i + 2 * kStage < count) Prefetch(_slots[ahead[2 * kStage]].node.liveness().get());
  if (i + kStage >= count) return;
  if (const Node* node = _slots[ahead[kStage]].node.get()) {
    for (int line = 0; line < 3; ++line) {
      Prefetch(reinterpret_cast<const char*>(node) + line * kCacheLine);
    }
  }
}

// The list is walked from a buffer of its own, kept from frame to frame, so that what the walk
// marks stale again waits for the next one.
void RenderIndex::RefileStale() {
  std::vector<int> stale = std::exchange(_refiling, {});
  stale.swap(_stale);
  for (size_t i = 0; i < stale.size(); ++i) {
    PrefetchAhead(stale, i);
    Refile(stale[i]);
  }
  stale.clear();
  _refiling = std::move(stale);
}

std::vector<Renderer*> RenderIndex::InView(const Rect& view, LayerBits layers) {
  RefileStale();

  ++_query;
  std::vector<Renderer*> found;
  const auto consider = [&](const std::vector<int>& indices) {
    for (const int index : indices) {
      if (std::exchange(_lastQuery[index], _query) == _query) continue;
      const uint8_t flags = _flags[index];
      Slot& slot = _slots[index];
      if (const Node* node = flags & kFenced ? slot.node.get() : nullptr) {
        slot.bounds = Place(FencedPlacement(*node), slot.local);
      }
      if (flags & kBounded && !slot.bounds.Overlaps(view)) continue;
      Renderer* renderer = _renderers[index].get();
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
