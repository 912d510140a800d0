/*
 * Runs one of two watches on each update. Offline, WatchOffline gathers time toward a restart
 * offer; online, a failure recorded by OnNetworkConnect starts a check of the public sites.
 */
#include "net/has_net.h"

#include <fmt/format.h>

#include "core/config_service.h"
#include "core/game_app.h"
#include "engine/base/clock.h"
#include "engine/device/http.h"
#include "net/net_tips.h"
#include "util/device_info.h"

namespace thornvale {
namespace {

constexpr float kOfflineSecondsBeforeTip = 3;

Task<bool> SiteAnswers(std::string setting) {
  const auto url = GameApp::Resolve<IConfigService>()->GetValue<std::string>("net_check", setting);
  if (url.empty()) co_return false;
  const HttpRequest request{.url = url, .timeout = 15};
  co_return (co_await Http::Fetch(request))->Succeeded();
}

}  // namespace

void HasNet::Update() {
  if (!DeviceInfo::IsConnectNetwork()) return WatchOffline();
  _offlineSeconds = 0;
  // One check runs at a time. A failure that arrives meanwhile waits in _failedRequest, where a
  // later one replaces it, and the exchange empties the slot so that each recorded failure starts
  // one check only.
  if (_failedRequest && _check.IsDone()) {
    _check = CheckPublicSites(*std::exchange(_failedRequest, std::nullopt));
  }
}

void HasNet::WatchOffline() {
  _offlineSeconds += Clock::DeltaTime();
  _sinceCheck += Clock::DeltaTime();
  // Keeps the part below to about once a second, whatever the frame rate.
  if (_sinceCheck < 1) return;
  _sinceCheck = 0;
  if (++_offlineSeconds > kOfflineSecondsBeforeTip) {
    NetTips::OfferRestart("请求失败", NetTips::Text("Exl_ErrorCode_NO_ALLOW_ACCESS"));
  }
}

Task<> HasNet::CheckPublicSites(int protoid) {
  if (co_await SiteAnswers("first_site")) {
    NetTips::OfferRestart("请求失败",
                          fmt::format("{}:{}", NetTips::Text("online_ping_tips"), protoid));
  } else {
    co_await SiteAnswers("second_site");
  }
}

}  // namespace thornvale
