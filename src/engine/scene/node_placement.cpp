/*
 * Keeps a node's local placement, its rect size and a lazily computed world transform in step.
 * Setters write the local fields and then call Moved, which marks the node and what lies below it
 * stale and tells components; reading a world point or transform goes through RefreshWorld, which
 * recomputes only what is stale. A node with a rect stores its position relative to an anchor
 * point in its parent's rect, so a parent's new size or pivot also moves its rect children.
 */
#include <utility>

#include "engine/scene/node.h"
#include "engine/scene/world_placement.h"

namespace engine {
namespace {

constexpr Vec2 kDefaultSize{100, 100};

}  // namespace

Vec3 Node::LocalPosition() const { return _position + Vec3(AnchorPoint(), 0); }

void Node::SetLocalPosition(Vec3 position) {
  position -= Vec3(AnchorPoint(), 0);
  if (_position == position) return;
  _position = position;
  // The fence's edges count as inside. A move within it leaves the fence up, while Moved drops it.
  const bool fenced = _fenced && _fenceMin.x <= position.x && position.x <= _fenceMax.x &&
                      _fenceMin.y <= position.y && position.y <= _fenceMax.y;
  fenced ? MovedWithinFence() : Moved();
}

void Node::SetLocalScale(Vec3 scale) {
  if (_scale == scale) return;
  _scale = scale;
  Moved();
}

void Node::SetLocalAngles(Vec3 angles) {
  if (_angles == angles) return;
  _angles = angles;
  Moved();
}

Vec3 Node::Position() const {
  RefreshWorld();
  return {_world.origin, _worldZ};
}

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position);
}

Vec3 Node::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

Vec3 Node::Angles() const { return _parent ? _parent->Angles() + _angles : _angles; }

void Node::SetAngles(Vec3 angles) { SetLocalAngles(_parent ? angles - _parent->Angles() : angles); }

void Node::ResetTransform() {
  SetLocalPosition({0, 0, 0});
  SetLocalAngles({0, 0, 0});
  SetLocalScale(1);
}

// Divides out the inherited scale: a world scale of 6 under a parent's 2 becomes a local 3. An
// axis inherited as 0 keeps its local scale, since dividing would fail.
void Node::Place(Vec3 position, Vec3 worldScale, Vec3 angles) {
  const Vec3 inherited = _parent ? _parent->WorldScale() : Vec3(1);
  Vec3 scale = _scale;
  for (int axis = 0; axis < 3; ++axis) {
    if (inherited[axis] != 0) scale[axis] = worldScale[axis] / inherited[axis];
  }
  SetLocalScale(scale);
  SetAngles(angles);
  SetPosition(position);
}

const Affine& Node::WorldTransform() const {
  RefreshWorld();
  return _world;
}

Vec3 Node::LocalToWorld(Vec3 point) const {
  RefreshWorld();
  return {_world.Apply(Vec2(point)), _worldZ + point.z * _worldScaleZ};
}

Vec3 Node::WorldToLocal(Vec3 point) const {
  RefreshWorld();
  // A z scale of 0 flattens all depths into one, so there is nothing to divide back and 0 stands
  // in.
  const float z = _worldScaleZ == 0 ? 0 : (point.z - _worldZ) / _worldScaleZ;
  return {_world.Inverse().ApplyToVector(Vec2(point) - _world.origin), z};
}

void Node::RefreshWorld() const {
  if (!_worldStale) return;
  const Vec3 position = LocalPosition();
  _world = WorldPlacement(_parent, Vec2(position), _scale, _angles);
  _worldZ = position.z;
  _worldScaleZ = _scale.z;
  // Reads the parent's fields directly, so they must be fresh by now. A local z of 3 under a
  // parent at z 10 with z scale 2 gives 16.
  if (_parent) {
    _worldZ = _parent->_worldZ + position.z * _parent->_worldScaleZ;
    _worldScaleZ *= _parent->_worldScaleZ;
  }
  _worldStale = false;
}

// Everything below a stale node is stale too, so the walk can stop there. A fenced node went stale
// without a word to its components, so they hear now.
void Node::Moved() {
  const bool fenced = std::exchange(_fenced, false);
  if (_worldStale) {
    if (fenced && _hearers) TellMoved();
    return;
  }
  // Marked before the components are told, so that one reading the world transform in OnMoved gets
  // the new placement.
  _worldStale = true;
  if (_hearers) TellMoved();
  for (Node* child : _children) child->Moved();
}

// Its components are not told, but what lies below it moved with it.
void Node::MovedWithinFence() {
  if (_worldStale) return;
  _worldStale = true;
  for (Node* child : _children) child->Moved();
}

// Rect nodes are refused: their stored position is relative to an anchor point.
void Node::Fence(Vec2 min, Vec2 max) {
  if (_hasRect) return;
  _fenced = true;
  _fenceMin = min;
  _fenceMax = max;
}

void Node::LiftFence() {
  if (std::exchange(_fenced, false) && _hearers) TellMoved();
}

bool Node::HearsMovesOnlyThrough(const Component& component) const {
  constexpr size_t kMarked = 32;
  if (_components.size() > kMarked) return false;
  // Three components give the mask 7, and the second passes if only bit 2 is left. A full 32 needs
  // its own case, as shifting by 32 is undefined.
  const uint32_t marked = _components.size() == kMarked ? ~0u : (1u << _components.size()) - 1;
  for (size_t i = 0; i < _components.size(); ++i) {
    if (_components[i] == &component) return (_hearers & marked) == 1u << i;
  }
  return false;
}

// Most components want no word of moves: once each has said so, a step reads none of them.
void Node::TellMoved() {
  constexpr size_t kMarked = 32;
  for (size_t i = 0; i < _components.size(); ++i) {
    // Components past the 32nd have no bit, so they are asked at every move.
    const uint32_t bit = i < kMarked ? uint32_t{1} << i : 0;
    if (bit && !(_hearers & bit)) continue;
    Component& component = *_components[i];
    if (!component._running) continue;
    component.OnMoved();
    if (!component._hearsMoves) _hearers &= ~bit;
  }
}

Vec2 Node::AnchorPoint() const {
  if (!_hasRect || !_parent) return {0, 0};
  // Measured from the parent's pivot: width 200, anchors 0 to 1, own pivot 0.25 and parent pivot
  // 0.5 give x = -50.
  return _parent->_size * (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot);
}

Vec2 Node::AnchorSpan() const {
  return _parent ? _parent->_size * (_anchorMax - _anchorMin) : Vec2(0, 0);
}

void Node::RefreshSize(bool pivotChanged) {
  if (!_hasRect) return;
  const Vec2 size = AnchorSpan() + _sizeDelta;
  // A new pivot shifts the children's anchor points even when the size stays the same.
  if (size == _size && !pivotChanged) return;
  _size = size;
  for (size_t i = 0; i < _children.size(); ++i) {
    if (!_children[i]->_hasRect) continue;
    _children[i]->Moved();
    _children[i]->RefreshSize();
  }
  Notify(&Component::OnRectChanged);
}

void Node::MakeRect() {
  if (_hasRect) return;
  LiftFence();
  _hasRect = true;
  // AnchorPoint is zero until _hasRect is set, so the flag comes first; subtracting then leaves
  // LocalPosition unchanged.
  _position -= Vec3(AnchorPoint(), 0);
  _sizeDelta = kDefaultSize;
  RefreshSize();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  MakeRect();
  if (_anchorMin == min && _anchorMax == max) return;
  _anchorMin = min;
  _anchorMax = max;
  Moved();
  RefreshSize();
}

void Node::SetPivot(Vec2 pivot) {
  MakeRect();
  if (_pivot == pivot) return;
  _pivot = pivot;
  Moved();
  RefreshSize(true);
}

void Node::SetAnchoredPosition(Vec2 position) {
  MakeRect();
  if (AnchoredPosition() == position) return;
  _position = Vec3(position, _position.z);
  Moved();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
  MakeRect();
  _sizeDelta = sizeDelta;
  RefreshSize();
}

Vec2 Node::OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }

Vec2 Node::OffsetMax() const { return OffsetMin() + _sizeDelta; }

void Node::SetOffsets(Vec2 min, Vec2 max) {
  // With pivot 0.5, offsets 10 and 30 give position 20 and size delta 20, from which OffsetMin
  // returns 10 again.
  SetAnchoredPosition(min + (max - min) * _pivot);
  SetSizeDelta(max - min);
}

// Size 150 over an anchor span of 100 is stored as a delta of 50.
void Node::SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }

void Node::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  SetOffsets({0, 0}, {0, 0});
}

Rect Node::LocalRect() const {
  return {-_size.x * _pivot.x, -_size.y * _pivot.y, _size.x, _size.y};
}

Rect Node::WorldRect() const { return WorldTransform().Apply(LocalRect()); }

}  // namespace engine
