#include <gtest/gtest.h>

#include "protos/island.h"
#include "protos/map_tools.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kGoldBrick = 5124006;

class DeveloperSandbox : public testing::Test, protected WiredSandbox {
 protected:
  DeveloperSandbox() { client.LogIn(); }

  int Stock() {
    int held = 0;
    server.Inspect(client.uid, [&](Player& player) {
      const auto& stock = AllStock(player);
      held = stock.contains(kGoldBrick) ? stock.at(kGoldBrick) : 0;
    });
    return held;
  }
  int Send(std::vector<std::string> commands) {
    protos::Cmd_C request;
    request.args = std::move(commands);
    return client.Ask(request)->state;
  }
};

TEST_F(DeveloperSandbox, GrantsItemsOnlyToAListedDeveloper) {
  EXPECT_EQ(Send({"item 5124006 10"}), kLocked);
  EXPECT_EQ(Stock(), 0);
  protos::SaveIslandMap_C save;
  EXPECT_EQ(client.Ask(save)->state, kLocked);

  server.developers.insert(client.uid);
  EXPECT_EQ(Send({"item 5124006 10", "item 5124006 5"}), 0);
  EXPECT_EQ(Stock(), 15);
}

// One bad command undoes the whole request.
TEST_F(DeveloperSandbox, RefusesWhatItCannotReadAndGrantsNothingOfIt) {
  server.developers.insert(client.uid);
  for (const auto& [command, state] : std::vector<std::pair<std::string, int>>{
           {"item 5124006", kBadRequest},
           {"item 5124006 ten", kBadRequest},
           {"item 5124006 -3", kBadRequest},
           {"item 5124006 3 4", kBadRequest},
           {"coins 100", kBadRequest},
           {"item 999999999 3", kNotFound},
       }) {
    EXPECT_EQ(Send({"item 5124006 10", command}), state) << command;
  }
  EXPECT_EQ(Send({}), kBadRequest);
  EXPECT_EQ(Stock(), 0);
}

}  // namespace
}  // namespace sandbox
