/*
 * Drives the invitation module through records, server replies and deep links, and checks what its
 * two pop-ups offer and which inviter it keeps. Replies are dispatched through EventSystem under
 * the id of the request they answer. The record given to SetInvitationData() is held by reference,
 * so the tests see a reply's changes through their own pointer to it.
 */
#include "activities/enter_game/enter_game_popup.h"
#include "activities/invitation/invitation_data_impl.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "net/net_response_package.h"
#include "protos/invite.h"
#include "protos/login_data.h"
#include "tables/EnterGame.h"
#include "tests/support/fake_users.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

Ref<protos::Assets> Diamonds(int count) {
  auto asset = MakeRef<protos::Assets>();
  asset->AssetsCid = 2;
  asset->AssetsNum = count;
  return asset;
}

Ref<EnterGame_Popup> Row(int dataParam) {
  auto row = MakeRef<EnterGame_Popup>();
  row->data_param = dataParam;
  return row;
}

class InvitationTest : public UiTest {
 protected:
  InvitationTest() {
    StartDataModules();
    Container::Current().RegisterInstance<IUserDataModule>(users);
    users->UiD = 7;
    invitations = GameApp::Resolve<InvitationDataImpl>();
  }

  // The cast is to a reference, so it throws std::bad_cast rather than yielding null if the module
  // stops implementing the pop-up interface.
  bool Offers(int dataParam) {
    return dynamic_cast<IEnterGamePopupDataImpl&>(*invitations).IsPopup(Row(dataParam));
  }

  Ref<FakeUsers> users = MakeRef<FakeUsers>();
  Ref<InvitationDataImpl> invitations;
};

TEST_F(InvitationTest, ThePopupsOfferTheChestOnceReadyAndTheRewardsWhileAnyWait) {
  constexpr int kChest = 1;
  constexpr int kRewards = 0;
  EXPECT_FALSE(Offers(kChest));
  EXPECT_FALSE(Offers(kRewards));

  // The chest is ready when joined reaches needed, so 0 of 0 and 5 of 3 count and 2 of 3 does not.
  // For the rewards, one asset in either list is enough.
  const struct {
    int joined, needed, inviter, invitee;
    bool chest, rewards;
  } cases[] = {{0, 0, 0, 0, true, false},
               {2, 3, 0, 0, false, false},
               {3, 3, 1, 0, true, true},
               {5, 3, 0, 1, true, true}};
  for (const auto& step : cases) {
    auto record = MakeRef<protos::InviteRewardDataBean>();
    record->inviteCnt = 4;
    record->stageCurNum = step.joined;
    record->stageMaxNum = step.needed;
    if (step.inviter) record->inviteAssets.push_back(Diamonds(10));
    if (step.invitee) record->invitedAssets.push_back(Diamonds(5));
    invitations->SetInvitationData(record);
    EXPECT_EQ(Offers(kChest), step.chest) << step.joined << "/" << step.needed;
    EXPECT_EQ(Offers(kRewards), step.rewards) << step.joined << "/" << step.needed;
  }
}

// Claimed rewards are no longer offered, and a chest's reply moves the record to the next chest.
TEST_F(InvitationTest, RepliesTakeTheClaimedRewardsAndTheOpenedChestOutOfTheRecord) {
  auto record = MakeRef<protos::InviteRewardDataBean>();
  record->inviteAssets.push_back(Diamonds(10));
  record->invitedAssets.push_back(Diamonds(5));
  record->stageAssets = {Diamonds(30), Diamonds(1)};
  record->stageCurNum = record->stageMaxNum = 3;
  invitations->SetInvitationData(record);

  protos::InviteRewardGet_S claimed;
  claimed.type = static_cast<int>(InviteAward::Inviter);
  EventSystem::Instance().Dispatch(protos::InviteRewardGet_C::kId, NetResponsePackage::Of(claimed));
  // A claim clears the list its type names; the invitee's 5 diamonds still wait.
  EXPECT_TRUE(record->inviteAssets.empty());
  EXPECT_EQ(record->invitedAssets.size(), 1u);

  // An error reply must leave the chest's numbers alone.
  EventSystem::Instance().Dispatch(protos::InviteStageRewardGet_C::kId,
                                   NetResponsePackage{.ErrorCode = 1103});
  EXPECT_EQ(record->stageMaxNum, 3);

  protos::InviteStageRewardGet_S opened;
  opened.stageCurNum = 0;
  opened.stageMaxNum = 5;
  // The first of the record's assets gives way to the reply's, 30 becoming 50, while the 1 behind
  // it stays second.
  opened.stageAssets = {Diamonds(50)};
  EventSystem::Instance().Dispatch(protos::InviteStageRewardGet_C::kId,
                                   NetResponsePackage::Of(opened));
  EXPECT_EQ(record->stageCurNum, 0);
  EXPECT_EQ(record->stageMaxNum, 5);
  ASSERT_EQ(record->stageAssets.size(), 2u);
  EXPECT_EQ(record->stageAssets[0]->AssetsNum, 50);
  EXPECT_EQ(record->stageAssets[1]->AssetsNum, 1);
}

TEST_F(InvitationTest, TheFirstInviterFoundInALinkIsKeptForThePlayer) {
  // The order matters: the first link has no adj_uid and keeps nothing, the second joins the part
  // before its question mark with AB12, and the third comes too late to replace that.
  const struct {
    std::string link, kept;
  } cases[] = {{"https://thornvale.link/q7Tn2?campaign=spring", ""},
               {"https://thornvale.link/q7Tn2?adj_uid=AB12&campaign=spring",
                "https://thornvale.link/q7Tn2?AB12"},
               {"campaign=spring&adj_uid=CD34", "https://thornvale.link/q7Tn2?AB12"}};
  for (const auto& step : cases) {
    invitations->SetDeepLink(step.link);
    EXPECT_EQ(invitations->GetInviteId(), step.kept) << step.link;
  }
  // The inviter is kept per player, so uid 8 starts with none. This link has no question mark, and
  // the id is kept alone.
  users->UiD = 8;
  invitations->SetDeepLink("campaign=spring&adj_uid=CD34");
  EXPECT_EQ(invitations->GetInviteId(), "CD34");
}

}  // namespace
}  // namespace thornvale
