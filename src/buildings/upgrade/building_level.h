#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"

namespace thornvale {

// The level on a building's badge. Its own texts are those of its building's template named
// "Level", which it hides when the building goes.
class BuildingLevel : public Component {
 public:
  void Fields(auto& visit) { visit("Level", mLevels); }

  void SetBuildingLevel(const std::vector<Handle<WorldText>>& texts, int level);
  // Hides the badge's own texts, whatever was last written to.
  void HideLevel();
  void Dispose() { HideLevel(); }

  std::vector<Handle<WorldText>> mLevels;

 private:
  void Awake() override;
};

}  // namespace thornvale
