#include <gtest/gtest.h>

#include <optional>

#include "protos/activity.h"
#include "protos/offer_records.h"
#include "sandbox/server/server.h"
#include "tests/support/paths.h"
#include "tests/support/wire_client.h"

namespace sandbox {
namespace {

constexpr int64_t kMinuteMs = 60'000;
constexpr int64_t kHourMs = 60 * kMinuteMs;
constexpr int64_t kMidnight = 1'700'006'400'000;  // Wednesday 15 November 2023, 00:00 UTC.
constexpr int kBoardOrdersDay = 7;                // Energy at half price from 12:00 and 19:00.
constexpr int kFinalDay = 11;                     // No timed discount.
constexpr int kEnergyDiscount = 8001;

class TimedDiscountSandbox : public ::testing::Test {
 protected:
  int64_t now = kMidnight;
  Server server{
      {.packedContent = thornvale::BuildFolder() / "packed", .clock = [this] { return now; }}};
  WireClient client{[this](const HttpRequest& request) { return server.Handle(request); }};

  // The discount that a trigger at that time of day grants, if any.
  std::optional<std::pair<int, int64_t>> TriggerAt(int64_t timeOfDay, int type = kBoardOrdersDay) {
    now = kMidnight + timeOfDay;
    protos::TryTriggerActivityDiscount_C trigger;
    trigger.activityType = type;
    const auto answer = client.Ask(trigger);
    EXPECT_EQ(answer->state, 0);
    EXPECT_EQ(ReplyOf<protos::TryTriggerActivityDiscount_S>(answer)->activityType, type);
    if (!answer->updates || answer->updates->costDiscountBean.empty()) return std::nullopt;
    const auto& bean = answer->updates->costDiscountBean.front();
    return std::pair{bean->cdId, bean->endTime - kMidnight};
  }
};

// The client asks at each start and end of a window, by its own clock: one at a start, give or
// take a minute, grants the window's discount for its minutes unless it already runs, and any
// other grants nothing.
TEST_F(TimedDiscountSandbox, AWindowsStartGrantsItsDiscountForItsMinutesOnce) {
  constexpr int64_t kSecondMs = 1000;
  client.LogIn();
  struct Case {
    int64_t at;
    std::optional<std::pair<int, int64_t>> granted;
  };
  const Case cases[] = {
      {12 * kHourMs - 2 * kMinuteMs, std::nullopt},
      {12 * kHourMs - kSecondMs, std::pair{kEnergyDiscount, 13 * kHourMs - kSecondMs}},
      {12 * kHourMs + kSecondMs, std::nullopt},
      {12 * kHourMs + 30 * kMinuteMs, std::nullopt},
      {13 * kHourMs, std::nullopt},
      {19 * kHourMs, std::pair{kEnergyDiscount, 20 * kHourMs}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(TriggerAt(test.at), test.granted) << test.at / kSecondMs << " s into the day";
  }
  EXPECT_EQ(TriggerAt(12 * kHourMs, kFinalDay), std::nullopt) << "a day without timed discounts";
}

}  // namespace
}  // namespace sandbox
