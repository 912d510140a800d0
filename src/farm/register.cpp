/*
 * Installs PredictFarmAction as the predictor that DataCacheProvider calls on; the registry is not
 * used.
 */
#include "core/class_registry.h"
#include "farm/farm_prediction.h"
#include "net/prediction/data_cache_provider.h"

namespace thornvale {

void RegisterFarm(ClassRegistry&) { DataCacheProvider::SetPredictor(&PredictFarmAction); }

}  // namespace thornvale
