#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

class BuildingbattleModel;

// Over a guarded building: leads to its boss.
class BossEnterTag : public Component {
 public:
  static Handle<BossEnterTag> GenerateTag(Ref<BuildingbattleModel> model, bool isAlwaysShow);
  void UpdateClickState();
};

}  // namespace thornvale
