#pragma once

#include <string>

#include "player/user_data.h"

namespace thornvale {

// Who is logged in, and the profiles that the server has sent.
class IUserDataModule {
 public:
  virtual ~IUserDataModule() = default;

  // Null before the login.
  virtual Ref<UserData> GetSelfUser() const = 0;

  // From the login reply.
  int64_t UiD = 0;
  std::string Token;
  int AbVersion = -1;
  std::string ShortId;
};

}  // namespace thornvale
