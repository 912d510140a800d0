#include <gtest/gtest.h>

#include "protos/fishing.h"
#include "protos/item.h"
#include "protos/story.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "tests/sandbox/wire_client.h"
#include "tests/support/paths.h"

namespace sandbox {
namespace {

constexpr int kNet = 43021604;
constexpr int kMinnowFirstCatch = 430300011;

class FishingSandbox : public testing::Test {
 protected:
  FishingSandbox() { client.LogIn(); }

  int Stock(int item) {
    int held = 0;
    server.Inspect(client.uid, [&](Player& player) { held = sandbox::Stock(player, item); });
    return held;
  }
  void GiveNets(int count) {
    server.Arrange(client.uid, [count](Player& player) { Grant(player, Items(kNet, count)); });
  }
  Ref<protos::FishNet_S> Net() {
    protos::FishNet_C net;
    net.groupId = 10;
    const auto reply = client.Ask(net);
    return reply->state == 0 ? protos::Parse<protos::FishNet_S>(reply->data->info.value())
                             : nullptr;
  }

  Server server{{.packedContent = thornvale::BuildFolder() / "packed",
                 .clock = [] { return int64_t{1'700'000'000'000}; }}};
  WireClient client{[this](const HttpRequest& request) { return server.Handle(request); }};
};

TEST_F(FishingSandbox, ANetTakesOneNetAndGrantsItsTenFishWithTheirSizes) {
  EXPECT_FALSE(Net());
  GiveNets(1);
  const auto catch_ = Net();
  ASSERT_TRUE(catch_);
  ASSERT_EQ(catch_->fishInfo.size(), 10u);
  EXPECT_EQ(Stock(kNet), 0);
  int held = 0;
  for (int id = 43030001; id <= 43030012; ++id) held += Stock(id);
  EXPECT_EQ(held, 10);
  for (const auto& fish : catch_->fishInfo) EXPECT_GT(fish->fishSize, 0);
}

TEST_F(FishingSandbox, AGoalPaysOnceAndTheFreeNetComesOnce) {
  protos::GetFishAchievementReward_C claim;
  claim.aid = kMinnowFirstCatch;
  EXPECT_EQ(client.Ask(claim)->state, kNotReady);

  protos::SaveRecordData_C record;
  record.recordData = MakeRef<protos::RecordData>();
  record.recordData->dataKey = record.recordData->dataValue = "SaveGetedNet";
  ASSERT_EQ(client.Ask(record)->state, 0);
  ASSERT_EQ(client.Ask(record)->state, 0);
  EXPECT_EQ(Stock(kNet), 1);

  GiveNets(30);
  while (Stock(43030001) == 0 && Net()) {
  }
  ASSERT_GT(Stock(43030001), 0);
  EXPECT_EQ(client.Ask(claim)->state, 0);
  EXPECT_EQ(client.Ask(claim)->state, kNotReady);
}

}  // namespace
}  // namespace sandbox
