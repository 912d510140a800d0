/*
 * Registers four destinations for a shortage of the same currency, each as a rank, a condition and
 * an action that opens its page. Nothing is captured, so every condition and action looks up its
 * service when it runs and sees the state of that moment. The last two conditions also depend on
 * the player being away from home.
 */
#include "activities/gifts/energy_ways.h"

#include "activities/gifts/activity_gift_duplicate_module.h"
#include "activities/gifts/blind_box_activity.h"
#include "activities/gifts/ice/ice_gift_new.h"
#include "activities/operating/operating_center.h"
#include "activities/shop_mall/shop_mall_data_module.h"
#include "instances/instance_data_module.h"
#include "ui/common/shortage_offers.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

bool IsOnHomeIsland() { return Injected<IInstanceDataModule>()->ExistMajorCity(); }

void OpenOperatingCenter(OperatingItemType page) { OpenView("OperatingCenterView", page); }

}  // namespace

void AddGiftEnergyWays(ShortageOffers& offers) {
  offers.AddWay(
      CurrencyType::Vi, EnergyWayRank::kIceGift,
      [] { return Injected<IIceGiftNewImp>()->IsReveive(); },
      [] { OpenOperatingCenter(OperatingItemType::IceGiftNewView); });
  offers.AddWay(
      CurrencyType::Vi, EnergyWayRank::kBlindBox,
      [] { return Injected<IBlindBoxActivityImp>()->IsReveive(); },
      [] { OpenOperatingCenter(OperatingItemType::BlindBoxActivity); });
  // The island test comes first, so at home the duplicate module is not even asked.
  offers.AddWay(
      CurrencyType::Vi, EnergyWayRank::kInstanceGift,
      [] { return !IsOnHomeIsland() && Injected<ActivityGiftDuplicateModule>()->IsOpen(1); },
      [] { Injected<IShopMallDataModule>()->OpenInstanceGiftByClick(0, true); });
  // Shares the island test, but then goes by whether the three-in-one still has something left to
  // buy.
  offers.AddWay(
      CurrencyType::Vi, EnergyWayRank::kThreeInOne,
      [] {
        return !IsOnHomeIsland() &&
               Injected<ActivityGiftDuplicateModule>()->ThreeAndOneIsNotBuyFinish();
      },
      [] { OpenOperatingCenter(OperatingItemType::ThreeAndOneGift); });
}

}  // namespace thornvale
