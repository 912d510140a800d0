#include "activities/festival/building/festival_activity_data_impl.h"
#include "activities/festival/building/views/festival_activity_gift_view.h"
#include "activities/festival/building/views/festival_activity_item.h"
#include "activities/festival/building/views/festival_activity_reward_bar.h"
#include "activities/festival/building/views/festival_activity_view.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterFestivalBuilding(ClassRegistry& registry) {
  registry.Add<FestivalActivityDataImpl, IFestivalActivityDataModule>(-1);
  registry.Add<FestivalActivityView>();
  registry.Add<FestivalActivityTips>();
  registry.Add<FestivalActivityItem>();
  registry.Add<FestivalActivityRewardBar>();
  registry.Add<FestivalActivityGiftView>();
  registry.Add<FestivalActivityGiftItem>();
}

}  // namespace thornvale
