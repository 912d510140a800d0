#pragma once

#include <string>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// The award types of an invitation reward claim.
enum class InviteAward { Inviter = 1, Invitee = 2 };

// Invited friends and the rewards for them: the record that the login data brings, and its claims.
class InvitationDataImpl {
 public:
  virtual ~InvitationDataImpl() = default;

  // Keeps the inviter id of a link that holds "adj_uid", once for each player.
  virtual void SetDeepLink(const std::string& link) = 0;
  // "" while none is kept.
  virtual std::string GetInviteId() const = 0;
  // Whether the player has reached the level of the lucky oar, with which invitations open.
  virtual bool IsUnlock() const = 0;
  // Claims the stage box; the reply updates the record.
  virtual void RequestStageAward() = 0;
  // Null makes the record absent.
  virtual void SetInvitationData(Ref<protos::InviteRewardDataBean> data) = 0;
  virtual Ref<protos::InviteRewardDataBean> GetInvitaionData() const = 0;
  // Claims the inviter's (1) or the invitee's (2) rewards.
  virtual void RequestAward(int awardType) = 0;
};

// The level gift's copy of the same. Nothing gives it a record.
class LevelGiftDataImpl : public InvitationDataImpl {};

}  // namespace thornvale
