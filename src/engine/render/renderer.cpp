/*
 * Files a renderer with the RenderIndex while it is enabled and no renderer above paints it, and
 * builds the keys that cameras sort it by. A change of bounds or place goes to the index when the
 * renderer has a slot there, and otherwise climbs to its painter.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/render_index.h"

namespace engine {

Rect Renderer::WorldBounds() const {
  return GetNode()->WorldTransform().Apply(LocalBounds().value_or(Rect()));
}

Ref<Material> Renderer::OwnMaterial() {
  // A material assigned from outside differs from the copy remembered here, so it is cloned once,
  // and later calls return that same copy.
  if (!material || material != _ownMaterial) {
    material = _ownMaterial = material ? material->Clone() : MakeRef<Material>();
  }
  return material;
}

Renderer* Renderer::PaintedBy() const {
  for (const Node* node = GetNode().get(); node; node = node->RawParent()) {
    for (Component* component : node->RawComponents()) {
      auto* other = dynamic_cast<Renderer*>(component);
      if (other && other != this && other->PaintsItsTree()) return other;
    }
  }
  return nullptr;
}

void Renderer::Enrol() {
  if (PaintedBy()) return RenderIndex::Get().Remove(*this);
  RenderIndex::Get().Add(*this);
}

void Renderer::AddDrawOrders(std::vector<DrawOrder>& keys) const {
  const size_t first = keys.size();
  const Node* node = GetNode().get();
  // Negating z puts the far first: a z of 10 gives -10, which sorts before the -2 of a z of 2.
  keys.push_back({SortingLayerRank(sortingLayer), sortingOrder, -node->Position().z, _sequence});
  for (; node; node = node->RawParent()) {
    const Handle<SortGroup> group = node->Get<SortGroup>();
    if (!group || !group->Enabled()) continue;
    keys.push_back({SortingLayerRank(group->sortingLayer), group->sortingOrder, -node->Position().z,
                    group->_sequence});
  }
  // They were found from the renderer outwards.
  std::reverse(keys.begin() + static_cast<std::ptrdiff_t>(first), keys.end());
}

void Renderer::BoundsChanged() {
  if (_slot >= 0) return RenderIndex::Get().MarkStale(*this);
  if (!IsRunning()) return;
  // A painter that is itself painted passes the call on, up to one that has a slot.
  if (Renderer* painter = PaintedBy()) painter->BoundsChanged();
}

void Renderer::OnMoved() {
  if (_slot >= 0) return RenderIndex::Get().MarkMoved(*this);
  BoundsChanged();
}

void Renderer::OnAttach() { _sequence = RenderIndex::Get().NextSequence(); }

void Renderer::OnEnable() { Enrol(); }

void Renderer::OnDisable() { RenderIndex::Get().Remove(*this); }

void SortGroup::OnAttach() { _sequence = RenderIndex::Get().NextSequence(); }

}  // namespace engine
