/*
 * Asks the engine for reachability on each call and caches nothing; a value other than local or
 * carrier network counts as no connection.
 */
#include "util/device_info.h"

#include "core/prelude.h"
#include "engine/device/device.h"

namespace thornvale {

NetworkStatus DeviceInfo::GetNetworkStatus() {
  const Reachability reachability = Device::NetworkReachability();
  if (reachability == Reachability::LocalNetwork) return NetworkStatus::Wifi;
  if (reachability == Reachability::CarrierNetwork) return NetworkStatus::Mobile;
  return NetworkStatus::NoConnected;
}

}  // namespace thornvale
