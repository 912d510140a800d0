#pragma once

namespace sandbox {

// An order of the store was paid and its contents granted.
struct OrderPaid {
  int purchaseId;
};

}  // namespace sandbox
