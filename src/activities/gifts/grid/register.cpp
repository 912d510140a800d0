/*
 * Hooks the grid gifts into the rest of the game. RegisterGridGifts binds the data module and the
 * page classes, then hands small functions to the diamond shortage offers, the holiday building's
 * tap and bubble, the skip helper, the hub's tabs and the six-grid gift. The functions here keep
 * no state of their own: those that depend on a grid ask for it when they are called, not when
 * they are registered. A lookup that finds no grid gives an empty result, which callers must
 * expect.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "activities/gifts/grid/grid_gift_data_module.h"
#include "activities/gifts/grid/grid_gift_ids.h"
#include "activities/gifts/grid/grid_gift_sources.h"
#include "activities/gifts/grid/views/grid_gift_items.h"
#include "activities/gifts/grid/views/grid_gift_view.h"
#include "activities/gifts/grid/views/six_grid_limit_activity_view.h"
#include "activities/gifts/step/step_gift_modules.h"
#include "activities/limit_time_activity.h"
#include "activities/operating/operating_center_view_data.h"
#include "activities/operating/operating_tabs.h"
#include "buildings/building_taps.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "buildings/tips/building_red_tips.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "core/class_registry.h"
#include "engine/widgets/button.h"
#include "navigation/skip.h"
#include "tables/GiftGrid.h"
#include "tables/OperatingCenter.h"
#include "ui/common/shortage_offers.h"
#include "ui/ui_service.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

// What the holiday building's bubble shows while the gifts wait.
constexpr int kHolidayGiftWaits = 2;

// The string handed in plays no part: the answer is 2 while the module reports tips and 0
// otherwise.
int HolidayBuildingRed(const std::string&) {
  return Injected<GridGiftDataModule>()->HasActivity22Tips() ? kHolidayGiftWaits : 0;
}

constexpr ActivityType kTurntableGrid = ActivityType::GiftGrid_Turntable;
// The grid gift's diamonds are offered before the direction gift's.
constexpr int kDiamondWayRank = DiamondWayRank::kDirectionGift - 10;

// A tap on the holiday building's bubble opens the gift's page, or hides the bubble once the gift
// has closed.
void HolidayBubbleTap(const Handle<Node>& bubble, const Handle<Node>&, int) {
  SetOnClick(bubble->Find<Button>("bgButton"),
             {bubble, [bubble] {
                // Asked at the tap, not when the bubble was bound, because the gift can close in
                // between.
                if (!Injected<GridGiftDataModule>()->HasActivity22Open()) {
                  bubble->SetActive(false);
                  return;
                }
                OpenView(
                    "OperatingCenterView",
                    OperatingCenterViewData{.itemtype = OperatingItemType::NewYearGridActivity});
              }});
}

constexpr std::array<int, 3> kThemedGrids = {22, 49, 54};  // Grid gifts drawn in a term's theme.
// A tab's row takes part in the per-grid count only if its RedConst equals this key.
constexpr char kCenterRed[] = "Main.GridGift.Center";

// A grid gift's tab shows its running term's theme.
std::string GridGiftTabIcon(const OperatingCenter_Data& row) {
  // Params holds the grid's type. A row with Params 49 goes on to look up its theme, while one
  // with 50 gets an empty icon here without touching the module.
  if (std::ranges::find(kThemedGrids, row.Params) == kThemedGrids.end()) return "";
  const auto grids = Injected<GridGiftDataModule>();
  const auto grid = grids->GetActivityGridDataByType(row.Params);
  if (!grid || !grid->localConfigData) return "";
  const auto theme = grids->GetThemeConfig(grid->activityinfo, grid->localConfigData);
  return theme ? theme->Icon : "";
}

// Each grid gift's red dot in the centre is counted under its grid's type.
std::string GridGiftTabRedSid(const OperatingCenter_Data& row) {
  // For example, a centre row with Params 22 is counted under "22"; a row with another red key
  // gets no sid.
  return row.RedConst == kCenterRed ? std::to_string(row.Params) : std::string(RedManager::kNoSid);
}

// The type of a grid's first gift, by which the six-grid gift pops the island's biology grid.
std::optional<int> GridFirstGift(int gridType) {
  // Both a grid that isn't found and one with an empty gift list must give nullopt, since front()
  // on an empty list is undefined.
  const auto grid = Injected<GridGiftDataModule>()->GetActivityGridDataByType(gridType);
  if (!grid || grid->giftDataList.empty()) return std::nullopt;
  return grid->giftDataList.front()->type;
}

}  // namespace

void RegisterGridGifts(ClassRegistry& registry) {
  // Callers ask for GridGiftDataModule and get GridGiftDataImpl, so code elsewhere depends on the
  // interface alone.
  registry.Add<GridGiftDataModule, GridGiftDataImpl>();
  registry.Add<GridGiftView>();
  registry.Add<GridGiftView_GiftItem>();
  registry.Add<GridGiftView_RewardItem>();
  registry.Add<SixGridLimitActivityView>();
  registry.Add<SixGridActivityItem5>();
  registry.Add<SixGridActivityItem6>();
  registry.Add<SixGridActivityItem7>();

  // The offer counts only while the turntable grid is in its Starting state. The state is read
  // each time the condition is called, so the way needs no removal when the activity ends.
  ShortageOffers::Instance().AddWay(
      CurrencyType::Di, kDiamondWayRank,
      [] {
        return Injected<ILimitTimeActivityImp>()->GetActivityState(kTurntableGrid) ==
               ActivityState::Starting;
      },
      [] { OpenView(GridGiftViewKeys::KeyGridGiftView, static_cast<int>(kTurntableGrid)); });
  // A tap on the building itself answers with a toast when the gift is closed, whereas a tap on
  // its bubble hides the bubble.
  BuildingTaps::Instance().Add(
      BuildingTaps::Behaviour::HolidayBuilding, [](Handle<BuildingEvent>, const Ground_tile&) {
        OpenOrToast(Injected<GridGiftDataModule>()->HasActivity22Open(), "OperatingCenterView",
                    OperatingCenterViewData{.itemtype = OperatingItemType::NewYearGridActivity},
                    "ACTIVITY_IS_CLOSE");
      });
  BuildingRedTips::Instance().Add(BuildingRedTips::Behaviour::HolidayBuilding,
                                  {{.source = HolidayBuildingRed,
                                    .path = RedConst::farm_holidayBuilding,
                                    .bind = &FarmBuildingRedTip::HolidayBudingRed,
                                    .refreshes = true,
                                    .face = HolidayBubbleTap}});
  SkipHelper::AddTypeSource(SkipGridGiftWithItemType);
  OperatingTabs::Instance().Add("GridGiftDataModule",
                                {.icon = GridGiftTabIcon, .redSid = GridGiftTabRedSid});
  // Handing the lookup over as a function lets the six-grid module learn a grid's first gift
  // without calling this data module itself.
  SixgridactivityModule::SetGridFirstGift(GridFirstGift);
}

}  // namespace thornvale
