#include "core/class_registry.h"
#include "modes/merge/merge_game_launcher.h"

namespace thornvale {

void RegisterModesMerge(ClassRegistry& registry) { registry.Add<MergeGameLauncher>(); }

}  // namespace thornvale
