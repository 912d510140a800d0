/*
 * Writes sorting orders and layers to canvases and renderers, and ties a node's depth to its
 * height.
 */
#include "ui/effects/ui_depth.h"

#include "engine/widgets/canvas.h"

namespace thornvale {

void UIDepth::Init() {
  if (isUI) {
    const Handle<Canvas> canvas = GetNode()->GetOrAdd<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
    return;
  }
  for (const auto& renderer : GetNode()->GetAllInChildren<Renderer>())
    renderer->sortingOrder = order;
}

void SetMeshRendererSortingLayer::Start() { _renderers = GetNode()->GetAllInChildren<Renderer>(); }

void SetMeshRendererSortingLayer::Update() {
  // The applied values are exchanged before the loop, so a change is written once to the renderers
  // gathered in Start, not in each frame. They begin as 0 and empty, so fields still at those
  // values write nothing.
  const bool newOrder = std::exchange(_appliedOrder, sortingOrder) != sortingOrder;
  const bool newLayer = std::exchange(_appliedLayer, sortingLayerName) != sortingLayerName;
  for (const Handle<Renderer>& renderer : _renderers) {
    if (renderer && newOrder) renderer->sortingOrder = sortingOrder;
    if (renderer && newLayer) renderer->sortingLayer = sortingLayerName;
  }
}

void ModelZequalY::Update() {
  const Vec3 position = GetNode()->Position();
  GetNode()->SetPosition({position.x, position.y, position.y});
}

}  // namespace thornvale
