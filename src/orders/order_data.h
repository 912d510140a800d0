#pragma once

#include <utility>
#include <vector>

#include "core/prelude.h"
#include "engine/base/named_enum.h"
#include "engine/base/observable.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

class IItemDataModule;

// Wip: some needed item is short. Completed: every one is held; the order can be filled.
ENGINE_ENUM(OrderStatus, Wip, Completed);
ENGINE_ENUM(OrderQuality, Normal, Rare, Epic);

using OrderReward = std::pair<CurrencyType, int>;
using OrderItem = std::pair<int, int>;  // An item id and a count.

// One order of the board as the views see it. A locked slot has an UnlockLevel and nothing else.
class IOrderData : public RefCounted {
 public:
  virtual int UnlockLevel() const = 0;
  virtual int Id() const = 0;
  virtual Ref<Order_Data> Data() const = 0;
  // An order that asks for nothing is paid for by watching an ad.
  virtual bool AdOrder() const = 0;
  // Experience and then coins; none for an epic order, which gives RewardItem.
  virtual const std::vector<OrderReward>& RewardCurrencies() const = 0;
  virtual OrderItem RewardItem() const = 0;
  virtual const OrderedMap<int, int>& Consumables() const = 0;
  // The slot waits for its next order.
  virtual bool IsWaitRefreshing() const = 0;
  virtual int TitleId() const = 0;
  virtual engine::Observable<thornvale::OrderStatus>& OrderStatus() = 0;
  virtual int Quality() const = 0;
  virtual int GetRefreshTimerSecond() const = 0;
  virtual int RefreshTimer() const = 0;
};

class OrderData final : public IOrderData {
 public:
  using RefreshCallback = Callback<void(int orderId)>;

  // Throws for an order without its table row, a quality above epic or an item named twice.
  OrderData(const protos::OrderGrid& grid, RefreshCallback tryRefreshOrder);
  // A locked slot.
  explicit OrderData(int unlockLevel);
  ~OrderData() override;

  int UnlockLevel() const override { return _unlockLevel; }
  int Id() const override { return _id; }
  Ref<Order_Data> Data() const override { return _data; }
  bool AdOrder() const override { return _unlockLevel == 0 && _consumables.empty(); }
  const std::vector<OrderReward>& RewardCurrencies() const override { return _rewardCurrencies; }
  OrderItem RewardItem() const override { return _rewardItem; }
  const OrderedMap<int, int>& Consumables() const override { return _consumables; }
  bool IsWaitRefreshing() const override;
  int TitleId() const override { return _titleId; }
  engine::Observable<thornvale::OrderStatus>& OrderStatus() override { return _orderStatus; }
  int Quality() const override { return _quality; }
  int GetRefreshTimerSecond() const override;
  int RefreshTimer() const override { return _timer; }
  int DefaultId() const { return _defaultId; }

  // Closes the refresh timer without running it and forgets the needed items.
  void Dispose();
  void TryChangedStatus();

 private:
  void OpenRefreshTimer(int64_t refreshMilliseconds);

  Injected<IItemDataModule> ItemDataManager;
  std::vector<OrderReward> _rewardCurrencies;
  OrderItem _rewardItem{0, 0};
  OrderedMap<int, int> _consumables;
  engine::Observable<thornvale::OrderStatus> _orderStatus{OrderStatus::Wip};
  RefreshCallback _tryRefreshOrder;
  int _timer = 0;
  int _unlockLevel = 0;
  int _id = 0;
  Ref<Order_Data> _data;
  int _titleId = 0;
  int _quality = 0;
  int _defaultId = 0;
};

}  // namespace thornvale
