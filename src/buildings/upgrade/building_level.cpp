#include "buildings/upgrade/building_level.h"

#include <string>

#include "engine/assets/component_registry.h"

namespace thornvale {

// The building object adds the badge by code, so the badge finds its texts in the template itself.
void BuildingLevel::Awake() { BindByName(*this); }

void BuildingLevel::SetBuildingLevel(const std::vector<Handle<WorldText>>& texts, int level) {
  for (const Handle<WorldText>& text : texts) {
    text->GetNode()->SetActive(true);
    text->SetText(std::to_string(level));
  }
}

void BuildingLevel::HideLevel() {
  for (const Handle<WorldText>& text : mLevels) {
    if (text) text->GetNode()->SetActive(false);
  }
}

}  // namespace thornvale
