#include "core/class_registry.h"
#include "tasks/views/gameplay_tips.h"

namespace thornvale {

void RegisterTasks(ClassRegistry& registry) { registry.Add<GameplayTips>(); }

}  // namespace thornvale
