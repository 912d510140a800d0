#pragma once

#include <map>
#include <optional>

#include "core/prelude.h"
#include "engine/scene/node.h"
#include "ui/view_layer.h"

namespace thornvale {

// The root canvas and its one node for each layer: how they fit the screen and where they stand.
class ViewLayers {
 public:
  // Uses the scene's "UICanvas", or makes one. It outlives every scene.
  void Create();
  void Clear();
  // Follows whichever side of the screen keeps the whole reference area in view.
  void FitScreen();

  Handle<Node> Root() const { return _root; }
  Handle<Node> Layer(ViewLayer layer) const;
  ScreenAutoType Fit() const { return _screenAutoType; }
  // Whether `node` lies on a layer of views, in front of the world, rather than on a layer of the
  // bubbles that follow the world's buildings and characters, or on none.
  bool CoversTheWorld(Handle<Node> node) const;
  bool LiesOnTheBubbles(Handle<Node> node) const;

  void Display(ViewLayer layer, bool show);
  // Counts the open dialogs; the HUD is parked while there are any.
  void CheckDialogNum(int change);
  void ForgetDialogs() { _dialogNum = 0; }
  Vec3 HudMovePosTranslate(Vec3 worldPosition) const;

  void SetCutOut(Rect cutOut);
  bool HasCutOut() const { return _defaultOffsetScreen && _defaultOffsetScreen->width > 0; }
  void AvoidCutOut(Handle<Node> node, int widthOffset = 0) const;

 private:
  std::optional<ViewLayer> LayerHolding(Handle<Node> node) const;
  void CreateRoot();
  void CreateLayer(ViewLayer layer);

  Handle<Node> _root;
  std::map<ViewLayer, Handle<Node>> _allLayersGo;
  ScreenAutoType _screenAutoType = ScreenAutoType::ScreenAutoHeight;
  int _dialogNum = 0;
  std::optional<Rect> _defaultOffsetScreen;
};

}  // namespace thornvale
