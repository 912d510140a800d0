#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "characters/animals/animal.h"
#include "engine/base/random.h"

namespace thornvale {
namespace {

// An interval is empty, one number, or two whole numbers of which the second is left out.
TEST(AnimalRules, ARandomIntervalStaysWithinItsBoundsAndLeavesTheUpperOut) {
  engine::Random::Seed(7);
  EXPECT_EQ(AnimalBehaviourBase::GetRandomInterval(""), 0);
  EXPECT_EQ(AnimalBehaviourBase::GetRandomInterval("12"), 12);
  EXPECT_EQ(AnimalBehaviourBase::GetRandomInterval("1|2|3"), 0);
  EXPECT_EQ(AnimalBehaviourBase::GetRandomInterval("4|4"), 4);
  bool sawLow = false;
  for (int i = 0; i < 200; ++i) {
    const int drawn = AnimalBehaviourBase::GetRandomInterval("3|6");
    EXPECT_GE(drawn, 3);
    EXPECT_LT(drawn, 6);
    sawLow |= drawn == 3;
  }
  EXPECT_TRUE(sawLow);
  EXPECT_THROW(AnimalBehaviourBase::GetRandomInterval("a|6"), std::invalid_argument);
}

}  // namespace
}  // namespace thornvale
