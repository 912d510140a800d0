/*
 * Adds the popup for a won elf to the class registry.
 */
#include "characters/reward/get_elf_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterElfReward(ClassRegistry& registry) { registry.Add<GetElfView>(); }

}  // namespace thornvale
