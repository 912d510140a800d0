#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace engine {
class Particles;
}  // namespace engine

namespace thornvale {

// On an emitter: destroys its parent when the particles have ended.
class BuildingEff : public Component {
 public:
  // Puts its parent a little below `parent`, where the effect rises from.
  void SetPos(Handle<Node> parent);

 private:
  void Awake() override;
  void Update() override;

  Handle<Particles> _particles;
  bool _started = false;  // An emitter that has yet to begin has not ended.
};

}  // namespace thornvale
