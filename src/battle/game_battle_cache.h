#pragma once

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// Holds a boss battle's reply until the fight has been shown.
class GameBattle_Cache {
 public:
  static void ResponseData(int protoId, Ref<protos::Updates> updates, bool isLogin,
                           Ref<protos::Common_response_S> reply);
  // Applies the held reply, if any.
  static void SyncData(int index);
};

}  // namespace thornvale
