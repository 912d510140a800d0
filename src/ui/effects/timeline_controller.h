#pragma once

#include "core/prelude.h"
#include "engine/anim/timeline.h"

namespace thornvale {

// Plays a timeline and reports its end, in every frame until it is played or reset again.
class TimelineController : public Component {
 public:
  Handle<Timeline> director;  // Its own node's unless given.
  bool IsPlayOnStart = false;
  bool ResetTimeline = false;  // Set it to have the timeline start over.

  void Fields(auto& visit) {
    visit("director", director);
    visit("IsPlayOnStart", IsPlayOnStart);
  }

  void Play();
  void SetEventFinish(Callback<> action) { _eventFinish = std::move(action); }

 protected:
  void Start() override;

 private:
  void Update() override;

  Callback<> _eventFinish;
  double _timeKeeper = 0;
};

}  // namespace thornvale
