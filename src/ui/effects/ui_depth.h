#pragma once

#include "core/prelude.h"
#include "engine/render/renderer.h"

namespace thornvale {

// Gives its node a sorting order of its own.
class UIDepth : public Component {
 public:
  int order = 0;
  bool isUI = true;  // False sets the order of the renderers below it instead.

  void Fields(auto& visit) {
    visit("order", order);
    visit("isUI", isUI);
  }

  void Init();

 protected:
  void Start() override { Init(); }
};

// Keeps the renderers that are below it at the start on this layer and order.
class SetMeshRendererSortingLayer : public Component {
 public:
  std::string sortingLayerName;
  int sortingOrder = 0;

  void Fields(auto& visit) {
    visit("sortingLayerName", sortingLayerName);
    visit("sortingOrder", sortingOrder);
  }

 protected:
  void Start() override;

 private:
  void Update() override;

  std::vector<Handle<Renderer>> _renderers;
  std::string _appliedLayer;
  int _appliedOrder = 0;
};

// Makes what is higher on the screen lie farther back.
class ModelZequalY : public Component {
  void Update() override;
};

}  // namespace thornvale
