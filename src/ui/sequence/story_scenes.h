#pragma once

#include <cstdint>

namespace thornvale {

// Whether a story scene plays, as the guide's scenes set it and the sequence line reads it.
namespace StoryScenes {

// On while a scene plays, and while one in movie mode does.
bool& Playing();
bool& Movie();
// When the sequence line last saw a scene playing, on the server's clock; 0 for long ago.
int64_t& LastSeen();

}  // namespace StoryScenes

}  // namespace thornvale
