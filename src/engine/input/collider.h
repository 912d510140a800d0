#pragma once

#include <optional>
#include <vector>

#include "engine/input/pointer_dispatcher.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"

namespace engine {

// The part of the plane in which a node of the world can be picked, while it is enabled.
class Collider : public Component {
 public:
  Vec2 offset{};

  void Fields(auto& visit) { visit("offset", offset); }

  bool Contains(Vec2 worldPoint) const;

 protected:
  // The point is in the node's space, less the offset.
  virtual bool ContainsLocal(Vec2 point) const = 0;
  void OnEnable() override;
  void OnDisable() override;
};

// Without a size, the box around what its node draws (or one unit square).
class BoxCollider : public Collider {
 public:
  std::optional<Vec2> size;

  void Fields(auto& visit) {
    Collider::Fields(visit);
    visit("boxSize", size);
  }

 private:
  bool ContainsLocal(Vec2 point) const override;
};

class CircleCollider : public Collider {
 public:
  float radius = 0.5f;

  void Fields(auto& visit) {
    Collider::Fields(visit);
    visit("radius", radius);
  }

 private:
  bool ContainsLocal(Vec2 point) const override { return glm::length(point) <= radius; }
};

// Without points, the opaque parts of the sprites at and below its node.
class PolygonCollider : public Collider {
 public:
  std::vector<Vec2> points;

  void Fields(auto& visit) {
    Collider::Fields(visit);
    visit("points", points);
  }

 private:
  bool ContainsLocal(Vec2 point) const override;
};

class SpriteRenderer;
// Whether the sprite shows at a point of the world, as a polygon collider without points sees it.
bool IsOpaqueAt(const SpriteRenderer& renderer, Vec2 worldPoint);

// The colliders that hold a point, front first: by the sorting layer and order of what their nodes
// draw. One that draws nothing sorts as order 0 of the default layer.
std::vector<Handle<Collider>> CollidersAt(Vec2 worldPoint, LayerBits layers = kAllLayers);
// The nodes of those that a camera sees at a screen point, each once.
std::vector<Handle<Node>> PickNodes(Handle<Camera> camera, Vec2 screenPoint);

// Beside a camera, makes the colliders that it sees receive pointer events.
class ColliderHitProvider : public Component, public HitProvider {
 public:
  void CollectHits(Vec2 screenPoint, std::vector<Hit>& hits, HitFor purpose) override;

 protected:
  void Awake() override { PointerDispatcher::Current().AddProvider(*this); }
};

}  // namespace engine
