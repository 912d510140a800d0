#pragma once

#include <set>
#include <string>

#include "core/prelude.h"

namespace thornvale {

// What the ad network says about the ad that played.
struct AdInfo {
  std::string networkName = "desktop";
  std::string demandSource = "desktop";
  std::string placement;
  std::string adUnitIdentifier;
  double revenue = 0;
};

// The desktop's ad network. Its rewarded ad is a sheet that the player watches to the end or
// closes early; consent, user ids and revenue go to the data folder.
class DesktopAdNetwork : public RefCounted {
 public:
  // The network's callbacks, set by the provider.
  struct Listener {
    Callback<> initialized;
    Callback<> loaded;
    Callback<> loadFailed;
    Callback<> displayed;
    Callback<void(const AdInfo&, int)> receivedReward;
    Callback<void(const AdInfo&)> revenuePaid;
    Callback<> hidden;
    Callback<void(int, const std::string&)> displayFailed;
    Callback<> clicked;
  };

  void SetSdkKey(const std::string& key);
  void Initialize();
  void SetVerboseLogging(bool) {}
  void SetHasUserConsent(bool consent);
  void SetUserId(const std::string& userId);
  void LoadRewardedAd(const std::string& unit);
  bool IsRewardedAdReady(const std::string& unit) const;
  void ShowRewardedAd(const std::string& unit);

  Listener listener;

 private:
  void Finish(const std::string& unit);

  std::set<std::string> _loaded;
};

}  // namespace thornvale
