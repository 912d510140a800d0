#pragma once

#include "core/event_object.h"
#include "core/prelude.h"

namespace thornvale {

class WorkFlow;

// The guide's work flows as the sequence line plays them, which src/guide answers with its work
// flow service.
class IGuideFlows {
 public:
  virtual ~IGuideFlows() = default;

  // Plays a story dialogue at once and raises the event at its end.
  virtual void PlayDialogue(int dialogId, EventId overEvent) = 0;
  // Over for good: its object is gone.
  virtual bool IsGone(const WorkFlow& flow) const = 0;
  // Starts the flow, unless it runs already.
  virtual void Start(WorkFlow& flow) = 0;
};

}  // namespace thornvale
