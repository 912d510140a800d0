#include "core/class_registry.h"
#include "instances/instance_data_module_impl.h"

namespace thornvale {

void RegisterInstances(ClassRegistry& registry) {
  registry.Add<InstanceDataModuleImpl, IInstanceDataModule>();
}

}  // namespace thornvale
