#pragma once

#include "core/prelude.h"
#include "util/json.h"

namespace thornvale {

// Named values that describe the running client, the player or the player's holdings, in the
// order in which they were set. A build that runs over several frames fills one of these.
struct PropertyMap : RefCounted {
  JsonValue values = JsonValue::object();
};

}  // namespace thornvale
