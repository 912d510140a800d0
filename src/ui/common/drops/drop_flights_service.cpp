/*
 * Passes drops on to DropHelper, building the setting for seeds itself.
 */
#include "ui/common/drops/drop_flights_service.h"

#include "hud/drop_targets.h"
#include "player/utility.h"
#include "ui/common/drops/drop_helper.h"

namespace thornvale {
namespace {

constexpr int kHomeSeedBinder = -1;
constexpr int kAwaySeedBinder = -2;

}  // namespace

void DropFlightsService::Drop(const DropSetting& setting) { DropHelper::Drop(setting); }

void DropFlightsService::DropSeeds(const OrderedMap<int, int>& seeds) {
  DropSetting drop(seeds);
  drop.IsDisplayPriorityThanLogic = true;
  drop.PosType = PosType::World;
  // The end point depends on the scene: the features view supplies it in the major city, the
  // common view elsewhere.
  drop.flyEndPos = Vec2(Utility::IsMajorCityScene() ? FeaturesViewDropTarget(kHomeSeedBinder)
                                                    : CommonViewDropTarget(kAwaySeedBinder));
  DropHelper::Drop(drop);
}

}  // namespace thornvale
