#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/constants/c_const_enums.h"

namespace thornvale {

// The kinds of place that an ItemSkip_Data slot names.
using SkipFuncType = CConst::SkipFuncType;

// One kind of configured jump. `history` holds the parameters of the slots tried so far, this
// one's included; `max` is how many there must be before a building jump falls back on them.
class SkipByFuncBase {
 public:
  virtual ~SkipByFuncBase() = default;
  virtual bool SkipBySkipFuncType(int itemId, const std::string& param,
                                  const std::vector<std::string>& history, int max) = 0;
  void SetItemId(int itemId) { ItemID = itemId; }

  int ItemID = 0;
};

class ISkipByFuncFactory {
 public:
  virtual ~ISkipByFuncFactory() = default;
  virtual std::unique_ptr<SkipByFuncBase> Create(SkipFuncType skipFuncType) = 0;
};

// Makes a new jump of each kind on every call; throws for a kind it does not know.
class NormalSkipByFuncFactory final : public ISkipByFuncFactory {
 public:
  std::unique_ptr<SkipByFuncBase> Create(SkipFuncType skipFuncType) override;
};

}  // namespace thornvale
