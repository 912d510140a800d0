#pragma once

#include "net/prediction/farm_prediction.h"
#include "protos/fwd.h"

namespace thornvale {

// Acts on the pasture's live field, and writes the field's times into the request.
Prediction PassBy7903Flower(protos::FlowerBuildingNewUpdateData_C& request);

}  // namespace thornvale
