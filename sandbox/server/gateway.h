#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protos/envelope.h"

namespace sandbox {

// What the login gateway tells a client that is starting.
struct Gateway {
  // One base address of the game server, or two joined by "|".
  std::string gameAddresses;
  std::string downloadAddress;
  // Maintenance lasts until this time, in milliseconds since the Unix epoch.
  int64_t maintenanceUntil = 0;
  // Turns every client away to the store.
  bool forceUpdate = false;
  // Offered to every client that has another; empty when there is no hot update.
  std::string hotUpdateVersion;
  int64_t updateWeakTime = 0;
  int64_t updateMustTime = 0;
  std::string updateReward;
  // Asks clients for their logs, analytics points and properties, and attribution events.
  bool collectLogs = false;

  // The encoded reply; nothing for a request that is not the gateway's.
  std::optional<protos::Bytes> Answer(int requestId, const protos::Bytes& request,
                                      int64_t now) const;
};

}  // namespace sandbox
