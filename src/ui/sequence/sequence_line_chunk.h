#pragma once

#include "core/event_subscriber.h"
#include "ui/sequence/chunk_settings.h"

namespace thornvale {

// One step. It is started once, asked every frame whether it still runs, and then disposed.
class SequenceLineChunk : public EventSubscriber {
 public:
  int SerialID = 0;    // 0 for a step that was added to its group directly.
  int instanceId = 0;  // The island instance in which it was filed.

  virtual Ref<const SequenceLineChunkSetting> GetSetting() const = 0;
  // Empty for a step of another kind.
  template <class Setting>
  Ref<const Setting> GetSetting() const {
    return RefCast<const Setting>(GetSetting());
  }

  // Called once, when the step joins its group.
  virtual void Filed() {}
  // A step that fails to start is logged, and is over.
  void Reset();
  bool IsRunning();
  void Dispose();

 protected:
  virtual void Start() = 0;
  // Steps that end on a condition override this; those that end on an event call Complete.
  virtual bool StillRuns() { return true; }
  void Complete() { _isOver = true; }

 private:
  bool _isOver = false;
};
using ISequenceLineChunk = SequenceLineChunk;

}  // namespace thornvale
