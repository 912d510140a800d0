#include "engine/render/renderer.h"

#include "engine/render/render_index.h"

namespace engine {

Rect Renderer::WorldBounds() const {
  return GetNode()->WorldTransform().Apply(LocalBounds().value_or(Rect()));
}

Ref<Material> Renderer::OwnMaterial() {
  if (!material || material != _ownMaterial) {
    material = _ownMaterial = material ? material->Clone() : MakeRef<Material>();
  }
  return material;
}

void Renderer::SetPaintedElsewhere(bool elsewhere) {
  _paintedElsewhere = elsewhere;
  if (elsewhere) {
    RenderIndex::Get().Remove(*this);
  } else if (IsRunning()) {
    RenderIndex::Get().Add(*this);
  }
}

std::vector<SortKey> Renderer::SortKeys() const {
  const Node* node = GetNode().get();
  std::vector<SortKey> keys{
      {SortingLayerRank(sortingLayer), sortingOrder, -node->Position().z, _sequence}};
  for (; node; node = node->RawParent()) {
    const Handle<SortGroup> group = node->Get<SortGroup>();
    if (!group || !group->Enabled()) continue;
    keys.insert(keys.begin(), {SortingLayerRank(group->sortingLayer), group->sortingOrder,
                               -node->Position().z, group->_sequence});
  }
  return keys;
}

void Renderer::BoundsChanged() {
  if (_slot >= 0) RenderIndex::Get().MarkStale(*this);
}

void Renderer::OnAttach() { _sequence = RenderIndex::Get().NextSequence(); }

void Renderer::OnEnable() {
  if (!_paintedElsewhere) RenderIndex::Get().Add(*this);
}

void Renderer::OnDisable() { RenderIndex::Get().Remove(*this); }

void SortGroup::OnAttach() { _sequence = RenderIndex::Get().NextSequence(); }

}  // namespace engine
