#include "core/game.h"
#include "core/local_message_type.h"
#include "core/log.h"
#include "navigation/skip.h"
#include "sdk/ads/ad_gift_info_bean_module.h"
#include "sdk/ads/ad_manager.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// Made once and given to every ad played from here.
const AdData& RewardedAd() {
  static const AdData ad{
      .successCb = {kNoOwner, [] { Injected<AdGiftInfoBeanModule>()->RequestAd(); }},
      .failCb = {kNoOwner, [] { Log::Debug("SeeVideoFail"); }},
      .adCloseCb = {kNoOwner, [] { Log::Debug("SeeVideoClose"); }},
      .isShowContinue = true,
  };
  return ad;
}

// The player was sent onto the island: the views over it give way.
void CloseAdViews() {
  Game::UI()->CloseView("AdGiftAndSignView");
  if (Game::UI()->IsOpened("OperatingCenterView")) Game::UI()->CloseView("OperatingCenterView");
}

}  // namespace

void Skip::ToWatchAd() {
  switch (Helper()->HandleSkipFroWatchAdNew()) {
    case WatchAdJump::None:
      AdManager::TriggerAD(RewardedAd());
      break;
    case WatchAdJump::AdBuilding:
    case WatchAdJump::BeachAd:
      CloseAdViews();
      break;
    case WatchAdJump::ViSupply:
      Game::Event().Dispatch(LocalMessageType::AdGiftAndSignChange, std::string("ViSupplyView"));
      break;
  }
}

}  // namespace thornvale
