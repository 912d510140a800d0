#pragma once

#include "net/net_callbacks.h"
#include "protos/envelope.h"

namespace thornvale {

// What the client expects the server to answer to a farm action.
struct Prediction {
  // Null when nothing can be predicted. Its state is 201 or 500, with the reason in `msgNo`, when
  // the action failed the client's own checks.
  Ref<protos::Common_response_S> reply;
  // Runs when the server refuses the action or never answers. It puts right the plots, slots or
  // fields that the prediction changed; currencies and items are taken back by the pipeline.
  Callback<> undo;
};

// Works out the reply to a farm action. `request` is the encoded message; it is rewritten where the
// server is to use the client's times.
using Predictor = Prediction (*)(int protoId, int instanceId, Bytes& request);

}  // namespace thornvale
