#include "social/visit_data.h"

namespace thornvale {

Ref<UserData> VisitedUser() { return nullptr; }

}  // namespace thornvale
