#pragma once

#include "sandbox/server/player.h"

namespace sandbox {

// Lays the chapter out and draws a package for each of its waves; false while an expedition runs or
// for a chapter without waves.
bool StartExpedition(Player& player, int chapterId);

}  // namespace sandbox
