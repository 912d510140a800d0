#include <stdexcept>

#include "bench/budget.h"
#include "bench/level_thirty.h"
#include "envelope.pb.h"
#include "login_data.pb.h"
#include "net/messages/codec.h"
#include "protos/envelope.h"
#include "protos/login_data.h"

namespace bench {
namespace {

// What the sandbox answers to the login of a level-30 player with every feature open: the login's
// data, inside the envelope that every reply comes in.
protos::Bytes LoginReply() {
  const LevelThirtyIsland island;
  const std::string& reply = island.LoginReply();
  const protos::Bytes bytes(reply.begin(), reply.end());
  const auto envelope = protos::Parse<protos::Common_response_S>(bytes);
  if (!envelope->data || envelope->data->protoId != protos::LoginReqData_S::kId)
    throw std::runtime_error("the largest reply of the login is not its data");
  return bytes;
}

// The envelope and then the login's data in it, which it carries as bytes.
void DecodeLoginReplyWithProtoc(benchmark::State& state) {
  const protos::Bytes bytes = LoginReply();
  for (auto _ : state) {
    stock::Common_response_S reply;
    stock::LoginReqData_S data;
    if (!reply.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())) ||
        !data.ParseFromString(reply.data().info())) {
      state.SkipWithError("the reply was refused");
      break;
    }
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(DecodeLoginReplyWithProtoc);

void DecodeLoginReply(benchmark::State& state) {
  const protos::Bytes bytes = LoginReply();
  for (auto _ : state) {
    const auto reply = protos::Parse<protos::Common_response_S>(bytes);
    benchmark::DoNotOptimize(protos::Parse<protos::LoginReqData_S>(*reply->data->info));
  }
}
BUDGET(DecodeLoginReply, "DecodeLoginReplyWithProtoc");

}  // namespace
}  // namespace bench
