#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/prelude.h"

namespace thornvale {

// One event for the attribution service, known there by its token.
struct AttributionEvent {
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  std::string token;
  // Returned to the game's own attribution callbacks.
  Parameters callbackParameters;
  // Passed on to the ad partners.
  Parameters partnerParameters;
  std::optional<double> revenue;
  std::string currency;
  std::string transactionId;

  void AddCallbackParameter(std::string key, std::string value) {
    callbackParameters.emplace_back(std::move(key), std::move(value));
  }
  void AddPartnerParameter(std::string key, std::string value) {
    partnerParameters.emplace_back(std::move(key), std::move(value));
  }
  void AddBoth(const std::string& key, const std::string& value) {
    AddCallbackParameter(key, value);
    AddPartnerParameter(key, value);
  }
};

// Where the service says that this installation came from.
struct AttributionRecord {
  std::string network, campaign, creative, fbInstallReferrer;
  std::string jsonResponse;
};

// The attribution service. On the desktop it keeps what it would have sent in the data folder,
// and an installation comes from no campaign and no one's invitation.
class Attribution {
 public:
  static void Start();
  static void TrackEvent(const AttributionEvent& event);
  // The service's id of this device; the answer comes a frame later.
  static void GetAdid(Callback<void(std::string)> answer);
  static void GetAttribution(Callback<void(AttributionRecord)> answer);

  // What the install's referrer tells. Each text may be empty.
  static std::string InviteId();
  static std::string StorePageName();
  static std::string ListingVersion();
};

}  // namespace thornvale
