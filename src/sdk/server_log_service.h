#pragma once

#include "core/system_service.h"

namespace thornvale {

// What the client tells the log server of itself.
class IServerLogService {
 public:
  virtual ~IServerLogService() = default;
  // Where the device is and which it is, once a login has begun.
  virtual void SendLoginLog() = 0;
};

class ServerLogServiceImpl : public SystemService, public IServerLogService {
 public:
  void SendLoginLog() override;
};

}  // namespace thornvale
