#pragma once

#include "net/prediction/farm_prediction.h"

namespace thornvale {

// The replies that the server should give to planting, speeding up, reaping, a factory's slot and a
// pasture's field; `request` is the encoded message.
Prediction PredictFarmAction(int protoId, int instanceId, Bytes& request);

}  // namespace thornvale
