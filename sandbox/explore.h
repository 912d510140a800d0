#pragma once

#include "sandbox/server/player.h"

namespace sandbox {

// Lays the chapter out and draws a package for each of its waves; false while an expedition runs or
// for a chapter without waves.
bool StartExpedition(Player& player, int chapterId);
// Makes the running expedition's first wave win the ring's first adventure grid, bringing that
// event.
void WinEventAtFirstWave(Player& player, int eventId);

}  // namespace sandbox
