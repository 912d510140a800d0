/*
 * Drives the invitation windows as a player would and checks the claims against the sandbox
 * server's own record. Each test writes joined friends or a join by link into the save before
 * entering the island, because the rewards window is expected on arrival. One test goes on from
 * there to the chest, the copied invitation and a restart, while the other claims the joining
 * reward alone. Balances are compared with a reading taken before entry.
 */
#include <gmock/gmock.h>

#include "engine/device/device.h"
#include "protos/invite.h"
#include "sandbox/invitation.h"
#include "sandbox/rules/assets.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr char kRewards[] = "InvitationPopView";
constexpr char kPage[] = "InvitationView";
constexpr int kLevel = 2;
// Each friend brings 10 diamonds and 10 energy; the first chest of three holds 30 diamonds.
constexpr int kFriendDiamonds = 10;
constexpr int kBoxDiamonds = 30;

class InvitationJourney : public Journey {
 protected:
  void FriendsJoined(int joined) {
    server.SetLevel(kLevel);
    server.Arrange(
        [joined](sandbox::Player& farmer) { farmer.Part<sandbox::Invitations>().joined = joined; });
  }
  // The lambda returns by value, so this is a copy of the server's record at the time of the call;
  // call again to see later changes.
  sandbox::Invitations Invitations() {
    return server.Look([](sandbox::Player& farmer) { return farmer.Part<sandbox::Invitations>(); });
  }
};

TEST_F(InvitationJourney, TheRewardsForFriendsAndTheirChestAreEachClaimedOnce) {
  FriendsJoined(4);
  const int diamonds = server.Diamonds();
  player.EnterIsland();

  player.WaitFor(std::string(kRewards) + "/confirmBtn");
  player.Shot("rewards for four friends");
  EXPECT_EQ(player.Reads(std::string(kRewards) + "/Desc"), "Friends who joined: 4");
  EXPECT_EQ(player.Count(std::string(kRewards) + "/awardContent_1/*"), 2);
  player.Tap(std::string(kRewards) + "/confirmBtn");
  player.WaitUntilGone(kRewards);
  EXPECT_EQ(server.Count<protos::InviteRewardGet_C>(), 1);
  EXPECT_EQ(server.Diamonds(), diamonds + 4 * kFriendDiamonds);

  // Four friends have opened the chest of three; the next needs five more.
  player.WaitFor(std::string(kPage) + "/GetAwardButton", 5);
  player.Wait(1);
  player.Shot("a chest to open");
  // The count shown stops at the chest's need, so four friends read as 3/3. The fourth counts
  // after the opening: 4 - 3 = 1, hence 1/5 below.
  EXPECT_EQ(player.Reads(std::string(kPage) + "/mailContent (2)"), "Friends who joined: 3/3");
  EXPECT_FALSE(player.Sees(std::string(kPage) + "/InvitationButton"));
  // Both taps fall between Hold and Release, so the second comes while the first claim is still
  // pending. The count of 1 then shows that the two buttons together send one claim.
  server.Hold<protos::InviteStageRewardGet_C>();
  player.Tap(std::string(kPage) + "/GetAwardButton");
  player.Tap(std::string(kPage) + "/BoxButton");
  server.Release();
  player.WaitFor("RewardView/confirmBtn");
  EXPECT_EQ(server.Count<protos::InviteStageRewardGet_C>(), 1);
  // 4 * 10 for the friends and 30 for one chest: 70 above the first reading.
  EXPECT_EQ(server.Diamonds(), diamonds + 4 * kFriendDiamonds + kBoxDiamonds);
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilGone("RewardView", 5);

  EXPECT_EQ(player.Reads(std::string(kPage) + "/mailContent (2)"), "Friends who joined: 1/5");
  EXPECT_TRUE(player.Sees(std::string(kPage) + "/InvitationButton"));
  player.Tap(std::string(kPage) + "/InvitationButton");
  EXPECT_TRUE(
      player.SeesText("The invitation is copied: paste it where your friends will see it."));
  EXPECT_THAT(Device::Clipboard(), testing::HasSubstr("?adj_uid="));
  // With 1 of 5 friends the next chest is not due, so this tap must send nothing: the count stays
  // at the 1 from the first chest.
  player.Tap(std::string(kPage) + "/BoxButton");
  player.Wait(1);
  EXPECT_EQ(server.Count<protos::InviteStageRewardGet_C>(), 1);
  player.Shot("one friend toward the next chest");
  player.Tap(std::string(kPage) + "/Close");
  player.WaitUntilGone(kPage);

  EXPECT_EQ(Invitations().joinsPaid, 4);
  EXPECT_EQ(Invitations().boxesOpened, 1);
  player.Restart(60);
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees(kRewards));
  EXPECT_FALSE(player.Sees(kPage));
}

// A player who came through a friend's link is rewarded for it.
TEST_F(InvitationJourney, JoiningThroughALinkIsRewardedOnce) {
  server.SetLevel(kLevel);
  server.Arrange(
      [](sandbox::Player& farmer) { farmer.Part<sandbox::Invitations>().joinedByLink = true; });
  const int coins = server.Coins();
  player.EnterIsland();
  player.WaitFor(std::string(kRewards) + "/confirmBtn");
  EXPECT_EQ(player.Reads(std::string(kRewards) + "/Desc"), "Friends bring gifts");
  player.Tap(std::string(kRewards) + "/confirmBtn");
  player.WaitUntilGone(kRewards);
  EXPECT_EQ(server.Coins(), coins + 500);
  EXPECT_EQ(server.Only<protos::InviteRewardGet_C>()->type, 2);
  EXPECT_TRUE(Invitations().joinRewardPaid);
}

}  // namespace
}  // namespace thornvale
