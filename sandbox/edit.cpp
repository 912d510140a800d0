// The island's layout: buildings moved, turned or put into storage, in one batch.
#include "protos/building.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/feature.h"

namespace sandbox {
namespace {

constexpr int kIntoStorage = 0;
constexpr int kPlace = 2;

void Arrange(Player& player, const protos::BuildMoreBuilding_C& request,
             protos::BuildMoreBuilding_S&) {
  for (const auto& info : request.infos) {
    const Building building = RequireBuilding(player, info->sid);
    Require(info->options == kPlace || info->options == kIntoStorage, kBadRequest, "no such edit");
    const bool place = info->options == kPlace;
    Require(!place || (info->x > 0 && info->y > 0), kBadRequest, "no cell given");
    building->idle = place ? 0 : 1;
    building->x = place ? info->x : 0;
    building->y = place ? info->y : 0;
    building->turnFlag = place ? info->isTurn : building->turnFlag;
    ReportBuilding(player, building);
  }
}

const Feature kEdit("edit", [](Registry& registry) { registry.Route(Arrange); });

}  // namespace
}  // namespace sandbox
