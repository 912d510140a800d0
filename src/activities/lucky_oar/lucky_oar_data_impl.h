#pragma once

#include "activities/lottery/grid_lottery.h"
#include "protos/fwd.h"

namespace thornvale {

// The lucky oar: a board of cards beside the boat building of the home island. Its board is that
// of the player's own island (0) only, and it has no red count of its own.
class ILuckyOarDataImpl : public IGridLottery<protos::QuantBean> {
 public:
  virtual int GetLuckyOarActivityUnlockLevel() const = 0;
  // A board from the login or a data reply; one without a bean changes nothing.
  virtual void RefreshLuckyOarData(Ref<protos::TryGetQuantData_S> data) = 0;
  virtual Ref<protos::QuantBean> GetCurLuckyOarData() const = 0;
  // The view hands back the board of a use reply; null is ignored.
  virtual void SetCurLuckyOarData(Ref<protos::QuantBean> bean) = 0;
  // Asked once the farm is entered.
  virtual void RequestQuantBeanServerData() = 0;
  // The tickets held, and those one board costs.
  virtual int GetCurItemNum() const = 0;
  virtual int GetCostItemNum() const = 0;
};

}  // namespace thornvale
