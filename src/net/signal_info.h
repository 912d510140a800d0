#pragma once

#include "util/device_info.h"

namespace thornvale {

enum class SignalStrengthEnum { Full, Medium, Low };

// The data of the event SignalChanged.
struct SignalInfo {
  static constexpr int kNoAnswer = 999;

  // The last ping's round trip in milliseconds.
  int SignalStrength = 0;
  bool IsConnected = DeviceInfo::IsConnectNetwork();
  bool IsWifi = DeviceInfo::GetNetworkStatus() == NetworkStatus::Wifi;

  SignalStrengthEnum GetSignalStrength() const {
    if (SignalStrength < 91) return SignalStrengthEnum::Full;
    return SignalStrength < 221 ? SignalStrengthEnum::Medium : SignalStrengthEnum::Low;
  }
};

}  // namespace thornvale
