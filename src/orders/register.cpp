/*
 * Connects the order features to the game: it registers their classes, what a tap on the pier or
 * the beach market does, and the counts behind their red tips. Taps and counters both ask first
 * whether the feature is unlocked; a locked building ends the tap after the check, and its counter
 * gives 0.
 */
#include "buildings/building_data_module.h"
#include "buildings/building_event.h"
#include "buildings/building_taps.h"
#include "buildings/red/red_const.h"
#include "buildings/skins/building_skin_module.h"
#include "buildings/tips/building_red_tips.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "core/class_registry.h"
#include "core/game.h"
#include "orders/beach_market_data_module.h"
#include "orders/order_data_module.h"
#include "orders/order_panel_entity.h"
#include "orders/views/board_view.h"
#include "player/user_data_module.h"
#include "services/guide/guide_service.h"
#include "tables/Ground.h"
#include "tables/Unlock.h"
#include "ui/ui_service.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

using UnlockConst::UnlockID;

// What the orders done earned is collected before the pier's board opens.
Task<> OpenPier(Handle<BuildingEvent> building) {
  if (!IsOpenElseNotice(UnlockID::OrderBuilding, building)) co_return;
  const Ref<OrderDataModule> orders = Injected<OrderDataModule>();
  // The wait keeps the order of steps: the board is not opened until the reward call has finished.
  if (orders->isCanReceiveStatus()) co_await orders->ReceiveOrderReward();
  // While a guide is going the view receives false as its payload, otherwise an empty one.
  OpenInTurn("OrderView", Game::Guide()->HasGoingGuide() ? Payload(false) : Payload(),
             "Show Pier view");
}

void OpenBeachMarket(Handle<BuildingEvent> building, const Ground_tile&) {
  if (!IsOpenElseNotice(UnlockID::ElvesBegging, building)) return;
  const auto skins = UnlockUtil::getUnlockDataByID(UnlockID::SkinFunc);
  const auto pier = BuildingDataModule()->GetBuildingByCid(
      static_cast<int>(CConst::BuildingIds::ElvesBeggingPier));
  // The camera moves if the skin feature has unlock data, the pier exists and the level suffices:
  // a required level of 12 lets 12 pass and 11 not.
  const int level = Injected<IUserDataModule>()->GetSelfUser()->Level;
  // The camera comes to the pier as for its skins, but the market opens there instead of the
  // skin chooser, which would stand half seen behind it.
  if (skins && pier && level >= skins->Level)
    Injected<BuildingSkinModule>()->CameraToSkinBuilding(
        pier->cid, pier->sid, SkinUseType::Building, 0, -1, {},
        {kNoOwner, [](OpenSkinListParams, bool) {}});
  // The market is queued whether or not the camera was sent to the pier.
  QueueView("BeachMarketView", {}, "Show BeachMarketView");
}

int OrdersToDeliver(const std::string&) {
  // The lock is tested before the module is asked, so orders of a locked building raise no red
  // tip. The string argument plays no part in the count.
  if (!UnlockUtil::IsOpen(UnlockID::OrderBuilding)) return 0;
  return Injected<OrderDataModule>()->GetCanCompletedOrderCount();
}

int BeachOrdersToDeliver(const std::string&) {
  if (!UnlockUtil::IsOpen(UnlockID::ElvesBegging)) return 0;
  return Injected<BeachMarketDataModule>()->GetCanCompletedOrderCount();
}

}  // namespace

void RegisterOrders(ClassRegistry& registry) {
  registry.Add<OrderDataModule>();
  registry.Add<BeachMarketDataModule>();
  registry.Add<OrderView>();
  registry.Add<BeachMarketView>();
  registry.Add<OrderPanelEntity>();
  // OpenPier is a coroutine and takes no tile, so the lambda fits it to the form of a tap handler;
  // OpenBeachMarket already has that form.
  BuildingTaps::Instance().Add(
      BuildingTaps::Behaviour::Order,
      [](Handle<BuildingEvent> building, const Ground_tile&) { OpenPier(building); },
      BuildingTaps::Feedback::First);
  BuildingTaps::Instance().Add(BuildingTaps::Behaviour::ElvesBegging, OpenBeachMarket,
                               BuildingTaps::Feedback::First);
  // Each entry joins a counter with its red-tip key and the method that sets up the tip.
  BuildingRedTips::Instance().Add(
      BuildingRedTips::Behaviour::Order,
      {{OrdersToDeliver, RedConst::farm_Order, &FarmBuildingRedTip::InitOrderTip}});
  BuildingRedTips::Instance().Add(
      BuildingRedTips::Behaviour::ElvesBegging,
      {{BeachOrdersToDeliver, RedConst::farm_Elves_Begging, &FarmBuildingRedTip::InitOrderTip}});
}

}  // namespace thornvale
