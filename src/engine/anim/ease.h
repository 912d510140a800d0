#pragma once

#include "engine/base/named_enum.h"

namespace engine {

// How progress follows time. In starts gently, Out ends gently.
ENGINE_ENUM(Ease, Linear = 1, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic,
            OutCubic, InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint,
            InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InElastic, OutElastic,
            InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce);

// From 0 at t = 0 to 1 at t = 1; Back and Elastic leave that range on the way.
float Evaluate(Ease ease, float t);

}  // namespace engine
