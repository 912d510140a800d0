#include "activities/lucky_oar/lucky_oar_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterLuckyOar(ClassRegistry& registry) {
  registry.Add<LuckyOarDataModule, ILuckyOarDataImpl>();
}

}  // namespace thornvale
