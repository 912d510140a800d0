#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

// What the text input popup is opened with: its title and hint, the text to start from, and what
// takes the text on confirming. The caller closes the popup once the server has taken the text.
struct OtherFarmInput {
  std::string Title;
  std::string Tip;
  std::string Content;
  Callback<Task<bool>(OtherFarmInput)> Call;
  // Comments are limited to two an island; the player's own welcome text is not.
  bool IsComment = false;
};

}  // namespace thornvale
