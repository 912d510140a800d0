#include <cstdlib>
#include <string>

#include "tests/support/journey.h"
#include "tests/support/monkey.h"

namespace thornvale {
namespace {

class MonkeyJourney : public Journey {
 protected:
  void SetUp() override {
    for (const char* error : Monkey::kErrorsByDesign) AllowError(error);
  }
};

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::stoi(value) : fallback;
}

// A short fixed game by default; ./check monkey plays longer ones.
TEST_F(MonkeyJourney, RandomPlayOnABadNetworkBreaksNothing) {
  const int seed = FromEnvironment("THORNVALE_MONKEY_SEED", 1);
  const int actions = FromEnvironment("THORNVALE_MONKEY_ACTIONS", 250);
  Monkey(player, server, seed).Play(actions);
}

}  // namespace
}  // namespace thornvale
