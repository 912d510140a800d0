/*
 * Scales and turns a node as one sequence kept in the caller's `running`, so the next call for
 * that node can find it and end it before the two pull in different directions.
 */
#include "ui/common/select_tilt.h"

#include "core/serializable_data.h"
#include "engine/anim/tween.h"

namespace thornvale {

void TiltSelected(Handle<Node> node, bool selected, Ref<engine::Sequence>& running) {
  if (running) running->Kill();
  if (selected) {
    const float scale = SerializableData::GetFloat(node, "selectScale", 1.1f);
    const float seconds = SerializableData::GetFloat(node, "selectScaleTime", 0.2f);
    const float angle = SerializableData::GetFloat(node, "selectShakeAngle", 5);
    // Insert at 0, like Join below, runs the turn beside the scaling; appended, it would wait for
    // it. Untuned, the node reaches scale 1.1 and angle 5 together after 0.2 seconds.
    running = TweenSequence(node)
                  ->Append(TweenScale(node, scale, seconds))
                  ->Insert(0, TweenRotate(node, {0, 0, angle}, seconds));
  } else {
    const float seconds = SerializableData::GetFloat(node, "unSelectTime", 0.3f);
    running = TweenSequence(node)
                  ->Append(TweenScale(node, 1, seconds)->SetEase(Ease::OutElastic))
                  ->Join(TweenRotate(node, {0, 0, 0}, seconds)->SetEase(Ease::OutElastic));
  }
}

}  // namespace thornvale
