/*
 * Adds the ad data modules and views to the class registry and gives two task kinds their jump.
 * The modules come back through Injected, which the ad views use to reach them, AdVIP by its
 * interface. The two goTo functions ignore the handler and number they get and return what Skip
 * reports.
 */
#include "activities/ad_vip/ad_vip.h"
#include "core/class_registry.h"
#include "navigation/skip.h"
#include "sdk/ads/ad_gift_info_bean_module.h"
#include "sdk/ads/ad_sign_reward_data_module.h"
#include "sdk/ads/ad_vip_data_module.h"
#include "sdk/ads/views/ad_gift_views.h"
#include "sdk/ads/views/ad_sign_views.h"
#include "sdk/ads/views/advip_view.h"
#include "sdk/ads/views/main_ad_view.h"
#include "tasks/handlers/task_kinds.h"

namespace thornvale {
namespace {

bool GoToWatchAd(KindTaskHandler&, int) { return Skip::Helper()->HandleSkipForWatchAd(true); }
bool GoToAdSign(KindTaskHandler&, int) { return Skip::Helper()->SkipToAdSign(); }

}  // namespace

void RegisterSdkAds(ClassRegistry& registry) {
  // Registered with its interface, because the views ask for IADVIPImp and not for the concrete
  // module.
  registry.Add<ADVIPDataModule, IADVIPImp>();
  registry.Add<ADVIPView>();
  registry.Add<AdGiftAndSignView>();
  registry.Add<AdGiftInfoBeanModule>();
  registry.Add<AdGiftView>();
  registry.Add<AdGiftFillgaps>();
  registry.Add<AdGiftIntroduction>();
  registry.Add<AdGiftPopView>();
  registry.Add<AdSignRewardView>();
  registry.Add<AdSignRewardDataModule>();
  registry.Add<MainAdView>();

  AddTaskKind<TaskType::WatchAD>(registry, {.goTo = GoToWatchAd});
  AddTaskKind<TaskType::SignAD>(registry, {.goTo = GoToAdSign});
}

}  // namespace thornvale
