// Invitations: each friend who joins through the player's link earns the player a reward, a
// player who joined through a link earns one of its own, and every few joins open a stage box.
// Each is paid once, when claimed.
#include "sandbox/invitation.h"

#include <algorithm>

#include "protos/invite.h"
#include "protos/login_data.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/Common.h"
#include "tables/ShareConfig.h"

namespace sandbox {
namespace {

using thornvale::ShareConfig_InviteReward;

// The award types that a claim request may name; ClaimRewards refuses any other.
constexpr int kInviterAward = 1;
constexpr int kInviteeAward = 2;
// Rows of Common_items: the reward for each friend who joins, and for joining through a link.
constexpr int kRewardPerJoin = 37151;
constexpr int kRewardForJoining = 37152;

// The row is used without a check, so both reward rows have to be in Common_items.
Assets RewardOf(Player& player, int row) {
  return ParseAssets(player.Row<thornvale::Common_items>(row)->value);
}

// Works on its own copy of the reward, so the caller's assets keep their amounts.
Assets Times(Assets reward, int times) {
  for (Asset& asset : reward) asset.num *= times;
  return reward;
}

// The stage box's rows by the joins they need; after the last, the last box comes again.
Ref<ShareConfig_InviteReward> CurrentBox(Player& player) {
  std::vector<Ref<ShareConfig_InviteReward>> rows;
  for (const auto& row : player.Rows<ShareConfig_InviteReward>()) rows.push_back(row);
  if (rows.empty()) return nullptr;
  // Boxes that need the same number of joins keep the table's order, so the sequence is the same
  // on every call.
  std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->NeedNum; });
  const int opened = player.Part<Invitations>().boxesOpened;
  // With three boxes and five opened, the index is min(5, 2) = 2, the last box.
  return rows[std::min<size_t>(opened, rows.size() - 1)];
}

// Joins beyond a box's need carry over: of 7 joined with 5 spent, 2 count toward the next box.
int JoinsTowardTheBox(Player& player) {
  const Invitations& invitations = player.Part<Invitations>();
  return invitations.joined - invitations.joinsSpentOnBoxes;
}

Assets InviterRewards(Player& player) {
  const Invitations& invitations = player.Part<Invitations>();
  // All unpaid joins are paid in one claim: 5 joined and 3 paid gives twice the reward for a join.
  const int unpaid = invitations.joined - invitations.joinsPaid;
  return unpaid > 0 ? Times(RewardOf(player, kRewardPerJoin), unpaid) : Assets();
}

Assets InviteeRewards(Player& player) {
  const Invitations& invitations = player.Part<Invitations>();
  return invitations.joinedByLink && !invitations.joinRewardPaid
             ? RewardOf(player, kRewardForJoining)
             : Assets();
}

// Shows what could be claimed at this moment and changes nothing. Without any box rows the box's
// need and reward are left unset.
Ref<protos::InviteRewardDataBean> Record(Player& player) {
  const auto record = MakeRef<protos::InviteRewardDataBean>();
  record->inviteCnt = player.Part<Invitations>().joined;
  record->inviteAssets = ToMessages(InviterRewards(player));
  record->invitedAssets = ToMessages(InviteeRewards(player));
  record->stageCurNum = JoinsTowardTheBox(player);
  if (const auto box = CurrentBox(player)) {
    record->stageMaxNum = box->NeedNum;
    record->stageAssets = ToMessages(ParseAssets(box->Reward));
  }
  return record;
}

void SendAtLogin(Player& player, LoginData& login) {
  login.batch.giftPackDataBean->inviteRewardData = Record(player);
}

void ClaimRewards(Player& player, const protos::InviteRewardGet_C& request,
                  protos::InviteRewardGet_S& reply) {
  Invitations& invitations = player.Part<Invitations>();
  Assets reward;
  if (request.type == kInviterAward) {
    // Worked out before joinsPaid catches up with joined, because the reward is counted from the
    // gap between the two.
    reward = InviterRewards(player);
    invitations.joinsPaid = invitations.joined;
  } else if (request.type == kInviteeAward) {
    reward = InviteeRewards(player);
    invitations.joinRewardPaid = true;
  } else {
    Refuse(kBadRequest, "no such award type");
  }
  Require(!reward.empty(), kNotReady, "no reward waits");
  Grant(player, reward);
  reply.type = request.type;
  reply.assets = ToMessages(reward);
}

void OpenStageBox(Player& player, const protos::InviteStageRewardGet_C&,
                  protos::InviteStageRewardGet_S& reply) {
  const auto box = CurrentBox(player);
  Require(box != nullptr, kNotFound, "no stage box");
  // Inviter rewards and boxes draw on the same joins but keep separate counts, so claiming the one
  // does not use up joins for the other.
  Require(JoinsTowardTheBox(player) >= box->NeedNum, kNotReady, "too few friends have joined");
  const Assets reward = ParseAssets(box->Reward);
  Grant(player, reward);
  Invitations& invitations = player.Part<Invitations>();
  // The need of the box just opened is deducted, so box must be fetched before boxesOpened goes up
  // and CurrentBox moves on.
  invitations.joinsSpentOnBoxes += box->NeedNum;
  ++invitations.boxesOpened;

  // Built after the counters have changed, so the stage fields describe the next box, while assets
  // holds what the opened one gave.
  const auto record = Record(player);
  reply.assets = ToMessages(reward);
  reply.stageMaxNum = record->stageMaxNum;
  reply.stageCurNum = record->stageCurNum;
  reply.stageAssets = record->stageAssets;
}

// Login sends the full record, and the two routes pay out from the same counters in Invitations.
// Nothing here raises the number of joins.
const Feature kInvitation("invitation", [](Registry& registry) {
  registry.On(SendAtLogin);
  registry.Route(ClaimRewards);
  registry.Route(OpenStageBox);
});

}  // namespace
}  // namespace sandbox
