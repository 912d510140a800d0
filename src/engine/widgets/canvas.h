#pragma once

#include <vector>

#include "engine/input/pointer_dispatcher.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

// Draws the graphics and renderers below it in the order of the tree, and finds them under a tap.
//
// A root canvas with a camera fills that camera's view; without one it stands in the world as
// its node is placed. A nested canvas with `overrideSorting` lifts its tree out of that order and
// out of the clip masks above it, to be drawn by sorting layer and order within the root.
class Canvas : public Renderer, public HitProvider {
 public:
  bool overrideSorting = false;

  void Fields(auto& visit) {
    Renderer::Fields(visit);
    visit("camera", _camera);
    visit("overrideSorting", overrideSorting);
  }

  // The camera whose view it fills, if any.
  const Handle<Camera>& GetCamera() const { return _camera; }
  // Fits it to that view at once and in every frame from now on; none leaves it in the world.
  void SetCamera(Handle<Camera> camera);

  Handle<Canvas> RootCanvas() const;
  bool IsRoot() const;
  // The root's camera, else the first that sees its layer.
  Handle<Camera> WorldCamera() const;
  // Screen pixels to one unit of the canvas.
  float ScaleFactor() const;
  // Sizes and places a root canvas now, as happens in every frame.
  void FitToScreen();
  static void FitAllToScreen();

  void Paint(Painter& painter) override;
  bool PaintsItsTree() const override { return true; }
  // Of one in the world: the box around its graphics and all that it has painted, which may
  // spill over them. One that fills a camera's view has none.
  std::optional<Rect> LocalBounds() const override;
  // Told by what it draws when that moves, grows or appears.
  void ContentChanged();
  bool IsShownBy(const Camera& other) const override { return !_camera || _camera == &other; }
  void CollectHits(Vec2 screenPoint, std::vector<Hit>& hits, HitFor purpose) override;
  // Of a root canvas, where a node of its tree is drawn: in the root's own sheet or in that of a
  // canvas below that sorts by itself. What a later sheet holds is drawn over an earlier one's.
  std::optional<Hit> PlaceOf(const Handle<Node>& node) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  // Its bounds are found from its tree's placement in the world.
  void OnMoved() override { BoundsChanged(); }

 private:
  void KeepPainted(std::optional<Rect> painted);
  void ListOnScreens();
  void KeepTheTapsForTheSeenBubble(Vec3 point, std::vector<Node*>& hit) const;

  // Set from a template before it wakes, or by SetCamera, which keeps the list of the canvases
  // that FitAllToScreen fits: the world's canvases, which far outnumber these, cost it nothing.
  Handle<Camera> _camera;
  bool _onScreens = false;
  std::optional<Rect> _painted;  // In its own space, all that it has painted.
};

// Chooses the size in canvas units of the root canvas on its node.
class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{1920, 1080};
  // 0 keeps the reference width and 1 the height. Without it, all of the reference stays in view.
  std::optional<float> match;

  void Fields(auto& visit) {
    visit("referenceResolution", referenceResolution);
    visit("match", match);
  }

  float ScaleFactor(Vec2 screenSize) const;
};

// What a node hands down to all that is drawn on and below it.
struct CanvasState {
  float alpha = 1;
  bool grey = false;
  bool takesTaps = true;
  Affine effect;  // In world space; moves the picture but not the area of taps.
};

class CanvasModifier {
 public:
  virtual ~CanvasModifier() = default;
  virtual void Modify(CanvasState& state) const = 0;
};

// Fades its tree as one, and can take it out of the player's reach.
class CanvasGroup : public Component, public CanvasModifier {
 public:
  float alpha = 1;
  bool interactable = true;    // False: controls below do nothing, but still stop taps.
  bool blocksRaycasts = true;  // False: taps pass through.

  void Fields(auto& visit) {
    visit("alpha", alpha);
    visit("interactable", interactable);
    visit("blocksRaycasts", blocksRaycasts);
  }

  void Modify(CanvasState& state) const override;
};

// Confines the drawing and the taps of its node's descendants to its rectangle.
class ClipMask : public Component {};

// Draws its node after the node's siblings, and so in front of them for taps too, while the node
// keeps its place among them for a layout.
class AboveSiblings : public Component {};

// Its children are bubbles drawn one over another, as over a map, with those of any other node
// that carries this: where a bubble that takes taps is seen, no other bubble takes the tap, be it
// drawn behind it or not drawn at all. What a part of the seen bubble lets through goes past all
// the bubbles.
class SeenBubblesKeepTheirTaps : public Component {};

// Conversions through the camera that shows `node`. Screen points are pixels from the bottom left.
Vec2 ScreenToLocal(Handle<Node> node, Vec2 screenPoint);
Vec2 LocalToScreen(Handle<Node> node, Vec2 local);
Rect ScreenRect(Handle<Node> node);

}  // namespace engine
