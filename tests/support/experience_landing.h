#pragma once

#include <string>

#include "sandbox/rules/assets.h"
#include "tests/support/journey_player.h"
#include "tests/support/journey_server.h"
#include "ui/common/drops/drop_helper.h"

namespace thornvale {

// Experience the server grants, flown to the top bar as a reward's drop, until the bar reads
// `reading`.
inline void LandExperience(JourneyPlayer& player, JourneyServer& server, int amount,
                           const std::string& reading) {
  server.Give(sandbox::Experience(amount));
  player.Sync();
  DropHelper::Drop(DropSetting(CurrencyType::Ex, amount), {});
  player.WaitUntil("the experience to land",
                   [&] { return player.Reads("hud_main/Exp_Text") == reading; });
}

}  // namespace thornvale
