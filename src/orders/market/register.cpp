/*
 * Wires the market into the game: the data module and the views go into the class registry, a tap
 * on the building goes to OpenMarket, and its red tip takes its number from MarketRed. Both are
 * plain functions without state, so they look up the guide and the data module at the moment they
 * are called.
 */
#include "buildings/building_event.h"
#include "buildings/building_taps.h"
#include "buildings/red/red_const.h"
#include "buildings/tips/building_red_tips.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "core/class_registry.h"
#include "core/game.h"
#include "orders/market/market_data_module_impl.h"
#include "orders/market/views/market_view.h"
#include "orders/market/views/select_item_view.h"
#include "orders/market/views/wishing_well_view.h"
#include "services/guide/guide_service.h"
#include "tables/Ground.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

void OpenMarket(Handle<BuildingEvent> building, const Ground_tile&) {
  // The guide is asked first, so while one is going the unlock check and its notice are not
  // reached.
  if (!Game::Guide()->HasGoingGuide() && IsOpenElseNotice(UnlockConst::UnlockID::Market, building))
    OpenView("MarketView");
}

int MarketRed(const std::string&) { return Injected<IMarketDataModule>()->GetRedNode(); }

}  // namespace

void RegisterMarket(ClassRegistry& registry) {
  registry.Add<MarketDataModuleImpl, IMarketDataModule>();
  registry.Add<MarketView>();
  registry.Add<MarketViewTips>();
  registry.Add<WishingWellView>();
  registry.Add<SelectItemView>();
  BuildingTaps::Instance().Add(BuildingTaps::Behaviour::Market, OpenMarket,
                               BuildingTaps::Feedback::First);
  BuildingRedTips::Instance().Add(
      BuildingRedTips::Behaviour::Market,
      {{MarketRed, RedConst::farm_market, &FarmBuildingRedTip::InitMarketRedNode}});
}

}  // namespace thornvale
