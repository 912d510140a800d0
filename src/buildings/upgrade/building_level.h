#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"

namespace thornvale {

// The level on a building's badge.
class BuildingLevel : public Component {
 public:
  void Fields(auto& visit) { visit("mLevels", mLevels); }

  void SetBuildingLevel(const std::vector<Handle<WorldText>>& texts, int level) {
    for (const Handle<WorldText>& text : texts) {
      text->GetNode()->SetActive(true);
      text->SetText(std::to_string(level));
    }
  }
  // Hides the badge's own texts, whatever was last written to.
  void HideLevel() {
    for (const Handle<WorldText>& text : mLevels) {
      if (text) text->GetNode()->SetActive(false);
    }
  }
  void Dispose() { HideLevel(); }

  std::vector<Handle<WorldText>> mLevels;
};

}  // namespace thornvale
