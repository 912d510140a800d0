#pragma once

#include "sandbox/server/player.h"

namespace sandbox {

// Lays the chapter out and draws a package for each of its waves; false while an expedition runs or
// for a chapter without waves.
bool StartExpedition(Player& player, int chapterId);
// Makes a wave of the running expedition (the first by default) win the ring's first adventure
// grid, bringing that event.
void WinEventAtWave(Player& player, int eventId, size_t wave = 0);

}  // namespace sandbox
