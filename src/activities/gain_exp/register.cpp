/*
 * Adds the popup listing the ways to gain experience to the class registry.
 */
#include "activities/gain_exp/gain_exp_skip_item.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterGainExp(ClassRegistry& registry) { registry.Add<GainExpSkipView>(); }

}  // namespace thornvale
