/*
 * Offers a registration entry point that leaves the registry untouched.
 */
#include "core/class_registry.h"

namespace thornvale {

void RegisterPendingCharacters(ClassRegistry&) {}

}  // namespace thornvale
