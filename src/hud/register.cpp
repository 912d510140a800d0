/*
 * Enters the HUD's views, icons and scroll-notice module in the class registry, then adds one coin
 * way to the shared shortage offers.
 */
#include "core/class_registry.h"
#include "core/game.h"
#include "hud/notice/notice_scroll_data_module.h"
#include "hud/notice/notice_scroll_tip.h"
#include "hud/strip/activity_center_island_icon.h"
#include "hud/strip/duplicate_rank_icon.h"
#include "hud/views/account_level_up_view.h"
#include "hud/views/common_view.h"
#include "hud/views/features_view.h"
#include "hud/views/hud_gift_and_activity_view.h"
#include "hud/views/hud_main.h"
#include "hud/views/hud_main_bag.h"
#include "hud/views/hud_main_component.h"
#include "services/guide/guide_service.h"
#include "services/islands/current_island.h"
#include "ui/common/shortage_offers.h"

namespace thornvale {

void RegisterHud(ClassRegistry& registry) {
  // Registered together with the interface INoticeScrollDataModule, whereas the classes below are
  // added under their own type alone.
  registry.Add<NoticeScrollDataModuleImpl, INoticeScrollDataModule>();
  registry.Add<hud_main>();
  registry.Add<AccountLevelUpView>();
  registry.Add<NoticeScrollTip>();
  registry.Add<HudGiftAndActivityView>();
  registry.Add<FeaturesView>();
  registry.Add<CommonView>();
  registry.Add<HudMainComponent>();
  registry.Add<hud_main_Bag>();
  registry.Add<DuplicateRankIcon>();
  registry.Add<ActivityCenterIslandIcon>();
  registry.Add<DuplicateRankIconAdjustment>();

  // The first callback yields true only while no guide is going and the major city exists; the
  // second dispatches the order-ship event. Both look up their services when they run, not during
  // registration.
  ShortageOffers::Instance().AddWay(
      CurrencyType::Co, CoinWayRank::kOrders,
      [] {
        return !Game::Guide()->HasGoingGuide() && Injected<ICurrentIsland>()->ExistMajorCity();
      },
      [] { Game::Event().Dispatch(LocalMessageType::EVENT_GO_ORDERSHIP); });
}

}  // namespace thornvale
