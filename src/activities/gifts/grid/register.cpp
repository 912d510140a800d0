#include "activities/gifts/grid/grid_gift_data_module.h"
#include "activities/gifts/grid/views/grid_gift_items.h"
#include "activities/gifts/grid/views/grid_gift_view.h"
#include "activities/limit_time_activity.h"
#include "activities/operating/operating_center_view_data.h"
#include "buildings/building_taps.h"
#include "buildings/red/red_const.h"
#include "buildings/tips/building_red_tips.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "core/class_registry.h"
#include "ui/common/shortage_offers.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// What the holiday building's bubble shows while the gifts wait.
constexpr int kHolidayGiftWaits = 2;

int HolidayBuildingRed(const std::string&) {
  return Injected<GridGiftDataModule>()->HasActivity22Tips() ? kHolidayGiftWaits : 0;
}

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
  BuildingTaps::Instance().Add(
      BuildingTaps::Behaviour::HolidayBuilding, [](Handle<BuildingEvent>, const Ground_tile&) {
        OpenOrToast(Injected<GridGiftDataModule>()->HasActivity22Open(), "OperatingCenterView",
                    OperatingCenterViewData{.itemtype = OperatingItemType::NewYearGridActivity},
                    "ACTIVITY_IS_CLOSE");
      });
  BuildingRedTips::Instance().Add(BuildingRedTips::Behaviour::HolidayBuilding,
                                  {{HolidayBuildingRed, RedConst::farm_holidayBuilding,
                                    &FarmBuildingRedTip::HolidayBudingRed, true}});
}

}  // namespace thornvale
