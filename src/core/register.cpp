/*
 * Enters the core services and data modules into the class registry in one call. The two service
 * implementations are registered together with the interface each one stands for; the rest go in
 * under their own class alone.
 */
#include "core/class_registry.h"
#include "core/config_service_impl.h"
#include "core/game_data_module.h"
#include "core/serializable_data.h"
#include "core/storage_service_impl.h"
#include "core/system_config_info.h"
#include "core/zero_refresh_data_module.h"

namespace thornvale {

void RegisterCore(ClassRegistry& registry) {
  registry.Add<ConfigServiceImpl, IConfigService>(200);
  registry.Add<StorageServiceImpl, IStorageService>();
  registry.Add<SystemConfigInfo>();
  registry.Add<ZeroRefreshDataModule>();
  registry.Add<GameDataModule>();
  registry.Add<SerializableDataMono>();
}

}  // namespace thornvale
