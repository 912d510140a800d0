#pragma once

#include "protos/envelope.h"
#include "protos/login.h"
#include "protos/offer_records.h"
#include "sandbox/server/player.h"
#include "tables/CostDiscount.h"
#include "tests/support/journey_player.h"
#include "tests/support/journey_server.h"
#include "tests/support/replace_table.h"

namespace thornvale {

// An order discount of quick delivery, which brings the boat back in five seconds. The sample
// content sells none, so the client's table takes it before the game starts, and the next reply
// grants it for an hour.
inline constexpr int kQuickDelivery = 30101;

inline void KnowQuickDelivery(JourneyPlayer& player) {
  player.prepare = [] { ReplaceTable<CostDiscount_Config>("id,type,discount", {"30101,301,5"}); };
}

inline void GrantQuickDelivery(JourneyServer& server, JourneyPlayer& player) {
  const int64_t hourFromNow =
      server.Look([](sandbox::Player& farmer) { return farmer.Now(); }) + 3600 * 1000;
  server.Rewrite<protos::LoginLog_C>([=](protos::Common_response_S& reply) {
    if (!reply.updates) reply.updates = MakeRef<protos::Updates>();
    const auto quick = MakeRef<protos::CostDiscountBean>();
    quick->cdId = kQuickDelivery;
    quick->endTime = hourFromNow;
    reply.updates->costDiscountBean.push_back(quick);
  });
  player.Sync();
}

}  // namespace thornvale
