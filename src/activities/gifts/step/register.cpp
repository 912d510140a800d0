#include "activities/gifts/step/step_gift_modules.h"
#include "activities/gifts/step/views/step_gift_board_view.h"
#include "activities/gifts/step/views/step_gift_icons.h"
#include "activities/gifts/step/views/step_gift_tiles.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterStepGifts(ClassRegistry& registry) {
  registry.Add<ThreegridactivityModule>();
  registry.Add<SixgridactivityModule>();
  registry.Add<ThreegridIcon>();
  registry.Add<SixgridIcon>();
  registry.Add<ThreegridactivityView>();
  registry.Add<SixgridactivityView>();
  registry.Add<ThreegridactivityItem1>();
  registry.Add<ThreegridactivityItem2>();
  registry.Add<ThreegridactivityItem3>();
  registry.Add<ThreegridactivityItem4>();
  registry.Add<ThreegridactivityItem5>();
  registry.Add<ThreegridactivityItem6>();
  registry.Add<SixgridactivityItem1>();
  registry.Add<SixgridactivityItem2>();
  registry.Add<SixgridactivityItem3>();
  registry.Add<SixgridactivityItem4>();
}

}  // namespace thornvale
