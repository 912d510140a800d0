/*
 * Gives fixed answers to two guide queries: true, then false.
 */
#include "core/class_registry.h"
#include "guide/guide_service.h"
#include "guide/work_flow.h"

namespace thornvale {
bool IGuideService::ActivityGuide() const { return true; }
bool IGuideService::QueneExistBridgeGuide() const { return false; }

}  // namespace thornvale
