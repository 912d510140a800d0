#pragma once

#include "net/prediction/farm_prediction.h"
#include "protos/fwd.h"

namespace thornvale {

// The expected replies to planting, speeding up and reaping.
Prediction PassBy501Farm(const protos::Plant_Plant_C& request);
// Only the payment: the crop's new times come with the server's reply.
Prediction PassBy503Farm(const protos::Plant_SpeedUp_C& request);
Prediction PassBy505Farm(const protos::Plant_Reap_C& request);

}  // namespace thornvale
