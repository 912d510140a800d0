#include "core/class_registry.h"
#include "core/game_data_module.h"
#include "core/storage_service_impl.h"

namespace thornvale {

void RegisterCore(ClassRegistry& registry) {
  registry.Add<StorageServiceImpl, IStorageService>();
  registry.Add<GameDataModule>();
}

}  // namespace thornvale
