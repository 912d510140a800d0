#pragma once

namespace thornvale {

// The ranking rewards that wait to be shown.
class IShowRankRewardDataModule {
 public:
  virtual ~IShowRankRewardDataModule() = default;

  // Shows the next, if any.
  virtual void PopupRewardView() = 0;
};

}  // namespace thornvale
