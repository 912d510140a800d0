#pragma once

#include "core/prelude.h"
#include "util/assets_entry.h"

namespace thornvale {

// One offer of a currency.
class DirectionGiftInfo : public RefCounted {};

// Offers that pop up in answer to what the player does.
class IDirectionGiftImp {
 public:
  virtual ~IDirectionGiftImp() = default;

  virtual void SaveTirggerCDData() = 0;
  // None when no gift of that currency is known.
  virtual Ref<DirectionGiftInfo> FindDirectionGift(CurrencyType currency) const = 0;
  virtual void TriggerDirectionGift(CurrencyType currency, Callback<> callback) = 0;
};

class DirectionGiftDataModule : public RefCounted {
 public:
  // Calls back once it has fetched the gift; never when there is none to be had.
  void TriggerDirectionGift(CurrencyType currency, Callback<> callback);
  // Opens the operating center on the integral activity when that is open; else, unless `isFront`,
  // the elf temple.
  void ShowIntegralActivityView(bool isFront);

  bool HasPlayParticalByClose = false;
  // Until some module has handled the first entry into the farm.
  bool IsFirstEnterGame = true;
};

}  // namespace thornvale
