#pragma once

#include <utility>
#include <vector>

#include "core/prelude.h"
#include "engine/base/observable.h"
#include "engine/base/ordered_map.h"

namespace thornvale {

// One order of a delivery board as the views see it: the pier's board or the beach market. A locked
// slot has an UnlockLevel and nothing else. Kind names the row, status, reward and grid of a board.
template <class Kind>
class IBoardOrder : public RefCounted {
 public:
  using Row = typename Kind::Row;
  using Status = typename Kind::Status;
  using Reward = std::pair<typename Kind::RewardKey, int>;

  virtual int UnlockLevel() const = 0;
  virtual int Id() const = 0;
  virtual Ref<Row> Data() const = 0;
  // An order that asks for nothing is paid for by watching an ad.
  virtual bool AdOrder() const = 0;
  // Of a normal or rare order; an epic one gives RewardItem instead.
  virtual const std::vector<Reward>& RewardCurrencies() const = 0;
  virtual std::pair<int, int> RewardItem() const = 0;
  virtual const OrderedMap<int, int>& Consumables() const = 0;
  // The slot waits for its next order.
  virtual bool IsWaitRefreshing() const = 0;
  virtual int TitleId() const = 0;
  virtual engine::Observable<Status>& OrderStatus() = 0;
  virtual int Quality() const = 0;
  virtual int GetRefreshTimerSecond() const = 0;
  virtual int RefreshTimer() const = 0;
};

template <class Kind>
class BoardOrder final : public IBoardOrder<Kind> {
 public:
  using Base = IBoardOrder<Kind>;
  using typename Base::Reward;
  using typename Base::Row;
  using typename Base::Status;
  using Grid = typename Kind::Grid;
  using RefreshCallback = Callback<void(int orderId)>;

  // Throws for an order without its table row, a quality above epic or an item named twice.
  BoardOrder(const Grid& grid, RefreshCallback tryRefreshOrder);
  // A locked slot.
  explicit BoardOrder(int unlockLevel) : _unlockLevel(unlockLevel) {}

  int UnlockLevel() const override { return _unlockLevel; }
  int Id() const override { return _id; }
  Ref<Row> Data() const override { return _data; }
  bool AdOrder() const override { return _unlockLevel == 0 && _consumables.empty(); }
  const std::vector<Reward>& RewardCurrencies() const override { return _rewardCurrencies; }
  std::pair<int, int> RewardItem() const override { return _rewardItem; }
  const OrderedMap<int, int>& Consumables() const override { return _consumables; }
  bool IsWaitRefreshing() const override;
  int TitleId() const override { return _titleId; }
  engine::Observable<Status>& OrderStatus() override { return _orderStatus; }
  int Quality() const override { return _quality; }
  int GetRefreshTimerSecond() const override;
  int RefreshTimer() const override { return _timer; }
  int DefaultId() const { return _defaultId; }

  // Closes the refresh timer without running it and forgets the needed items.
  void Dispose();
  void TryChangedStatus();

 private:
  void OpenRefreshTimer(int64_t refreshMilliseconds);

  std::vector<Reward> _rewardCurrencies;
  std::pair<int, int> _rewardItem{0, 0};
  OrderedMap<int, int> _consumables;
  engine::Observable<Status> _orderStatus{Status::Wip};
  RefreshCallback _tryRefreshOrder;
  int _timer = 0;
  int _unlockLevel = 0;
  int _id = 0;
  Ref<Row> _data;
  int _titleId = 0;
  int _quality = 0;
  int _defaultId = 0;
};

}  // namespace thornvale
