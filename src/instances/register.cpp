#include "core/class_registry.h"
#include "instances/instance_data_module_impl.h"
#include "instances/views/instance_function_view.h"

namespace thornvale {

void RegisterInstances(ClassRegistry& registry) {
  registry.Add<InstanceDataModuleImpl, IInstanceDataModule>();
  registry.Add<InstanceFunctionView>();
  registry.Add<InstanceCameraEffectView>();
}

}  // namespace thornvale
