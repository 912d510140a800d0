#pragma once

namespace thornvale::CommonDataManager {

// Whether the player's level is high enough for offers to pop up; false before the login.
bool CheckPatFaceLevel();

}  // namespace thornvale::CommonDataManager
