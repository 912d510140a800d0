#include "activities/dart/dart_activity_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterDart(ClassRegistry& registry) {
  registry.Add<DartActivityUpdateModule>();
  registry.Add<DartActivityDataModule, IDartActivityDataImpl>();
}

}  // namespace thornvale
