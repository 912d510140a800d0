#include <gtest/gtest.h>

#include "protos/explore.h"
#include "sandbox/explore.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "tests/support/paths.h"
#include "tests/support/wire_client.h"

namespace sandbox {
namespace {

constexpr int64_t kStart = 1'700'000'000'000;
// The first chapter's nine waves; the third, a box, begins 11 lead seconds in.
constexpr int kBoxNode = -3;

// The reply of a request that the sandbox took.
template <class Reply>
Ref<Reply> Accepted(const WireClient::Response& response) {
  EXPECT_EQ(response->state, 0);
  return ReplyOf<Reply>(response);
}

class ExploreSandbox : public testing::Test {
 protected:
  void SetUp() override {
    client.LogIn();
    server.Arrange(client.uid, [](Player& player) {
      StartExpedition(player, 1);
      Grant(player, Diamonds(100));
    });
  }

  int DiamondsHeld() {
    int held = 0;
    server.Inspect(client.uid, [&](Player& player) { held = Balance(player, kDiamonds); });
    return held;
  }

  int64_t now = kStart;
  Server server{
      {.packedContent = thornvale::BuildFolder() / "packed", .clock = [this] { return now; }}};
  WireClient client{[this](const HttpRequest& request) { return server.Handle(request); }};
};

TEST_F(ExploreSandbox, AWaveNotReachedIsRefusedAndARushToTheEndIsPricedHalfToEven) {
  now += 2'000;
  protos::TouchNode_C touch;
  touch.GuiD = kBoxNode;
  EXPECT_EQ(client.Ask(touch)->state, kBadRequest);

  // Two lead seconds in, all nine waves lie ahead: 2.5 diamonds for each but the first.
  const int diamonds = DiamondsHeld();
  protos::Sprint_C rush;
  rush.ExploreSprintState = 2;
  const auto rushed = Accepted<protos::Sprint_S>(client.Ask(rush));
  EXPECT_TRUE(rushed->Result);
  EXPECT_EQ(DiamondsHeld(), diamonds - 20);
  // A second rush while one runs is refused without a charge.
  EXPECT_FALSE(Accepted<protos::Sprint_S>(client.Ask(rush))->Result);
  EXPECT_EQ(DiamondsHeld(), diamonds - 20);
}

// The client's road stood still through slow frames and met the box, which ends 14 lead seconds
// in, when this clock was at 22: the rush is priced from where the road stands, as its button is,
// with six waves ahead rather than five.
TEST_F(ExploreSandbox, ARushAfterTheRoadFellBehindIsPricedFromWhereTheRoadMetItsLastNode) {
  now += 22'000;
  protos::TouchNode_C touch;
  touch.GuiD = kBoxNode;
  Accepted<protos::TouchNode_S>(client.Ask(touch));
  const int diamonds = DiamondsHeld();
  protos::Sprint_C rush;
  rush.ExploreSprintState = 2;
  EXPECT_TRUE(Accepted<protos::Sprint_S>(client.Ask(rush))->Result);
  EXPECT_EQ(DiamondsHeld(), diamonds - 12);
}

// A skip and the frame that reaches the target both report the same rush.
TEST_F(ExploreSandbox, ARushReportedTwicePaysItsWavesOnceAndTheClaimPaysOnce) {
  protos::Sprint_C rush;
  rush.ExploreSprintState = 2;
  Accepted<protos::Sprint_S>(client.Ask(rush));
  protos::SprintCompleted_C done;
  done.ExploreSprintState = 2;
  Accepted<protos::SprintCompleted_S>(client.Ask(done));
  const auto waiting =
      Accepted<protos::GetAllCanReceiveItems_S>(client.Ask(protos::GetAllCanReceiveItems_C()));
  Accepted<protos::SprintCompleted_S>(client.Ask(done));
  const auto again =
      Accepted<protos::GetAllCanReceiveItems_S>(client.Ask(protos::GetAllCanReceiveItems_C()));
  ASSERT_FALSE(waiting->Reward.empty());
  ASSERT_EQ(again->Reward.size(), waiting->Reward.size());
  for (size_t index = 0; index < waiting->Reward.size(); ++index)
    EXPECT_EQ(again->Reward[index]->assetNum, waiting->Reward[index]->assetNum);

  EXPECT_FALSE(
      Accepted<protos::ReceiveAllItem_S>(client.Ask(protos::ReceiveAllItems_C()))->Reward.empty());
  EXPECT_TRUE(
      Accepted<protos::ReceiveAllItem_S>(client.Ask(protos::ReceiveAllItems_C()))->Reward.empty());
  Accepted<protos::CompletedExploreScene_S>(client.Ask(protos::CompletedExploreScene_C()));
  EXPECT_FALSE(Accepted<protos::GetCurRunningStream_S>(client.Ask(protos::GetCurRunningStream_C()))
                   ->exploreData);
}

}  // namespace
}  // namespace sandbox
