/*
 * Registers the airport help interface with an implementation that adds nothing of its own, and
 * the reward module beside it.
 */
#include "characters/mutual/airport_mutual.h"
#include "core/class_registry.h"

namespace thornvale {
namespace {

struct PendingAirportMutualDataModule : RefCounted, IAirportMutualDataModule {};

}  // namespace

void RegisterPendingAirportHelp(ClassRegistry& registry) {
  registry.AddNeutral<PendingAirportMutualDataModule, IAirportMutualDataModule>();
  registry.AddNeutral<AirportMutualRewardModule>();
}

}  // namespace thornvale
