#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"

namespace thornvale {

// The level on a building's badge.
class BuildingLevel : public Component {
 public:
  void SetBuildingLevel(const std::vector<Handle<WorldText>>& texts, int level) {
    for (const Handle<WorldText>& text : texts) {
      text->GetNode()->SetActive(true);
      text->SetText(std::to_string(level));
    }
  }
};

}  // namespace thornvale
