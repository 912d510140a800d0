#pragma once

#include <string>

#include "buildings/repair/repari_building_net_helper.h"
#include "core/prelude.h"

namespace protos {
struct BuildingRepair_C;
}

// What the repair requests do alike.
namespace thornvale::RepairSteps {

void EnableTaps(const std::string& sid, bool enabled);
// The regions that the ruin opens, the main tasks under way and the ruin's cell.
void AddUnlockFields(protos::BuildingRepair_C& request, const Handle<BuildingEvent>& ruin);
void Append(RepairAssets& to, const RepairAssets& from);

// The nearest ruin of the same kind that has no repair yet.
struct NextRuin {
  Vec3i cell{0};
  float distance = 0;
  Handle<BuildingEvent> ruin;
};
NextRuin FindNextRuin(const BuildingModel& model);
// Opens that ruin as a tap would, unless it is one of a chain.
void TapNextRuin(const BuildingModel& model, bool testConditions);

}  // namespace thornvale::RepairSteps
