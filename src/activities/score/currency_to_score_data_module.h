#pragma once

#include "core/payload.h"
#include "core/prelude.h"

namespace thornvale {

// The activity that turns a currency into score.
class CurrencyToScoreDataModule : public RefCounted {
 public:
  // Its view, now or through the sequence line.
  void OpenView(bool sequence, const Payload& param);
};

}  // namespace thornvale
