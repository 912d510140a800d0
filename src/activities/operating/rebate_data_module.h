#pragma once

#include <optional>
#include <string>

#include "core/payload.h"

namespace thornvale {

// Pays back a part of what the player spends.
class RebateDataModule : public RefCounted {
 public:
  // Whether there is something to collect.
  bool IsReceive() const;
  void OpenView(bool sequence, const Payload& param);
  void CloseView();
  // The running rebate's activity and entrance icon; none while no rebate is configured.
  struct Config {
    int ActivityType = 0;
    std::string enterIcon;
  };
  std::optional<Config> ConfigData() const;
  bool IsOpen(int param) const;
  int GetRed(const std::string& sid) const;
};

}  // namespace thornvale
