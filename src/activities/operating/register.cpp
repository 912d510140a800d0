#include "activities/operating/operating_center_data_module.h"
#include "activities/operating/views/operating_center_icon.h"
#include "activities/operating/views/operating_center_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterOperatingCenter(ClassRegistry& registry) {
  registry.Add<OperatingCenterDataModule, IOperatingCenterImp>();
  registry.Add<OperatingCenterView>();
  registry.Add<OperatingBtn>();
  registry.Add<OperatingCenterIcon>();
}

}  // namespace thornvale
