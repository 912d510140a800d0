#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/material.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace engine {

class Camera;
class Painter;

// A place in the order of drawing; the lesser is drawn first.
struct DrawOrder {
  int layerRank;
  int order;
  float nearness;
  int64_t sequence;

  auto operator<=>(const DrawOrder&) const = default;
};

// A component that cameras draw. Renderers are drawn by sorting layer, then sorting order, then
// from far to near (z), then in the order of their making.
// A subclass that overrides any of the life-cycle calls below calls the one here.
class Renderer : public Component {
  // Beside the order, which a walking figure sets in every step, and its node's placement in the
  // index, which each move tells.
  int _slot = -1;

 public:
  int sortingOrder = 0;
  std::string sortingLayer = "Default";
  Ref<Material> material;
  // Told when the first camera comes to see it (true) and when the last one stops (false).
  Signal<bool> visibilityChanged;

  void Fields(auto& visit) {
    visit("sortingLayer", sortingLayer);
    visit("sortingOrder", sortingOrder);
    visit("material", material);
  }

  // The painter is set to this node's transform and this material. Must not change the scene.
  virtual void Paint(Painter& painter) = 0;
  // The box around what Paint draws, in the node's space. Without one it is never culled.
  virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }
  Rect WorldBounds() const;
  // Adds the keys of its sort groups, outermost first, then its own. Of two renderers, the one with
  // the greater list is drawn on top.
  void AddDrawOrders(std::vector<DrawOrder>& keys) const;
  // Whether a camera saw it in the last frame.
  bool IsVisible() const { return _visible; }
  // Gives it a copy of its material, so that changes touch no other renderer.
  Ref<Material> OwnMaterial();
  // One that paints the renderers below it itself, as a canvas does, hides them from cameras.
  virtual bool PaintsItsTree() const { return false; }
  // The one above that paints this one, if any.
  Renderer* PaintedBy() const;
  // Asked of each camera that sees its layer.
  virtual bool IsShownBy(const Camera&) const { return true; }

 protected:
  // Call when LocalBounds would answer differently. One painted by another changes its bounds.
  void BoundsChanged();
  void OnAttach() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { Enrol(); }
  // One whose bounds in its node's space follow the world placement overrides this to call
  // BoundsChanged.
  void OnMoved() override;

 private:
  friend class RenderIndex;

  void Enrol();

  Ref<Material> _ownMaterial;
  int64_t _sequence = 0;
  int64_t _seenAt = 0;
  bool _visible = false;
};

// Makes the renderers on and below its node sort as one, at this layer and order.
class SortGroup : public Component {
 public:
  std::string sortingLayer = "Default";
  int sortingOrder = 0;

  void Fields(auto& visit) {
    visit("sortingLayer", sortingLayer);
    visit("sortingOrder", sortingOrder);
  }

 private:
  friend class Renderer;

  void OnAttach() override;

  int64_t _sequence = 0;
};

}  // namespace engine
