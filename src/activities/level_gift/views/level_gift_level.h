#pragma once

#include "player/user_data_module.h"

namespace thornvale {

// The level whose gifts the views show: the era level, which the HUD's level gift follows.
inline int LevelGiftLevel() {
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  return user ? user->Level : 0;
}

}  // namespace thornvale
