#pragma once

#include "net/prediction/farm_prediction.h"
#include "protos/fwd.h"

namespace thornvale {

// Acts on the factory's live slots, and writes the slot and its times into the request.
Prediction PassBy7503Factory(int instanceId, protos::FactoryBuildingNewUpdateData_C& request);

}  // namespace thornvale
