/*
 * Picks the prediction rule for an encoded farm message by its protocol id. The message is
 * decoded, given to its rule and encoded again into the same buffer, so what the rule changes in
 * the request reaches the caller. An id without a rule yields an empty prediction, and a standard
 * exception becomes a reply with an error state.
 */
#include "farm/farm_prediction.h"

#include "core/log.h"
#include "farm/crops/crop_prediction.h"
#include "farm/factory/factory_prediction.h"
#include "farm/pasture/pasture_prediction.h"
#include "net/messages/codec.h"
#include "protos/factory.h"
#include "protos/farm.h"
#include "protos/flower.h"

namespace thornvale {
namespace {

constexpr int kPredictionFault = 500;

template <class Request>
Prediction Predict(Bytes& encoded, const auto& predict) {
  const Ref<Request> request = protos::Parse<Request>(encoded);
  Prediction prediction = predict(*request);
  // Reached only when the rule returns; if it throws, this write-back does not happen.
  encoded = protos::Serialize(*request);
  return prediction;
}

Prediction PredictById(int protoId, int instanceId, Bytes& request) {
  switch (protoId) {
    case protos::Plant_Plant_C::kId:
      return Predict<protos::Plant_Plant_C>(request, PassBy501Farm);
    case protos::Plant_SpeedUp_C::kId:
      return Predict<protos::Plant_SpeedUp_C>(request, PassBy503Farm);
    case protos::Plant_Reap_C::kId:
      return Predict<protos::Plant_Reap_C>(request, PassBy505Farm);
    case protos::FactoryBuildingNewUpdateData_C::kId:
      // Only the factory rule needs the instance, so the lambda binds it to fit the one-argument
      // call in Predict.
      return Predict<protos::FactoryBuildingNewUpdateData_C>(
          request, [&](auto& action) { return PassBy7503Factory(instanceId, action); });
    case protos::FlowerBuildingNewUpdateData_C::kId:
      return Predict<protos::FlowerBuildingNewUpdateData_C>(request, PassBy7903Flower);
    default:
      return {};
  }
}

}  // namespace

Prediction PredictFarmAction(int protoId, int instanceId, Bytes& request) {
  try {
    return PredictById(protoId, instanceId, request);
  } catch (const std::exception& error) {
    // The pipeline reports the state and the reason to the server's log, and applies nothing.
    Log::Warning("Cache:cache_error:{0}", error.what());
    const auto reply = MakeRef<protos::Common_response_S>();
    reply->state = kPredictionFault;
    reply->msgNo = error.what();
    return {reply, {}};
  }
}

}  // namespace thornvale
