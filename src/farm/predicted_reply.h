#pragma once

#include <string>
#include <vector>

#include "net/prediction/farm_prediction.h"

namespace thornvale {

// Builds the reply that the server is expected to give to a farm action.
class PredictedReply {
 public:
  using AssetList = std::vector<Ref<protos::Assets>>;

  PredictedReply();

  protos::Updates& updates() { return *_envelope->updates; }
  protos::Removes& removes();

  // A payment is a negative change.
  void ChangeCurrency(int type, int num);
  void ChangeItem(int cid, int num);
  // Takes the currencies of the list, and fails at the first one that the player lacks.
  void Pay(const AssetList& payAssets);
  // Adds the currencies and items of the list.
  void Gain(const AssetList& getAssets);

  // The action breaks a rule. What has been built is applied all the same.
  void Fail(std::string reason);
  bool HasFailed() const { return _envelope->state != 0; }

  // `message` answers the request of that id.
  Prediction Finish(int requestId, const protos::Message& message, Callback<> undo);

 private:
  Ref<protos::Common_response_S> _envelope;
};

}  // namespace thornvale
