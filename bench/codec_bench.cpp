#include "bench/budget.h"
#include "envelope.pb.h"
#include "net/messages/codec.h"
#include "protos/envelope.h"

namespace bench {
namespace {

using engine::MakeRef;

constexpr int kIslandSide = 100;
constexpr int kBuildings = 1000;
constexpr int64_t kPlayer = 10'000'123'456;

protos::Bytes LoginReply() {
  protos::Common_response_S reply;
  reply.updates = MakeRef<protos::Updates>();
  for (int i = 0; i < kIslandSide * kIslandSide; ++i) {
    const auto tile = reply.updates->tile.emplace_back(MakeRef<protos::Tile>());
    tile->x = i % kIslandSide - kIslandSide / 2;
    tile->y = i / kIslandSide - kIslandSide / 2;
    tile->uid = kPlayer;
    const auto ground = tile->infos.emplace_back(MakeRef<protos::TileInfo>());
    ground->layer = 1;
    ground->cid = 1000 + i % 7;
  }
  for (int i = 0; i < kBuildings; ++i) {
    const auto building = reply.updates->building.emplace_back(MakeRef<protos::Building>());
    building->sid = std::to_string(1'700'000'000'000'000'000 + i);
    building->cid = 20000 + i % 50;
    building->uid = kPlayer;
    building->x = i % kIslandSide;
    building->y = i / kIslandSide;
    building->level = 1 + i % 5;
    building->instanceId = 100000;
  }
  return protos::Serialize(reply);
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
