/*
 * Builds the root canvas with one node per layer, and tells which layer a given node lies on.
 * Create finds or spawns the root, fits it to the screen and then fills _allLayersGo, which the
 * lookups, Display and SetCutOut read, so it has to run before them.
 */
#include "ui/view_layers.h"

#include "engine/assets/template.h"
#include "engine/scene/layers.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"

namespace thornvale {
namespace {

constexpr const char* kRootName = "UICanvas";
constexpr const char* kRootTemplate = "Prefab/UI/_Common/UIRoot";

// What these show follows the world, and sorts with it instead of with the rest of the interface.
bool FollowsTheWorld(ViewLayer layer) { return layer <= ViewLayer::Pend; }

}  // namespace

void ViewLayers::Create() {
  CreateRoot();
  FitScreen();
  for (const ViewLayer layer : EnumValues<ViewLayer>()) CreateLayer(layer);
}

// The root is kept; until the next Create, Layer gives null for every layer.
void ViewLayers::Clear() {
  _allLayersGo.clear();
  _defaultOffsetScreen.reset();
}

void ViewLayers::CreateRoot() {
  _root = Node::FindInScene(kRootName);
  if (!_root) _root = Spawn(kRootTemplate)->Find(kRootName);
  _root->Root()->KeepAcrossScenes();
}

void ViewLayers::FitScreen() {
  if (!_root) return;
  const Handle<CanvasScaler> scaler = _root->Get<CanvasScaler>();
  const Vec2 reference = scaler->referenceResolution;
  const Vec2 screen = Screen::Size();
  // Compares the aspect ratios without dividing. With a 1920x1080 reference and a 1600x1200
  // screen, 2304000 > 1728000, so the width is matched.
  const bool isNarrow = reference.x * screen.y > screen.x * reference.y;
  _screenAutoType = isNarrow ? ScreenAutoType::ScreenAutoWidth : ScreenAutoType::ScreenAutoHeight;
  scaler->match = isNarrow ? 0 : 1;
  _root->Get<Canvas>()->FitToScreen();
}

void ViewLayers::CreateLayer(ViewLayer layer) {
  const Handle<Node> node = Node::CreateRect(EnumName(layer), _root);
  node->layer = kUiLayer;
  node->Stretch();
  node->Add<CanvasGroup>();
  if (FollowsTheWorld(layer)) {
    node->Add<Canvas>()->overrideSorting = true;
    node->Add<ClipMask>();
    node->Add<SeenBubblesKeepTheirTaps>();
  }
  _allLayersGo[layer] = node;
}

Handle<Node> ViewLayers::Layer(ViewLayer layer) const {
  const auto found = _allLayersGo.find(layer);
  return found == _allLayersGo.end() ? nullptr : found->second;
}

// Climbs from the node itself, so a layer's own node counts as lying on it; a null node gives
// nothing.
std::optional<ViewLayer> ViewLayers::LayerHolding(Handle<Node> node) const {
  for (; node; node = node->Parent()) {
    for (const auto& [layer, layerNode] : _allLayersGo) {
      if (node == layerNode) return layer;
    }
  }
  return std::nullopt;
}

bool ViewLayers::CoversTheWorld(Handle<Node> node) const {
  const std::optional<ViewLayer> layer = LayerHolding(node);
  return layer && !FollowsTheWorld(*layer);
}

bool ViewLayers::LiesOnTheBubbles(Handle<Node> node) const {
  const std::optional<ViewLayer> layer = LayerHolding(node);
  return layer && FollowsTheWorld(*layer);
}

void ViewLayers::Display(ViewLayer layer, bool show) {
  Layer(layer)->SetLocalPosition(show ? Vec3(0) : UiHidePosition);
}

void ViewLayers::CheckDialogNum(int change) {
  // Stops at zero: a surplus closing would otherwise leave -1, and the next dialog would bring it
  // only to 0, with the HUD still shown.
  _dialogNum = std::max(_dialogNum + change, 0);
  Display(ViewLayer::Hud, _dialogNum == 0);
  Display(ViewLayer::HudCurrency, _dialogNum == 0);
}

Vec3 ViewLayers::HudMovePosTranslate(Vec3 worldPosition) const {
  // Takes the parking offset off in the root's local space: (10200, 10050) becomes (200, 50).
  return _root->LocalToWorld(_root->WorldToLocal(worldPosition) - UiHidePosition);
}

void ViewLayers::SetCutOut(Rect cutOut) {
  _defaultOffsetScreen = cutOut;
  for (const ViewLayer layer : {ViewLayer::Hud, ViewLayer::HudCurrency, ViewLayer::Blocker}) {
    AvoidCutOut(Layer(layer));
  }
  Display(ViewLayer::Blocker, true);
}

void ViewLayers::AvoidCutOut(Handle<Node> node, int widthOffset) const {
  if (!_defaultOffsetScreen) return;
  // A width of 80 less an offset of 20, on a screen 2000 wide, puts the left anchor at 0.03.
  const float inset = _defaultOffsetScreen->width - static_cast<float>(widthOffset);
  node->SetAnchorMin({inset / Screen::Size().x, node->AnchorMin().y});
}

}  // namespace thornvale
