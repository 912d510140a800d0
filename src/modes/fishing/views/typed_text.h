#pragma once

#include <string>

#include "core/prelude.h"

namespace engine {
class Text;
}

namespace thornvale {

// Types the text into the label letter by letter over `seconds`; a rich-text tag goes in whole, so
// that what is shown is always well formed.
Task<> TypeText(Handle<engine::Text> label, std::string text, float seconds);

}  // namespace thornvale
