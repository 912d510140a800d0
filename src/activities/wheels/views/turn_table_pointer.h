#pragma once

#include "engine/scene/component.h"

namespace engine {
class Tween;
}

namespace thornvale {

// The pointer of a prize wheel, on the node that turns: a wind-up, a steady turn and a landing in
// the drawn cell, toward lower angles, while the cursor shakes. The template's tuning values set
// the turns and their lengths. Cell i of n covers 360 / n i to 360 / n (i + 1) degrees.
class TurnTablePointer : public Component {
 public:
  // The cursor that shakes, and the node whose tuning values count.
  void Bind(Handle<Node> cursor, Handle<Node> tuning);
  // `landed` runs when the landing completes by itself.
  void Spin(int index, int cells, Callback<> landed);
  bool IsTurning() const { return _turning; }
  // Lands at once, at a new place in the same cell.
  void Finish();
  // Stops where it is.
  void Stop();

 protected:
  void OnDestroy() override { Stop(); }

 private:
  void WindUp();
  void Steady();
  void Land();
  void Shake(int times, float seconds);
  void StopShake();
  float RandomStop() const;

  Handle<Node> _cursor;
  Handle<Node> _tuning;
  Ref<engine::Tween> _tweenRotate;
  Ref<engine::Tween> _tweenShake;
  Callback<> _landed;
  int _index = 0;
  int _cells = 0;
  bool _turning = false;
};

}  // namespace thornvale
