#include "engine/base/run_local.h"
#include "farm/factory/factory_data_module.h"

namespace thornvale {

int& FactoryDataModuleImpl::itemId() {
  static constinit engine::RunLocal<int> item;
  return *item;
}

}  // namespace thornvale
