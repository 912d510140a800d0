/*
 * Defines the console's start as a call without effect.
 */
#include "devtools/debug_console.h"

namespace thornvale {

void DebugConsole::Start() {}

}  // namespace thornvale
