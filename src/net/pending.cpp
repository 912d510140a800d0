/*
 * Answers each farm action with an empty prediction, whose null reply predicts nothing.
 */
#include "net/prediction/farm_prediction.h"

namespace thornvale {

Prediction PredictFarmAction(int, int, Bytes&) { return {}; }

}  // namespace thornvale
