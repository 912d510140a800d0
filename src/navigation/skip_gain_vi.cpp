/*
 * Sends the player to tagged boxes, treasures or ad buildings, and otherwise to the limited-time
 * instance. SkipToGainVi gathers the buildings of three tags, takes the first non-empty group in a
 * fixed order and jumps to its nearest member. With no building to offer, it opens the instance
 * page if the player is on a normal island, or else shows a tip.
 */
#include "activities/limit_time_activity.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/constants/c_const_enums.h"
#include "core/game.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "navigation/skip_moves.h"
#include "tables/Ground.h"
#include "tables/Instance.h"
#include "ui/ui_service.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

using Tag = CConst::BuildingTag;

// The buildings of every kind that carries the tag, placed ones apart from those being placed.
struct TaggedBuildings {
  std::vector<Ref<BuildingData>> placed;
  std::vector<Ref<BuildingData>> simulation;
};

TaggedBuildings FindTagged(Tag tag) {
  const auto buildings = Injected<IBuildingDataModule>();
  TaggedBuildings found;
  for (const auto& tile : Ground_tile::All()) {
    if (!WorldUtility::ContainsTag(tile, static_cast<int>(tag))) continue;
    // Passing true brings in the simulation buildings too, which are then told apart by sid.
    for (const Ref<BuildingData>& building : buildings->GetBuildingsByCid(tile->ID, true)) {
      (buildings->IsSimulationBuilding(building->sid) ? found.simulation : found.placed)
          .push_back(building);
    }
  }
  return found;
}

// False when there is no current instance data.
bool OnNormalInstance() {
  const Ref<Instance_Data> island = Injected<IInstanceDataModule>()->InstanceData();
  return island && island->InstanceType == static_cast<int>(CConst::InstanceType::NormalInstance);
}

}  // namespace

// An id of zero or less means there is no such instance to open.
bool Skip::SkipToLimitTimeDuplicate() {
  const int instance = Injected<ILimitTimeActivityImp>()->GetInstanceId();
  if (instance <= 0) return false;
  OpenView("InstanceEntryView", instance);
  return true;
}

bool Skip::SkipToGainVi() {
  const TaggedBuildings boxes = FindTagged(Tag::PhysicalBox);
  const TaggedBuildings treasures = FindTagged(Tag::TreasureBox);
  const TaggedBuildings ads = FindTagged(Tag::PhysicalAd);
  // The order is the preference: placed boxes and treasures come before boxes still being placed,
  // and ads come last. Treasures and ads still being placed are not offered.
  for (const auto* offered : {&boxes.placed, &treasures.placed, &boxes.simulation, &ads.placed}) {
    if (offered->empty()) continue;
    // JumpToNearest reads the first ranked building, so it needs the non-empty list that the check
    // above ensures.
    Helper()->JumpToNearest(*offered);
    return true;
  }
  if (OnNormalInstance() && SkipToLimitTimeDuplicate()) return true;
  skip_moves::TipKey("quanxin_huodongfuben_jijiangkaiqi");
  return false;
}

}  // namespace thornvale
