#include "activities/blind_box/blind_box_activity_module.h"
#include "activities/blind_box/blind_box_module.h"
#include "activities/blind_box/views/blind_box_activity_view.h"
#include "activities/blind_box/views/blind_box_icons.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterBlindBox(ClassRegistry& registry) {
  registry.Add<BlindBoxActivityImp>();
  registry.Add<BlindBoxActivityModule, IBlindBoxActivityImp>();
  registry.Add<BlindBoxModule, BlindBoxImp>();
  registry.Add<BlindBoxActivityView>();
  registry.Add<BlindBoxItem>();
  registry.Add<BuyElves>();
  registry.Add<BlindBoxIcon>();
  registry.Add<BlindBoxPhotoNewIcon>();
}

}  // namespace thornvale
