#include "bench/budget.h"
#include "bench/level_thirty.h"
#include "envelope.pb.h"
#include "net/messages/codec.h"
#include "protos/envelope.h"

namespace bench {
namespace {

// What the sandbox answers to the login of a level-30 player with every feature open.
protos::Bytes LoginReply() {
  const LevelThirtyIsland island;
  const std::string& reply = island.LoginReply();
  return {reply.begin(), reply.end()};
}

void DecodeLoginReplyWithProtoc(benchmark::State& state) {
  const protos::Bytes bytes = LoginReply();
  for (auto _ : state) {
    stock::Common_response_S reply;
    if (!reply.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
      state.SkipWithError("the reply was refused");
      break;
    }
  }
}
BENCHMARK(DecodeLoginReplyWithProtoc);

void DecodeLoginReply(benchmark::State& state) {
  const protos::Bytes bytes = LoginReply();
  for (auto _ : state) benchmark::DoNotOptimize(protos::Parse<protos::Common_response_S>(bytes));
}
BUDGET(DecodeLoginReply, "DecodeLoginReplyWithProtoc");

}  // namespace
}  // namespace bench
