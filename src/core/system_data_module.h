#pragma once

#include "core/system_service.h"

namespace thornvale {

// The client's copy of one kind of server state. It is set up and subscribed anew before each
// login, and is ticked from the download on, so also before its first SetUp.
class SystemDataModule : public SystemService {
 public:
  // Forgets the player: before another login, or on quitting.
  virtual void ClearAllData(bool /*isShutDown*/) {}
  virtual void OnLoginCallBack() {}
};

}  // namespace thornvale
