#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// Carries its node along a curve from `pos0` past `pos1`, until it is near `pos2`.
class BezierMono : public Component {
 public:
  Vec3 pos0{0}, pos1{0}, pos2{0};
  float time = 3;
  bool isRunOnStart = false;

  void Fields(auto& visit) {
    visit("pos0", pos0);
    visit("pos1", pos1);
    visit("pos2", pos2);
    visit("time", time);
    visit("isRunOnStart", isRunOnStart);
  }

  void Play(Vec3 start, Vec3 control, Vec3 end, float duration, Callback<> finish = {});

 protected:
  void Start() override { _moving = _moving || isRunOnStart; }

 private:
  void Update() override;

  Callback<> _finish;
  float _elapsed = 0;
  bool _moving = false;
};

}  // namespace thornvale
