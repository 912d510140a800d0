#pragma once

#include <string>

#include "tests/support/journey_player.h"
#include "tests/support/journey_server.h"

namespace bench {

// A level-30 player, so that every feature the levels open is open, at the instant when most of
// the sample activities run, let onto the island by the real client against the sandbox in
// memory, as a journey does it. Its clock is simulated, so the waits that the game means to make
// take no processor time.
class LevelThirtyIsland {
 public:
  static constexpr int kLevel = 30;

  LevelThirtyIsland();
  ~LevelThirtyIsland();

  // Once the player has quit: enters the island again with the save that the first entry left, as
  // a returning player does, in a window if asked; gives the processor seconds that the sandbox,
  // which shares this process, spent answering on the way.
  double EnterAgain(bool window);

  // The largest reply of the login, as it came over the wire.
  const std::string& LoginReply() const { return _loginReply; }

  thornvale::JourneyServer server;
  thornvale::JourneyPlayer player{server};

 private:
  std::string _loginReply;
};

}  // namespace bench
