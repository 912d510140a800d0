#pragma once

#include <string>

namespace thornvale {

// What the client asks of the platform.
class ISdkService {
 public:
  virtual ~ISdkService() = default;

  virtual std::string GetDeviceID() const = 0;
  virtual std::string GetCountry() const = 0;
  virtual void RestartGame() = 0;
};

}  // namespace thornvale
