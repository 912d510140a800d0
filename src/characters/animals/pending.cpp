/*
 * Gives four Animal methods empty bodies, so calling them does nothing.
 */
#include "characters/animals/animal.h"

namespace thornvale {

void Animal::Init(int64_t, int, int) {}
void Animal::SetAnimalAction() {}
void Animal::PlayerIdle() {}
void Animal::OnAiDisable() {}

}  // namespace thornvale
