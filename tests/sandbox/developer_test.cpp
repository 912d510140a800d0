/*
 * Sends developer commands as text and checks who may use them, which are refused and what they
 * change. In the first fixture the player sends them from the game's own client, and must be
 * listed as a developer unless everyone is one. In the second, a separate tool client shares a
 * server with the signed-in player and presents a key in place of a login. Both read the player's
 * state on the server to see what a request did.
 */
#include <gtest/gtest.h>

#include "protos/island.h"
#include "protos/map_tools.h"
#include "sandbox/guide.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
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

  // This method hides the free function Stock inside the class, so it reads the whole stock; an
  // item with no entry counts as 0.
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
  // Commands in one request add up: 10 + 5 leaves 15.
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
           {"", kBadRequest},
           {"currency 999 5", kNotFound},
           {"currency 1 0", kBadRequest},
           {"level 0", kBadRequest},
           {"level 99", kNotFound},
           {"era 99", kNotFound},
           {"days 0", kBadRequest},
           {"days 3651", kBadRequest},
           {"days", kBadRequest},
           {"guide undone", kBadRequest},
       }) {
    // Three good commands go ahead of the bad one, so anything applied before the bad one was met
    // would show below in the stock, the clock or the level. The state answered is that of the bad
    // command.
    EXPECT_EQ(Send({"item 5124006 10", "days 2", "level 5", command}), state) << command;
  }
  EXPECT_EQ(Send({}), kBadRequest);
  EXPECT_EQ(Stock(), 0);
  // "days 2" would put the clock at least two days on, while the bound of one day leaves room for
  // the clock's small steps at each request.
  EXPECT_LT(Look([](Player& player) { return player.Now(); }), kNow + kDayMs) << "the clock moved";
  EXPECT_EQ(Look([](Player& player) { return Profile(player).level; }), 1);
}

// A negative amount takes a currency that the player holds, and never more than is held.
TEST_F(DeveloperSandbox, ANegativeAmountTakesNoMoreOfACurrencyThanIsHeld) {
  server.developers.insert(client.uid);
  const auto coins = [this] {
    return Look([](Player& player) { return Balance(player, kCoins); });
  };
  const int held = coins();
  ASSERT_GT(held, 100);
  EXPECT_EQ(Send({"currency 1 -100"}), 0);
  EXPECT_EQ(coins(), held - 100);
  // After 100 are taken, the original sum is 100 more than is left: of 500 held, 400 remain and
  // taking 500 is refused.
  EXPECT_NE(Send({"currency 1 -" + std::to_string(held)}), 0);
  // This is the lowest 32-bit integer, whose positive counterpart does not fit in an int, so it is
  // refused as a bad request whatever the balance.
  EXPECT_EQ(Send({"currency 1 -2147483648"}), kBadRequest);
  EXPECT_EQ(coins(), held - 100);
}

// A tester's own save, where the sandbox is told that every player is a developer.
TEST_F(DeveloperSandbox, OnATestersSaveEveryPlayerIsADeveloper) {
  server.everyoneIsDeveloper = true;
  EXPECT_EQ(Send({"item 5124006 10"}), 0);
  EXPECT_EQ(Stock(), 10);
}

// Day 40 at level 30 in one request: the reply already tells the time on the player's clock,
// which stays ahead of the server's from then on.
TEST_F(DeveloperSandbox, MovesTheLevelTheEraAndThePlayersClock) {
  server.developers.insert(client.uid);
  protos::Cmd_C request;
  request.args = {"level 30", "era 30", "days 40", "currency 1 500", "guide done"};
  const auto response = client.Ask(request);
  ASSERT_EQ(response->state, 0);
  EXPECT_GE(response->unixTime, kNow + 40 * kDayMs);
  ASSERT_FALSE(response->updates->user.empty());
  EXPECT_EQ(response->updates->user.front()->level, 30);
  EXPECT_EQ(response->updates->user.front()->ageLevel, 30);
  EXPECT_EQ(TotalOf(response, kCoins),
            Look([](Player& player) { return Balance(player, kCoins); }));

  const auto later = client.Ask(Gift({{kCoins, 1}}));
  EXPECT_GT(later->unixTime, response->unixTime);
  // The second reply lies between 40 and 41 days ahead: the shift is kept, but not added again
  // with each request.
  EXPECT_LT(later->unixTime, kNow + 41 * kDayMs);
  EXPECT_GE(Look([](Player& player) { return player.Now(); }), kNow + 40 * kDayMs);
  EXPECT_EQ(Look([](Player& player) {
              return player.Part<GuideProgress>().groups.at(GuideProgress::kBeginnerGroup);
            }),
            -1);
}

// The command tool speaks for a player with the sandbox's key, on the command route alone.
class CommandToolSandbox : public testing::Test {
 protected:
  static constexpr char kKey[] = "the key of this machine";

  // The server is declared before the two clients, whose callbacks reach it, so it is built before
  // them and destroyed after them.
  Server server{{.packedContent = thornvale::BuildFolder() / "packed",
                 .clock = [] { return WiredSandbox::kNow; },
                 .developerKey = kKey}};
  WireClient client{[this](const HttpRequest& request) { return server.Handle(request); }};
  WireClient tool{[this](const HttpRequest& request) { return server.Handle(request); }};

  CommandToolSandbox() {
    client.LogIn();
    // The key alone is not enough: the player acted on must be a developer as well, as the last
    // test shows by turning this off.
    server.everyoneIsDeveloper = true;
    tool.token = kKey;
  }

  int Level() {
    int level = 0;
    server.Inspect(client.uid, [&](Player& player) { level = Profile(player).level; });
    return level;
  }

  // The token is set again on each call, so a key tried in one command does not linger into the
  // next. The tool's uid is left as the test set it; while none is set, the command goes to the
  // one player who has signed in.
  WireClient::Response Command(const std::string& command, const std::string& key = kKey) {
    protos::Cmd_C request;
    request.args = {command};
    tool.token = key;
    return tool.Ask(request);
  }
};

TEST_F(CommandToolSandbox, ChangesTheSignedInPlayerWhoLearnsOfItWithTheNextReply) {
  ASSERT_EQ(Command("level 12")->state, 0);
  EXPECT_EQ(Level(), 12);
  ASSERT_EQ(Command("days 3")->state, 0);
  // The commands were answered to the tool, so the player's own client first hears of the new
  // level and clock in the reply to its next request, here a gift.
  const auto next = client.Ask(Gift({{kCoins, 1}}));
  ASSERT_FALSE(next->updates->user.empty());
  EXPECT_EQ(next->updates->user.front()->level, 12);
  EXPECT_GE(next->unixTime, WiredSandbox::kNow + 3 * kDayMs);
}

TEST_F(CommandToolSandbox, TakesNeitherAnotherKeyNorAnotherRoute) {
  protos::Cmd_C request;
  request.args = {"level 12"};
  // The tool names a real player, so the refusals below come from the key and the route. They show
  // in the status of the HTTP response, not in the state of a game reply.
  tool.uid = client.uid;
  tool.token = "another key";
  EXPECT_EQ(server.Handle(tool.Wrap(request.kId, request)).status, Server::kTokenRefused);
  tool.token = kKey;
  EXPECT_EQ(server.Handle(tool.Wrap(101, Gift({{kCoins, 100}}))).status, Server::kTokenRefused);
  EXPECT_EQ(Level(), 1);
}

TEST_F(CommandToolSandbox, NamesItsPlayerWhenMoreThanOneHasSignedIn) {
  WireClient other{[this](const HttpRequest& request) { return server.Handle(request); }};
  other.LogIn("another device");
  // With two players signed in and no uid named, the command has no single target and is refused.
  EXPECT_EQ(Command("level 12")->state, kBadRequest);
  tool.uid = other.uid;
  EXPECT_EQ(Command("level 12")->state, 0);
  // Level reads the first player, whom a command for the other must leave at level 1.
  EXPECT_EQ(Level(), 1);
  tool.uid = other.uid + 100;
  EXPECT_EQ(Command("level 12")->state, kNotFound);
  server.everyoneIsDeveloper = false;
  tool.uid = other.uid;
  EXPECT_EQ(Command("level 13")->state, kLocked);
}

}  // namespace
}  // namespace sandbox
