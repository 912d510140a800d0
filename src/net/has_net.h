#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "net/net_callbacks.h"

namespace thornvale {

// Put in a scene, it offers a restart when the device is offline, or when the game's servers fail
// while the public site of the setting net_check/first_site answers.
class HasNet : public Component {
 public:
  // Records a failed request, which starts a check of the public sites.
  void OnNetworkConnect(int protoid) { _failedRequest = protoid; }

 private:
  void Update() override;
  void WatchOffline();
  Task<> CheckPublicSites(int protoid);

  float _offlineSeconds = 0;
  float _sinceCheck = 0;
  std::optional<int> _failedRequest;
  Task<> _check;
};

}  // namespace thornvale
