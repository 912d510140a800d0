#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"
#include "services/activities/activity_type.h"

namespace thornvale {

// The activities that run per player from the day the player registered: each kind has one
// entrance, a phase, an end timer and a countdown to its next refresh.
class IRegistActivityImp {
 public:
  virtual ~IRegistActivityImp() = default;

  // The first entrance registered for a kind is the one that it keeps.
  virtual void RegistActivity(int type, Handle<Node> object) = 0;
  virtual void UnRegisterActivity(int type) = 0;
  // Close for a kind the server has not sent.
  virtual ActivityState GetActivityState(int type, int instanceId) const = 0;
  // The end timer; -1 for a kind the server has not sent, 0 for one without end.
  virtual int ActivityTimeID(int type, int instanceId) const = 0;
  // The countdown to the kind's next refresh; -1 when there is none.
  virtual int ActivityRefreshNextTimeID(int type) const = 0;
};

}  // namespace thornvale
