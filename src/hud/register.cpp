#include "core/class_registry.h"
#include "hud/views/hud_main.h"

namespace thornvale {

void RegisterHud(ClassRegistry& registry) { registry.Add<hud_main>(); }

}  // namespace thornvale
