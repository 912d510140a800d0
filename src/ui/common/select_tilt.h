#pragma once

#include "core/prelude.h"

namespace engine {
class Sequence;
}

namespace thornvale {

// A list cell that is chosen stands larger and tilted, and springs back when it is left; the node's
// tuning values "selectScale", "selectScaleTime", "selectShakeAngle" and "unSelectTime" may change
// how. Kills the running tilt first.
void TiltSelected(Handle<Node> node, bool selected, Ref<engine::Sequence>& running);

}  // namespace thornvale
