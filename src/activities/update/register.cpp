/*
 * Registers the update module and both update prompts, the forced one and the one that can be put
 * off.
 */
#include "activities/update/update_tip_data_module.h"
#include "activities/update/update_views.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterUpdatePrompts(ClassRegistry& registry) {
  registry.Add<UpdateTipDataModule>();
  registry.Add<TipsMandatoryUpdateView>();
  registry.Add<TipsMandatoryUpdateView_1>();
}

}  // namespace thornvale
