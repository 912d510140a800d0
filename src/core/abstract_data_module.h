#pragma once

#include "core/event_system.h"

namespace thornvale {

// The base of the modules that DataManager owns.
class AbstractDataModule : public RefCounted {
 public:
  void Initialize() { OnInitialize(); }

 protected:
  virtual void OnInitialize() {}

  static void DispatchEvent(LocalMessageType type, Payload data = {}, Sender sender = {}) {
    EventSystem::Instance().Dispatch(type, std::move(data), sender);
  }
};

}  // namespace thornvale
