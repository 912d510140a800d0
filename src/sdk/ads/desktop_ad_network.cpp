#include "sdk/ads/desktop_ad_network.h"

#include "core/game.h"
#include "sdk/native/phone_records.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "util/json.h"

namespace thornvale {
namespace {

constexpr char kVideo[] = "PopupTipTwoBtn";
constexpr int kRewardAmount = 1;

}  // namespace

void DesktopAdNetwork::SetSdkKey(const std::string& key) {
  WritePhoneRecord("ads", "setSdkKey", JsonValue{{"set", !key.empty()}}.dump());
}

void DesktopAdNetwork::Initialize() {
  if (listener.initialized) listener.initialized();
}

void DesktopAdNetwork::SetHasUserConsent(bool consent) {
  WritePhoneRecord("ads", "setHasUserConsent", JsonValue{{"consent", consent}}.dump());
}

void DesktopAdNetwork::SetUserId(const std::string& userId) {
  WritePhoneRecord("ads", "setUserId", JsonValue{{"userId", userId}}.dump());
}

void DesktopAdNetwork::LoadRewardedAd(const std::string& unit) {
  _loaded.insert(unit);
  if (listener.loaded) listener.loaded();
}

bool DesktopAdNetwork::IsRewardedAdReady(const std::string& unit) const {
  return _loaded.contains(unit);
}

void DesktopAdNetwork::ShowRewardedAd(const std::string& unit) {
  if (!_loaded.contains(unit) || Game::UI()->IsOpened(kVideo)) {
    if (listener.displayFailed) listener.displayFailed(-1, Game::Localize("sdk_ad_failed"));
    return;
  }
  _loaded.erase(unit);
  Tip::P2(Game::Localize("sdk_ad_video"), {this, [this, unit] { Finish(unit); }},
          {this,
           [this] {
             if (listener.hidden) listener.hidden();
           }},
          Game::Localize("sdk_ad_finish"), Game::Localize("sdk_ad_close"),
          Game::Localize("sdk_ad_title"));
  if (listener.displayed) listener.displayed();
}

void DesktopAdNetwork::Finish(const std::string& unit) {
  const AdInfo ad{.adUnitIdentifier = unit};
  if (listener.revenuePaid) listener.revenuePaid(ad);
  if (listener.receivedReward) listener.receivedReward(ad, kRewardAmount);
  if (listener.hidden) listener.hidden();
}

}  // namespace thornvale
