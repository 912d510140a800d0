#include <gtest/gtest.h>

#include "protos/battle.h"
#include "sandbox/balloon_flights.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kBramble = 1;
constexpr int kSecondTask = 102;  // Its chapter follows the first; it asks for the eighth level.

class BalloonFlightsSandbox : public testing::Test, protected WiredSandbox {
 protected:
  void SetUp() override { client.LogIn(); }

  // A farmer past the first chapter of the bramble flight, at these levels.
  void Arrange(int era, int experience) {
    server.Arrange(client.uid, [&](Player& player) {
      Profile(player).ageLevel = era;
      Profile(player).level = experience;
      player.Part<BalloonFlights>().progress[kBramble] = 1;
    });
  }
  int FightTheSecondTask() {
    protos::BossBattle_C report;
    report.boss_battle_level = 1;
    report.double_reward = 1;
    report.fightingDuplicateType = 1;
    report.fightingDuplicateId = kBramble;
    report.fightingDuplicateTaskId = kSecondTask;
    return client.Ask(report)->state;
  }
};

// A task opens with the era, as the client shows it, whatever the level of experience.
TEST_F(BalloonFlightsSandbox, ATaskOpensWithTheEraAndNotTheLevelOfExperience) {
  struct Case {
    const char* what;
    int era, experience, state;
  };
  const Case cases[] = {
      {"in the task's era, below its level of experience", 8, 6, 0},
      {"at its level of experience, before its era", 6, 8, kLocked},
  };
  for (const Case& c : cases) {
    Arrange(c.era, c.experience);
    EXPECT_EQ(FightTheSecondTask(), c.state) << c.what;
  }
}

}  // namespace
}  // namespace sandbox
