#include <gtest/gtest.h>

#include "protos/hero.h"
#include "sandbox/heroes.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kGoat = 27001;  // Eats 2 corn, gives 1 milk, rests 600 s.
constexpr int kCorn = 1002;
constexpr int kMilk = 1102;
// The server's clock moves on a millisecond at each request.
constexpr int64_t kClockSteps = 10;

template <class Request>
Request About(int sid) {
  Request request;
  request.sid = sid;
  return request;
}

// A meal costs the goat's food and yields its milk at once; then it rests, unless the wait is
// bought off.
TEST(AnimalFeedingSandbox, AMealCostsTheFoodYieldsTheProductAndStartsTheRest) {
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  int sid = 0;
  int corn = 0;  // Enough for one meal.
  server.Arrange(client.uid, [&](Player& player) {
    sid = AddCharacter(player, kGoat)->sid;
    Pay(player, Items(kCorn, Stock(player, kCorn)));
    Grant(player, Items(kCorn, 3));
    corn = 3;
  });

  const auto fed = client.Ask(About<protos::HeroFeed_C>(sid));
  ASSERT_EQ(fed->state, 0);
  const auto reply = ReplyOf<protos::HeroFeed_S>(fed);
  EXPECT_EQ(reply->sid, sid);
  EXPECT_NEAR(reply->nextFeedTime, WiredSandbox::kNow + 600'000, kClockSteps);
  server.Inspect(client.uid, [&](Player& player) {
    EXPECT_EQ(Stock(player, kCorn), corn - 2);
    EXPECT_EQ(Stock(player, kMilk), 1);
    EXPECT_EQ(FindCharacter(player, sid)->nextFeedTime, reply->nextFeedTime);
  });

  EXPECT_EQ(client.Ask(About<protos::HeroFeed_C>(sid))->state, kNotReady);
  EXPECT_EQ(client.Ask(About<protos::HeroFeed_C>(sid + 100))->state, kNotFound);

  ASSERT_EQ(client.Ask(About<protos::HeroFeedSpeed_C>(sid))->state, 0);
  server.Inspect(client.uid, [&](Player& player) {
    EXPECT_NEAR(FindCharacter(player, sid)->nextFeedTime, WiredSandbox::kNow, kClockSteps);
  });
  // One corn is left: too little for a meal.
  EXPECT_EQ(client.Ask(About<protos::HeroFeed_C>(sid))->state, kNotEnoughItems);
}

}  // namespace
}  // namespace sandbox
