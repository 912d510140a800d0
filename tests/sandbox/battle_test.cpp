/*
 * Reports fights against a building's bosses over the wire and compares the answers with what the
 * server then keeps. The fixture picks the den, the cottage and two heroes out of the logged-in
 * player's save, and Report builds its requests from them. Next and Books read the progress and
 * the stock back, so a test can show that a refused or repeated report changed nothing.
 */
#include <gtest/gtest.h>

#include "protos/battle.h"
#include "protos/building.h"
#include "sandbox/battle.h"
#include "sandbox/heroes.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kBrambleDen = 871001;  // Its bosses give 2, 3 small books and 2 medium ones.
constexpr int kCottage = 800101;
constexpr int kSmallBook = 43021601;
constexpr int kMediumBook = 43021602;
constexpr int kBramble = 23001;  // A fighter.
constexpr int kFennel = 23101;   // A farm worker.

class BattleSandbox : public testing::Test, protected WiredSandbox {
 protected:
  // The login comes first, as it sets the uid that Arrange needs. front() relies on the new player
  // owning at least one den and one cottage.
  void SetUp() override {
    client.LogIn();
    server.Arrange(client.uid, [&](Player& player) {
      den = BuildingsOfKind(player, kBrambleDen).front()->sid;
      cottage = BuildingsOfKind(player, kCottage).front()->sid;
      for (const auto& [sid, hero] : player.Part<Characters>().bySid) {
        if (hero->cardId == kBramble) fighter = sid;
        if (hero->cardId == kFennel) worker = sid;
      }
    });
  }

  // An empty hero list stands for the fighter alone. The level is the last one fought: level 3
  // with won false claims that bosses 1 and 2 fell and the third did not.
  protos::BossBattle_building_C Report(int level, bool won, std::vector<int> heroes = {}) const {
    protos::BossBattle_building_C request;
    request.boss_battle_level = level;
    request.double_reward = 1;
    request.sid = den;
    request.buildingCid = kBrambleDen;
    request.heros = heroes.empty() ? std::vector<int>{fighter} : heroes;
    request.isPass = won ? 1 : 0;
    return request;
  }

  int Next() {
    return Look([&](Player& player) {
      const auto& levels = player.Part<BossBattles>().levelIndex;
      // A den without an entry has had no boss beaten, so its next level is 1.
      return levels.contains(den) ? levels.at(den) : 1;
    });
  }

  std::pair<int, int> Books() {
    return Look([](Player& player) {
      return std::pair{Stock(player, kSmallBook), Stock(player, kMediumBook)};
    });
  }

  std::string den;
  std::string cottage;
  int fighter = 0;
  int worker = 0;
};

TEST_F(BattleSandbox, AReportNeedsTheBuildingsBossesInOrderAndTheTeamsOwnFighters) {
  struct Case {
    const char* what;
    protos::BossBattle_building_C request;
    int state;
  };
  // This request names the cottage by both sid and kind, so the two agree and the lack of bosses
  // is what refuses it. The next one keeps the den's sid and changes the kind alone.
  auto elsewhere = Report(1, true);
  elsewhere.sid = cottage;
  elsewhere.buildingCid = kCottage;
  auto wrongKind = Report(1, true);
  wrongKind.buildingCid = kCottage;
  const Case cases[] = {
      {"a level before the first", Report(0, true), kBadRequest},
      {"a level past the last", Report(4, true), kBadRequest},
      {"a hero the player lacks", Report(1, true, {fighter + 1000}), kNotFound},
      {"a farm worker", Report(1, true, {worker}), kBadRequest},
      {"a hero twice", Report(1, true, {fighter, fighter}), kBadRequest},
      {"no bosses guard it", elsewhere, kBadRequest},
      {"another building's kind", wrongKind, kBadRequest},
  };
  for (const Case& c : cases) EXPECT_EQ(client.Ask(c.request)->state, c.state) << c.what;
  EXPECT_EQ(Next(), 1);
}

TEST_F(BattleSandbox, EachPassedLevelPaysOnceAndTheSameReportIsAnsweredAsBefore) {
  const auto [small, medium] = Books();
  const auto first = client.Ask(Report(3, false));
  ASSERT_EQ(first->state, 0);
  const auto reply = ReplyOf<protos::BossBattle_building_S>(first);
  EXPECT_EQ(reply->passLevel, 2);
  EXPECT_EQ(reply->reward.size(), 2u);
  // Bosses 1 and 2 give 2 + 3 = 5 small books; the medium ones belong to the third, which was not
  // beaten.
  EXPECT_EQ(Books(), std::pair(small + 5, medium));
  EXPECT_EQ(Next(), 3);

  const auto again = client.Ask(Report(3, false));
  ASSERT_EQ(again->state, 0);
  EXPECT_EQ(ReplyOf<protos::BossBattle_building_S>(again)->passLevel, 2);
  EXPECT_EQ(Books(), std::pair(small + 5, medium)) << "nothing is paid twice";
  EXPECT_EQ(client.Ask(Report(2, true))->state, kBadRequest) << "a boss beaten already";
}

TEST_F(BattleSandbox, TheBuildingOpensOnlyOnceEveryBossIsBeaten) {
  protos::BuildingUnLock_C unlock;
  unlock.sid = den;
  unlock.cid = kBrambleDen;
  EXPECT_EQ(client.Ask(unlock)->state, kNotReady);
  ASSERT_EQ(client.Ask(Report(3, true))->state, 0);
  // One report won at level 3 covers all three bosses, so the next level is 4, one past the last,
  // and the unlock refused before now passes.
  EXPECT_EQ(Next(), 4);
  EXPECT_EQ(client.Ask(unlock)->state, 0);
  server.Inspect(client.uid, [&](Player& player) {
    EXPECT_TRUE(BuildingsOfKind(player, kBrambleDen).empty());
  });
}

}  // namespace
}  // namespace sandbox
