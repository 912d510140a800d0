#include "activities/scura/time_limit_activity_module.h"
#include "activities/scura/views/scura_widgets.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterScura(ClassRegistry& registry) {
  registry.Add<TimeLimitActivityModule>();
  registry.Add<SikulaActivityModule>();
  registry.Add<SikulaBoxNumDataModule>();
  registry.Add<CheckAnim>();
  registry.Add<ScuraChestShake>();
  registry.Add<TimerPointerAnim>();
}

}  // namespace thornvale
