/*
 * Plays rewarded ads on the desktop as a sheet and reports each stage through the listener's
 * callbacks. A unit has to be loaded before it is shown, and each show uses up that load.
 * Initialize and LoadRewardedAd call back before they return, so the listener must be filled in
 * first.
 */
#include "sdk/ads/desktop_ad_network.h"

#include "core/game.h"
#include "sdk/native/desktop_sheet.h"
#include "sdk/native/phone_records.h"
#include "util/json.h"

namespace thornvale {
namespace {

constexpr int kRewardAmount = 1;

}  // namespace

void DesktopAdNetwork::SetSdkKey(const std::string& key) {
  // The record says whether a key was given, not the key itself.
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
  // If another sheet is open, the unit stays loaded and can be shown later without a new load.
  if (!_loaded.contains(unit) || DesktopSheet::IsOpen()) {
    if (listener.displayFailed) listener.displayFailed(-1, Game::Localize("sdk_ad_failed"));
    return;
  }
  // Erased before the sheet opens, so IsRewardedAdReady is false from here until the next
  // LoadRewardedAd.
  _loaded.erase(unit);
  // A video that the game closes is hidden as one that the player closed.
  const Callback<> closed = {this, [this] {
                               if (listener.hidden) listener.hidden();
                             }};
  DesktopSheet::Show(Game::Localize("sdk_ad_video"), {this, [this, unit] { Finish(unit); }}, closed,
                     closed, Game::Localize("sdk_ad_finish"), Game::Localize("sdk_ad_close"),
                     Game::Localize("sdk_ad_title"));
  if (listener.displayed) listener.displayed();
}

// Runs when the video is watched to its end. The reward is reported before hidden, so a listener
// that settles the outcome on hidden already knows of it; an early close reports hidden alone.
void DesktopAdNetwork::Finish(const std::string& unit) {
  const AdInfo ad{.adUnitIdentifier = unit};
  if (listener.revenuePaid) listener.revenuePaid(ad);
  if (listener.receivedReward) listener.receivedReward(ad, kRewardAmount);
  if (listener.hidden) listener.hidden();
}

}  // namespace thornvale
