/*
 * Pins down exact results of the random generator and of the shortened number texts.
 */
#include <gmock/gmock.h>

#include "core/lcg_random.h"
#include "core/string_utils.h"
#include "tests/support/core_test.h"

namespace thornvale {
namespace {

using Numbers = CoreTest;

TEST_F(Numbers, TheSharedGeneratorMatchesBitForBit) {
  LCGRandom random(0);
  // From seed 0 the first full value is 1013904223, and its remainder by 100 is 23. A negative
  // seed can give a negative result, as -77 shows.
  EXPECT_EQ(random.Next(100), 23);
  EXPECT_EQ(random.Next(100), 62);
  EXPECT_EQ(LCGRandom(0).Next(INT32_MAX), 1013904223);
  EXPECT_EQ(LCGRandom(-1000).Next(100), -77);
  EXPECT_EQ(LCGRandom(int64_t{1} << 62).Next(100), 23);
}

TEST_F(Numbers, AreShortenedWithAUnit) {
  const std::tuple<int64_t, int, const char*> cases[] = {
      {999, 1, "999"},    {1500, 1, "1.5K"},   {1250, 1, "1.3K"},
      {2000000, 0, "2M"}, {-5000, 1, "-5000"}, {2'000'000'000'000'000, 1, "2000000000000000"}};
  for (const auto& [number, digits, text] : cases)
    EXPECT_EQ(StringUtils::FormatCurrency(number, digits), text);
  // Negative and very large numbers stay whole. Just one of the six cases is reported as a
  // problem.
  EXPECT_EQ(problems.size(), 1u);
}

TEST_F(Numbers, AProgressThatFallsShortNeverLooksComplete) {
  // Cut to one decimal, 1950 and 1999 would both read 1.9K, so the amount held drops to 1.8K. Only
  // a full 2000 of 2000 shows two equal texts.
  const std::tuple<int64_t, int64_t, const char*> cases[] = {
      {1950, 1999, "1.8K/1.9K"}, {2000, 2000, "2K/2K"}, {500, 2000, "500/2K"}, {2, 2000, "2/2K"}};
  for (const auto& [have, need, text] : cases)
    EXPECT_EQ(StringUtils::Format1000("{0}/{1}", have, need), text);
}

}  // namespace
}  // namespace thornvale
