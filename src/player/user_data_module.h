#pragma once

#include <string>
#include <vector>

#include "player/user_data.h"

namespace thornvale {

// A satisfaction level is star `position`, from 1, of the `count` in its group.
struct SatisfactionStar {
  int position = 0;
  int count = 0;
};

// Who is logged in, and the profiles that the server has sent. A change of the player's own
// raises EVENT_UPDATE_ACCOUNT with its Ref<UserData>; a new level, EVENT_ACCOUNT_LEVEL_UP.
class IUserDataModule {
 public:
  virtual ~IUserDataModule() = default;

  bool IsAvailableUid() const { return UiD > 0; }
  // Null before the login.
  virtual Ref<UserData> GetSelfUser() const = 0;
  virtual Ref<UserData> GetOtherUser(int64_t visitUid) const = 0;
  virtual Task<bool> Rename(std::string name) = 0;
  // Level 0 stands for the player's own.
  virtual SatisfactionStar GetSatisfactionStar(int satisfactionlevel) const = 0;
  // For the beginner guide, while it runs on the device alone.
  virtual void LocalUpdateData(const std::vector<Ref<protos::User>>& updateData,
                               bool dispatchEvent) = 0;

  // From the login reply.
  int64_t UiD = 0;
  std::string Token;
  int AbVersion = -1;
  std::string ShortId;
  // The player has tapped the energy panel while its red dot showed.
  bool mIsClickBtn = false;
};

// The player's own level; 0 before the login.
int SelfLevel();

}  // namespace thornvale
