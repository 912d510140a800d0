#pragma once

#include "engine/base/observable.h"
#include "player/currency_data.h"

namespace thornvale {

using ConvertCurrencyUseDiCallBack = Callback<void(bool isSuccessful, CurrencyType currencyType,
                                                   int appendCurrencyValue, int priceDiValue)>;

// The player's balances. Adding and paying are requests: a balance moves when the reply comes, and
// the answer is false when the server refuses or cannot be reached.
class ICurrencyDataModule {
 public:
  using Answer = Callback<void(bool)>;

  virtual ~ICurrencyDataModule() = default;

  virtual const CurrencyData& GetCurrencyData() const = 0;
  // Also of experience, satisfaction and prosperity.
  virtual int GetCurrencyNum(CurrencyType type) const = 0;
  int GetCurrencyNum(int type) const { return GetCurrencyNum(static_cast<CurrencyType>(type)); }
  bool IsEnough(CurrencyType type, int count) const {
    return GetCurrencyData().GetCurrencyNum(type) >= count;
  }
  bool IsEnough(int currencyId, int count) const {
    return IsEnough(static_cast<CurrencyType>(currencyId), count);
  }

  // The id of the Timer that runs until vigor next recharges, or 0.
  virtual Observable<int>& VigorTimer() = 0;
  virtual bool IsOpenVigorTime() const = 0;
  virtual float GetRemainSecondInVigor() const = 0;
  // Vigor has reached its cap, or three times its cap.
  virtual bool IsOutOfMaxVi() const = 0;
  virtual bool IsOutOfMaxViThreeRate() const = 0;

  // Diamonds for that amount: divided by the row's DiamondPrice (0 when the kind is not for sale),
  // or multiplied by its needDiamondNum.
  virtual int GetSourceDiWithOtherCurrency(CurrencyType currencyType, int value) const = 0;
  virtual int GetNeedDiWithCurrency(CurrencyType currencyType, int value) const = 0;
  virtual void ConvertCurrencyUseDi(CurrencyType currencyType, int value, bool isDirectPay,
                                    ConvertCurrencyUseDiCallBack callBack) = 0;

  virtual void AddCurrency(const CurrencyAmounts& amounts, Answer callBack) = 0;
  void AddCurrency(CurrencyType type, int value, Answer callBack);
  Task<bool> AddCurrency(const CurrencyAmounts& amounts);
  Task<bool> AddCurrency(CurrencyType type, int value);

  virtual void Pay(const CurrencyAmounts& amounts, Answer callBack) = 0;
  virtual void Pay(CurrencyType type, int value, Answer callBack) = 0;
  // With `isTip` the player is told of a refusal.
  virtual void Pay(const CurrencyAmounts& amounts, bool isTip, Answer callBack) = 0;
  virtual void Pay(CurrencyType type, int value, bool isTip, Answer callBack) = 0;
  Task<bool> Pay(const CurrencyAmounts& amounts, bool isTip);
  Task<bool> Pay(CurrencyType type, int value, bool isTip);

  // Shows where coins come from, if a currency is what lacks.
  virtual void GoldSkipHandle(AssetsType lacking) = 0;

  // Replaces the listed balances.
  virtual void SwitchInstanceGetBaseRes(const CurrencyList& balances) = 0;
  // For the beginner guide, while it runs on the device alone.
  virtual void LocalUpdateCurrency(const CurrencyList& changes) = 0;
  // Sets each entry's total to the held balance plus its change.
  virtual void FixCurrencyTotalData(const CurrencyList& changes) const = 0;
};

}  // namespace thornvale
