#pragma once

#include <string>

#include "ui/layer_bases.h"

namespace thornvale {

// Takes an account id, a game server and an A/B group; no id is the saved login, and -1 the
// server's choice of group.
using LoginAction = Callback<void(const std::string&, int, int)>;

// The argument of "MaintainView".
struct MaintainParam {
  int seconds = 0;
  Callback<> retry;
};

}  // namespace thornvale
