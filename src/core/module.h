#pragma once

#include <string>

#include "core/event_subscriber.h"

namespace thornvale {

// A long-lived part of the client whose subscriptions are switched on and off from outside.
class Module : public EventSubscriber {
 public:
  // The name of the object's class, unless overridden.
  virtual std::string getName() const { return ShortTypeName(typeid(*this)); }
  virtual void subscribeEvents(EventSystem&) {}
  // Ends every subscription of the module, so few need to override it.
  virtual void unSubscribeEvents(EventSystem&) { UnBindAllEvents(); }
};

}  // namespace thornvale
