/*
 * Makes the red-dot registry reachable through IRedDots; the overrides declare no default for sid,
 * so callers holding this type must name one.
 */
#pragma once

#include "core/system_service.h"
#include "services/red/red_dots.h"

namespace thornvale {

// Hands the foundation's red dots to RedManager.
class RedDotsService : public SystemService, public IRedDots {
 public:
  void RegisterRedType(const std::string& redType, Count count, const std::string& sid) override;
  void UnRegister(const std::string& redType, const std::string& sid) override;
  void Refresh(const std::string& redType, const std::string& sid) override;
};

}  // namespace thornvale
