#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace engine {
class Renderer;
}

namespace thornvale {

class FarmElfAI_Common;
class FarmElf_AI;

// Draw orders from the map cell under an object, so that what stands further back draws behind.

// A cloud, sorted once as it starts; its template sets the offset.
class AutoCloudOrder : public Component {
 public:
  int offsetOrder = 0;
  void Fields(auto& visit) { visit("offsetOrder", offsetOrder); }
  void UpdateOrder();

 protected:
  void Start() override { UpdateOrder(); }
};

// An effect that stands like a building of one cell, sorted once as it starts.
class DynamicBuildingOrder : public Component {
 public:
  void UpdateOrder();

 protected:
  void Start() override { UpdateOrder(); }
};

// A walking character, sorted again whenever it enters another cell.
class DynamicElfOrder : public Component {
 public:
  void UpdateOrder() { SetOrder(); }
  void SetOrder();

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  Handle<FarmElfAI_Common> _farmElfAICommon;
  Handle<FarmElf_AI> _farmElfAI;
  std::vector<Handle<Renderer>> _meshRenderers;
  Vec3 _cacheV3{};
  Vec3i _cacheV3Int{};
  bool _noPosZElf = false;
};

}  // namespace thornvale
