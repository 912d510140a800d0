#include "activities/gifts/step/step_gift_modules.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterStepGifts(ClassRegistry& registry) {
  registry.Add<ThreegridactivityModule>();
  registry.Add<SixgridactivityModule>();
}

}  // namespace thornvale
