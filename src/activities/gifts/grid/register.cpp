#include "activities/gifts/grid/grid_gift_data_module.h"
#include "activities/gifts/grid/views/grid_gift_items.h"
#include "activities/gifts/grid/views/grid_gift_view.h"
#include "activities/limit_time_activity.h"
#include "core/class_registry.h"
#include "ui/common/shortage_offers.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr ActivityType kTurntableGrid = ActivityType::GiftGrid_Turntable;

}  // namespace

void RegisterGridGifts(ClassRegistry& registry) {
  registry.Add<GridGiftDataModule, GridGiftDataImpl>();
  registry.Add<GridGiftView>();
  registry.Add<GridGiftView_GiftItem>();
  registry.Add<GridGiftView_RewardItem>();

  ShortageOffers::Instance().AddWay(
      CurrencyType::Di, DiamondWayRank::kGridGift,
      [] {
        return Injected<ILimitTimeActivityImp>()->GetActivityState(kTurntableGrid) ==
               ActivityState::Starting;
      },
      [] { OpenView("GridGiftView", static_cast<int>(kTurntableGrid)); });
}

}  // namespace thornvale
