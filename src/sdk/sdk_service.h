#pragma once

#include <string>

#include "sdk/analytics_event.h"

namespace thornvale {

// What the client asks of the platform.
class ISdkService {
 public:
  virtual ~ISdkService() = default;

  virtual std::string GetDeviceID() const = 0;
  virtual std::string GetCountry() const = 0;
  virtual void RestartGame() = 0;
  // Takes any analytics record.
  virtual void AnalyticsTrigger(const AnalyticsEvent& record) = 0;
  virtual void OnUpdateLocalPrice(const std::string& products) = 0;
};

}  // namespace thornvale
