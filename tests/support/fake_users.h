/*
 * Answers for the player's own user from one record held here, and knows no other player.
 */
#pragma once

#include "player/user_data_module.h"

namespace thornvale {

// One player, whose profile the test fills in.
struct FakeUsers : RefCounted, IUserDataModule {
  Ref<UserData> GetSelfUser() const override { return self; }
  Ref<UserData> GetOtherUser(int64_t) const override { return nullptr; }
  Task<bool> Rename(std::string) override { return {}; }
  SatisfactionStar GetSatisfactionStar(int) const override { return {}; }
  void LocalUpdateData(const std::vector<Ref<protos::User>>&, bool) override {}

  // GetSelfUser hands out this same record, so edits made here show at once.
  Ref<UserData> self = MakeRef<UserData>();
};

}  // namespace thornvale
