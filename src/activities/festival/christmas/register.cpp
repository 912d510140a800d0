#include "activities/festival/christmas/views/christmas_cars.h"
#include "activities/festival/christmas/views/christmas_reward_view.h"
#include "activities/festival/christmas/views/christmas_view.h"
#include "activities/festival/christmas_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterChristmas(ClassRegistry& registry) {
  registry.Add<ChristmasDataModule>(-1);
  registry.Add<ChristmasView>();
  registry.Add<ChristmasView_CardItem>();
  registry.Add<ChristmasView_GiftBox>();
  registry.Add<ChristmasCars>();
  registry.Add<ChristmasTipView>();
  registry.Add<ChristmasRewardView>();
  registry.Add<ChristmasRewardView_Item>();
}

}  // namespace thornvale
