#pragma once

#include <vector>

#include "core/event_object.h"
#include "guide/work_flow.h"

namespace thornvale {

// Starts work flows.
class IWorkFlowService {
 public:
  virtual ~IWorkFlowService() = default;

  // Plays a story dialogue, and dispatches the event at its end.
  virtual Ref<WorkFlow> ForkDialog(int dialogId, EventId eventId, std::vector<Payload> param) = 0;
};

}  // namespace thornvale
