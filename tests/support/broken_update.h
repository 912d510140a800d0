#pragma once

#include <string>

#include "tests/support/journey_server.h"

namespace thornvale {

// A hot update whose one file a download host serves broken, listed with the digest of what it
// serves: the file came as it was sent, and only reading it shows the fault.
struct BrokenUpdate {
  // The errors that the launch logs when it refuses the file and keeps the old version, or when
  // a bad network keeps the update's list of files from coming.
  static constexpr const char* kErrors[] = {"was refused", "could not be completed",
                                            "local or remote is null"};
  // The files that the update may replace, as the game packs them.
  static constexpr const char* kFiles[] = {"LocalMap.ini", "ExcelData/Item_items.bytes",
                                           "ExcelData_common/Language_Info.bytes",
                                           "SpriteBridge.txt"};
  enum class Damage { kTruncated, kEmpty, kGarbled };

  std::string version;
  std::string file;
  Damage damage = Damage::kTruncated;

  // Offered by the gateway from now on, to every client that has another version.
  void Offer(JourneyServer& server) const;
  static void Withdraw(JourneyServer& server);
  std::string Describe() const;
};

}  // namespace thornvale
