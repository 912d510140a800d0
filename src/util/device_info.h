/*
 * Tells Wi-Fi, mobile data and no connection apart, asking afresh on each call.
 */
#pragma once

namespace thornvale {

enum class NetworkStatus { NoConnected, Wifi, Mobile };

class DeviceInfo {
 public:
  static NetworkStatus GetNetworkStatus();
  static bool IsConnectNetwork() { return GetNetworkStatus() != NetworkStatus::NoConnected; }
};

}  // namespace thornvale
