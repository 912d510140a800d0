#include "core/class_registry.h"
#include "edit/cursor_building.h"

namespace thornvale {

void RegisterEdit(ClassRegistry& registry) { registry.Add<CursorBuilding>(); }

}  // namespace thornvale
