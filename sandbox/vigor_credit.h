#pragma once

#include "sandbox/rules/assets.h"

// The client asks for vigor on its own account after an elf has eaten a food, and after buying
// vigor with diamonds. It gets only what the food it gave up, or the diamonds it paid, are worth.
namespace sandbox {

// After items were taken at the client's request: what their foods give is owed.
void OweFoodVigor(Player& player, const Assets& removed);
// After items were handed back at the client's request: what their foods gave is owed no more.
void WithdrawFoodVigor(Player& player, const Assets& added);
// After diamonds were taken at the client's request: the vigor that they buy is owed.
void OweBoughtVigor(Player& player, int diamonds);
// Pays out that much of what is owed; false, and nothing paid, when less is owed.
bool ClaimVigor(Player& player, int amount);

}  // namespace sandbox
