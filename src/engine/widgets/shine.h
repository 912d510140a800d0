#pragma once

#include <optional>

#include "engine/widgets/graphic.h"

namespace engine {

// A band of light that sweeps across its rectangle now and then, as over a button that waits to be
// pressed. A sweep takes `duration` seconds, and the next starts `loopDelay` seconds after one
// ends; the first waits as long. The band leans by `slant` of its height and is `width` of the
// rectangle wide. It never takes taps.
//
//   <Shine anchor="stretch" color="#ffffff99" loopDelay="3"/>
class Shine : public Graphic {
 public:
  float duration = 0.6f;
  float loopDelay = 2;
  float width = 0.3f;
  float slant = 0.3f;
  bool unscaled = true;

  void Fields(auto& visit) {
    Graphic::Fields(visit);
    visit("duration", duration);
    visit("loopDelay", loopDelay);
    visit("width", width);
    visit("slant", slant);
    visit("unscaled", unscaled);
  }

  // How far the band has come, from 0 as it enters at the left to 1 as it leaves at the right;
  // none between two sweeps.
  std::optional<float> Progress() const;
  // Waits a whole delay again before the next sweep.
  void Restart() { _time = 0; }

  void Paint(Painter& painter) override;
  bool Covers(Vec2 /*local*/) const override { return false; }
  // Only now and then, over what it sweeps.
  bool Shows(Vec2 /*local*/) override { return false; }

 private:
  void Update() override;

  float _time = 0;  // Since the last sweep ended.
};

}  // namespace engine
