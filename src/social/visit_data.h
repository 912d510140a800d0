#pragma once

#include "core/prelude.h"

namespace thornvale {

class UserData;

// The player whose island is being visited; null at home.
Ref<UserData> VisitedUser();

}  // namespace thornvale
