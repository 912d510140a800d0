#pragma once

#include <string>

#include "sandbox/server/player.h"

// The heroes at work in card slots, as far as other features count them.
namespace sandbox {

// The percent of time saved by the heroes in the slots of that owner ("" for the farm): each adds
// its star level and the root of its Professional above 100, as the client reckons.
int CardSlotSpeedUp(Player& player, const std::string& ownerSid);
// A duration in seconds shortened by that, rounded up as the client rounds it.
float CardSlotBuffedSeconds(Player& player, const std::string& ownerSid, float seconds);

}  // namespace sandbox
