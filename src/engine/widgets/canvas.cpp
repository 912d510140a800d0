#include "engine/widgets/canvas.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/base/run_local.h"
#include "engine/render/painter.h"
#include "engine/scene/screen.h"
#include "engine/widgets/control.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/scroll_view.h"

namespace engine {
namespace {

// How far in front of its camera a canvas stands.
constexpr float kPlaneDistance = 10;

// The canvases with a camera, in the order that they came to have one.
RunLocal<std::vector<Handle<Canvas>>> onScreens;

int64_t SortKey(const Canvas& canvas) {
  return SortingLayerRank(canvas.sortingLayer) * (int64_t{1} << 32) + canvas.sortingOrder;
}

// The tree of the root canvas or of a nested one that sorts by itself.
struct Sheet {
  Node* node;
  int64_t key;
  CanvasState state;
};

// What a node's running components mean to the canvas.
struct NodeRoles {
  Canvas* canvas = nullptr;
  Graphic* graphic = nullptr;
  Renderer* renderer = nullptr;
  ScrollView* list = nullptr;
  bool isControl = false;
  bool clips = false;

  // Also applies the node's modifiers to `state`.
  NodeRoles(const Node& node, CanvasState& state) {
    for (Component* component : node.RawComponents()) {
      if (!component->IsRunning()) continue;
      if (auto* found = dynamic_cast<Graphic*>(component)) {
        graphic = found;
      } else if (auto* modifier = dynamic_cast<CanvasModifier*>(component)) {
        modifier->Modify(state);
        isControl |= dynamic_cast<Control*>(component) != nullptr;
      } else if (auto* drawn = dynamic_cast<Renderer*>(component)) {
        if (auto* nested = dynamic_cast<Canvas*>(drawn)) {
          canvas = nested;
        } else {
          renderer = drawn;
        }
      } else if (auto* scrolls = dynamic_cast<ScrollView*>(component)) {
        list = scrolls;
      } else {
        clips |= dynamic_cast<ClipMask*>(component) != nullptr;
      }
    }
  }

  bool SortsItself() const { return canvas && canvas->overrideSorting; }
};

// What the nodes from `root` down to the parent of `node` hand down to it.
CanvasState StateAbove(const Node& node, const Node& root) {
  if (&node == &root) return {};
  CanvasState state = StateAbove(*node.RawParent(), root);
  const NodeRoles applied(*node.RawParent(), state);
  return state;
}

bool ComesBeforeInTree(const Node* a, const Node* b) {
  auto route = [](const Node* node) {
    std::vector<int> turns;
    for (; node; node = node->RawParent()) turns.insert(turns.begin(), node->SiblingIndex());
    return turns;
  };
  return route(a) < route(b);
}

// Adds the running canvases below `node` that sort by themselves. Only what is active runs, so
// this looks no further than painting does.
void AddSortingCanvases(const Node& node, const Node& top, std::vector<Sheet>& sheets) {
  for (Node* child : node.RawChildren()) {
    if (!child->ActiveSelf()) continue;
    for (Component* component : child->RawComponents()) {
      const auto* canvas = dynamic_cast<const Canvas*>(component);
      if (canvas && canvas->IsRunning() && canvas->overrideSorting) {
        sheets.push_back({child, SortKey(*canvas), StateAbove(*child, top)});
      }
    }
    AddSortingCanvases(*child, top, sheets);
  }
}

// From back to front.
std::vector<Sheet> SheetsOf(const Canvas& root) {
  Node* top = root.GetNode().get();
  std::vector<Sheet> sheets{{top, SortKey(root), {}}};
  AddSortingCanvases(*top, *top, sheets);
  std::ranges::sort(sheets, [](const Sheet& a, const Sheet& b) {
    return a.key != b.key ? a.key < b.key : ComesBeforeInTree(a.node, b.node);
  });
  return sheets;
}

template <class Marker>
bool Carries(const Node& node) {
  return std::ranges::any_of(node.RawComponents(), [](const Component* component) {
    return component->IsRunning() && dynamic_cast<const Marker*>(component);
  });
}

bool IsAboveSiblings(const Node& node) { return Carries<AboveSiblings>(node); }

// Visits the active children of `node` from back to front: in their order, those above their
// siblings last.
template <class Visit>
void ForChildrenBackToFront(const Node& node, Visit visit) {
  bool someAbove = false;
  for (Node* child : node.RawChildren()) {
    if (!child->ActiveSelf()) continue;
    if (IsAboveSiblings(*child)) {
      someAbove = true;
    } else {
      visit(*child);
    }
  }
  if (!someAbove) return;
  for (Node* child : node.RawChildren()) {
    if (child->ActiveSelf() && IsAboveSiblings(*child)) visit(*child);
  }
}

// The bubble that a node is part of: its top node under a node of bubbles.
const Node* BubbleOf(const Node* node) {
  for (; node && node->RawParent(); node = node->RawParent()) {
    if (Carries<SeenBubblesKeepTheirTaps>(*node->RawParent())) return node;
  }
  return nullptr;
}

void Prepare(Painter& painter, const Node& node, const CanvasState& state,
             const Ref<Material>& material) {
  Look look = material ? material->look : Look();
  look.tint.a *= state.alpha;
  if (state.grey) look.saturation = 0;
  painter.SetLook(look);
  painter.SetTransform(state.effect * node.WorldTransform());
}

void PaintTree(Painter& painter, Node& node, CanvasState state, bool isTop) {
  const NodeRoles roles(node, state);
  if (state.alpha <= 0 || (!isTop && roles.SortsItself())) return;
  if (node.WorldTransform().Determinant() == 0) return;
  if (roles.graphic) {
    Prepare(painter, node, state, roles.graphic->material);
    roles.graphic->Paint(painter);
  }
  if (roles.renderer) {
    Prepare(painter, node, state, roles.renderer->material);
    roles.renderer->Paint(painter);
  }
  if (roles.clips) {
    Prepare(painter, node, state, nullptr);
    painter.PushClip(node.LocalRect());
  }
  ForChildrenBackToFront(node, [&](Node& child) { PaintTree(painter, child, state, false); });
  if (roles.clips) painter.PopClip();
}

// Whether a node of these roles is found at `local`, a point of its space, by a test for `purpose`.
bool IsHit(const NodeRoles& roles, HitFor purpose, Vec2 local, Vec2 worldPoint, bool inside) {
  if (purpose == HitFor::Sight) return roles.graphic && roles.graphic->Shows(local);
  if (purpose == HitFor::Wheel && roles.list && roles.list->Spans(worldPoint)) return true;
  return roles.graphic ? roles.graphic->Covers(local) : roles.isControl && inside;
}

// Appends the nodes under a world point, from back to front. What lets taps through still shows.
void HitTree(Vec2 point, Node& node, CanvasState state, bool isTop, HitFor purpose,
             std::vector<Node*>& hit) {
  const NodeRoles roles(node, state);
  const bool letsThrough = purpose == HitFor::Sight ? state.alpha <= 0 : !state.takesTaps;
  if (letsThrough || (!isTop && roles.SortsItself())) return;
  if (node.WorldTransform().Determinant() == 0) return;
  const Vec2 local = node.WorldTransform().Inverse().Apply(point);
  const bool inside = node.LocalRect().Contains(local);
  if (IsHit(roles, purpose, local, point, inside)) hit.push_back(&node);
  if (roles.clips && !inside) return;
  ForChildrenBackToFront(node,
                         [&](Node& child) { HitTree(point, child, state, false, purpose, hit); });
}

// Whether a control of the tree from `node` takes taps: words or a hand drawn over a bubble, which
// take none, leave it its taps.
bool TakesTaps(const Node& node, CanvasState state) {
  const NodeRoles roles(node, state);
  if (!state.takesTaps) return false;
  if (roles.isControl) return true;
  return std::ranges::any_of(node.RawChildren(), [&state](const Node* child) {
    return child->ActiveSelf() && TakesTaps(*child, state);
  });
}

Rect Union(const Rect& a, const Rect& b) {
  return Rect::FromMinMax(glm::min(a.min(), b.min()), glm::max(a.max(), b.max()));
}

// Widens `box` by the graphics and renderers of the tree below `node`, in the space that `toCanvas`
// leads to. False when one of them has no bounds.
bool AddTreeBounds(const Node& node, const Affine& toCanvas, std::optional<Rect>& box) {
  for (Component* component : node.RawComponents()) {
    if (!component->IsRunning()) continue;
    std::optional<Rect> drawn;
    if (dynamic_cast<Graphic*>(component)) {
      drawn = node.LocalRect();
    } else if (const auto* renderer = dynamic_cast<Renderer*>(component)) {
      if (dynamic_cast<const Canvas*>(renderer)) continue;
      drawn = renderer->LocalBounds();
      if (!drawn) return false;
    }
    if (!drawn) continue;
    const Rect placed = (toCanvas * node.WorldTransform()).Apply(*drawn);
    box = box ? Union(*box, placed) : placed;
  }
  for (const Node* child : node.RawChildren()) {
    if (child->ActiveSelf() && !AddTreeBounds(*child, toCanvas, box)) return false;
  }
  return true;
}

Handle<Camera> CameraOf(Handle<Node> node) {
  const Handle<Canvas> canvas = node->GetInParents<Canvas>();
  return canvas ? canvas->WorldCamera() : Camera::Main();
}

}  // namespace

Handle<Canvas> Canvas::RootCanvas() const {
  const Handle<Node> parent = GetNode()->Parent();
  const Handle<Canvas> above = parent ? parent->GetInParents<Canvas>() : nullptr;
  return above ? above->RootCanvas() : Get<Canvas>();
}

bool Canvas::IsRoot() const { return RootCanvas() == this; }

Handle<Camera> Canvas::WorldCamera() const {
  const Handle<Canvas> root = RootCanvas();
  if (root->_camera) return root->_camera;
  for (const Handle<Camera>& other : Camera::All()) {
    if (other->Sees(root->GetNode()->layer)) return other;
  }
  return {};
}

float Canvas::ScaleFactor() const {
  const Handle<CanvasScaler> scaler = RootCanvas()->Get<CanvasScaler>();
  return scaler ? scaler->ScaleFactor(Screen::Size()) : 1;
}

void Canvas::SetCamera(Handle<Camera> camera) {
  _camera = std::move(camera);
  if (_camera) ListOnScreens();
  // One that fills a view has no bounds in the world.
  BoundsChanged();
  if (IsRunning()) FitToScreen();
}

void Canvas::ListOnScreens() {
  if (!std::exchange(_onScreens, true)) onScreens->emplace_back(this);
}

void Canvas::FitToScreen() {
  if (!_camera || !IsRoot()) return;
  const Handle<Node> node = GetNode();
  const Vec2 size = Screen::Size() / ScaleFactor();
  const Vec3 position = _camera->GetNode()->Position() + Vec3(0, 0, kPlaneDistance);
  const float scale = 2 * _camera->orthographicSize / size.y;
  if (node->Size() != size) node->SetSize(size);
  if (node->LocalScale().y != scale) node->SetLocalScale(scale);
  if (node->Position() != position) node->SetPosition(position);
}

void Canvas::FitAllToScreen() {
  std::vector<Handle<Canvas>>& all = *onScreens;
  std::erase_if(all, [](const Handle<Canvas>& canvas) {
    if (canvas && canvas->_camera) return false;
    if (canvas) canvas->_onScreens = false;
    return true;
  });
  // A fit may add canvases to the list, or destroy them.
  for (const Handle<Canvas>& canvas : std::vector(all)) {
    if (canvas && canvas->IsRunning()) canvas->FitToScreen();
  }
}

void Canvas::Paint(Painter& painter) {
  if (!IsRoot()) return;
  const size_t mark = painter.PointCount();
  for (const Sheet& sheet : SheetsOf(*this)) PaintTree(painter, *sheet.node, sheet.state, true);
  if (!_camera) KeepPainted(painter.PaintedSince(mark, GetNode()->WorldTransform()));
}

// What spills over its rectangle, as a long label may, widens the bounds once it is painted.
void Canvas::KeepPainted(std::optional<Rect> painted) {
  if (!painted || (_painted && Union(*_painted, *painted) == *_painted)) return;
  _painted = _painted ? Union(*_painted, *painted) : *painted;
  BoundsChanged();
}

void Canvas::ContentChanged() {
  if (const Handle<Canvas> root = RootCanvas(); !root->_camera) root->BoundsChanged();
}

std::optional<Rect> Canvas::LocalBounds() const {
  if (_camera) return std::nullopt;
  const Node& node = *GetNode();
  std::optional<Rect> box = _painted;
  if (!AddTreeBounds(node, node.WorldTransform().Inverse(), box)) return std::nullopt;
  return box.value_or(node.LocalRect());
}

void Canvas::CollectHits(Vec2 screenPoint, std::vector<Hit>& hits, HitFor purpose) {
  const Handle<Camera> viewer = IsRoot() ? WorldCamera() : nullptr;
  if (!viewer) return;
  const Vec3 point(Vec2(viewer->ScreenToGround(screenPoint)), GetNode()->Position().z);
  std::vector<Node*> hit;
  for (const Sheet& sheet : SheetsOf(*this)) {
    HitTree(point, *sheet.node, sheet.state, true, purpose, hit);
  }
  if (purpose == HitFor::Tap) KeepTheTapsForTheSeenBubble(point, hit);
  std::ranges::reverse(hit);
  for (Node* node : hit) hits.push_back({node, viewer, point, SortKey(*this)});
}

std::optional<Hit> Canvas::PlaceOf(const Handle<Node>& node) {
  const Handle<Camera> viewer = IsRoot() ? WorldCamera() : nullptr;
  if (!viewer || !node->IsWithin(GetNode())) return std::nullopt;
  const std::vector<Sheet> sheets = SheetsOf(*this);
  for (const Node* holder = node.get(); holder; holder = holder->RawParent()) {
    const auto sheet = std::ranges::find(sheets, holder, &Sheet::node);
    if (sheet == sheets.end()) continue;
    return Hit{.object = node,
               .camera = viewer,
               .order = SortKey(*this),
               .sheet = static_cast<int>(sheet - sheets.begin())};
  }
  return std::nullopt;
}

// Among bubbles drawn over one another, the one seen at the point, of those that take taps, takes
// the tap there: a bubble hidden behind it, or one faded out over it that nobody sees, took the
// taps aimed at what was drawn.
void Canvas::KeepTheTapsForTheSeenBubble(Vec3 point, std::vector<Node*>& hit) const {
  if (std::ranges::none_of(hit, &BubbleOf)) return;
  std::vector<Node*> seen;
  for (const Sheet& sheet : SheetsOf(*this)) {
    HitTree(point, *sheet.node, sheet.state, true, HitFor::Sight, seen);
  }
  for (const Node* node : std::views::reverse(seen)) {
    const Node* bubble = BubbleOf(node);
    if (!bubble || !TakesTaps(*bubble, StateAbove(*bubble, *GetNode()))) continue;
    std::erase_if(hit, [bubble](const Node* taker) {
      const Node* own = BubbleOf(taker);
      return own && own != bubble;
    });
    return;
  }
}

void Canvas::Awake() {
  GetNode()->MakeRect();
  if (_camera) ListOnScreens();
  PointerDispatcher::Current().AddProvider(*this);
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  FitToScreen();
}

float CanvasScaler::ScaleFactor(Vec2 screenSize) const {
  const Vec2 ratio = screenSize / referenceResolution;
  if (!match) return std::min(ratio.x, ratio.y);
  return std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match);
}

void CanvasGroup::Modify(CanvasState& state) const {
  state.alpha *= alpha;
  state.takesTaps &= blocksRaycasts;
}

Vec2 ScreenToLocal(Handle<Node> node, Vec2 screenPoint) {
  return node->WorldToLocal(CameraOf(node)->ScreenToGround(screenPoint));
}

Vec2 LocalToScreen(Handle<Node> node, Vec2 local) {
  return CameraOf(node)->WorldToScreen(node->LocalToWorld(Vec3(local, 0)));
}

Rect ScreenRect(Handle<Node> node) {
  const Handle<Camera> camera = CameraOf(node);
  const Rect world = node->WorldRect();
  return Rect::FromMinMax(camera->WorldToScreen(Vec3(world.min(), 0)),
                          camera->WorldToScreen(Vec3(world.max(), 0)));
}

}  // namespace engine
