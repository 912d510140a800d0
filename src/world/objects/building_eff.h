#pragma once

#include "core/prelude.h"
#include "engine/scene/component.h"

namespace thornvale {

// On an emitter: destroys its parent when the particles have ended.
class BuildingEff : public Component {
 public:
  void SetPos(Handle<Node> parent);

 private:
  void Update() override;
};

}  // namespace thornvale
