#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/base/named_enum.h"
#include "protos/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

// Locked: not bought open yet. Null: open and empty. Assets: goods for sale. SoldOut: bought.
ENGINE_ENUM(MarketGridStatus, Locked = 0, Null = 1, Assets = 2, SoldOut = 3);

// What a stall or a well slot needs before it opens.
class ILockGridDescribe {
 public:
  virtual ~ILockGridDescribe() = default;
  virtual MarketGridStatus Status() const = 0;
  virtual AssetsEntry UnlockPrice() const = 0;
  virtual int LevelLimit() const = 0;
};

class IMarketGrid : public ILockGridDescribe {
 public:
  virtual int Index() const = 0;
  // A box holds several goods.
  virtual bool IsBox() const = 0;
  virtual const std::vector<AssetsEntry>& Content() const = 0;
  virtual AssetsEntry SellingPrice() const = 0;
};

class IMarketWellGrid : public ILockGridDescribe {
 public:
  virtual int Index() const = 0;
  virtual AssetsEntry SellingPrice() const = 0;
  virtual AssetsEntry Content() const = 0;
};

// A stall or a well slot as the tables make it: locked, with its price of opening.
template <class Face>
class LockedGrid : public RefCounted, public Face {
 public:
  LockedGrid(int index, int levelLimit, int diamonds)
      : _index(index),
        _unlockPrice(AssetsEntry::OfCurrency(CurrencyType::Di, diamonds)),
        _levelLimit(levelLimit) {}

  int Index() const override { return _index; }
  MarketGridStatus Status() const override { return _status; }
  AssetsEntry UnlockPrice() const override { return _unlockPrice; }
  int LevelLimit() const override { return _levelLimit; }
  AssetsEntry SellingPrice() const override { return _sellingPrice; }

 protected:
  int _index;
  MarketGridStatus _status = MarketGridStatus::Locked;
  AssetsEntry _sellingPrice;
  AssetsEntry _unlockPrice;
  int _levelLimit;
};

class MarketGrid final : public LockedGrid<IMarketGrid> {
 public:
  using LockedGrid::LockedGrid;
  bool IsBox() const override { return _isBox; }
  const std::vector<AssetsEntry>& Content() const override { return _content; }

  // Back to locked and empty; the index and the price of opening stay.
  void Dispose();
  void Apply(const protos::MarketGridBean& bean);

 private:
  bool _isBox = false;
  std::vector<AssetsEntry> _content;
};

class MarketWellGrid final : public LockedGrid<IMarketWellGrid> {
 public:
  using LockedGrid::LockedGrid;
  AssetsEntry Content() const override { return _content; }

  void Dispose();
  void Apply(const protos::MarketWellGridBean& bean);

 private:
  AssetsEntry _content;
};

}  // namespace thornvale
