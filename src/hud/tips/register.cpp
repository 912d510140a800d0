/*
 * Enters the eleven static tip dialogs in the class registry. A dialog added to the header needs
 * its own line here too.
 */
#include "core/class_registry.h"
#include "hud/tips/static_tip_dialogs.h"

namespace thornvale {

void RegisterStaticTipDialogs(ClassRegistry& registry) {
  registry.Add<AdvancedTips>();
  registry.Add<AdvancedTips1>();
  registry.Add<AdvancedTips2>();
  registry.Add<AdvancedTips3>();
  registry.Add<AdvancedTips4>();
  registry.Add<Adventure>();
  registry.Add<Adventure_1>();
  registry.Add<Adventure_Zoo_tips>();
  registry.Add<Adventure_Zoo_tips1>();
  registry.Add<Ocean_Adventure>();
  registry.Add<Ocean_Adventure_1>();
}

}  // namespace thornvale
