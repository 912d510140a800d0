#pragma once

#include <string>

namespace thornvale {

// Where this installation came from. Each text may be empty.
class Attribution {
 public:
  static void Start();
  static std::string InviteId();
  static std::string StorePageName();
  static std::string ListingVersion();
};

}  // namespace thornvale
