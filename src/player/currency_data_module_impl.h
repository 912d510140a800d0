/*
 * Holds the player's currency balances and the recharge clock of vigor behind the
 * ICurrencyDataModule interface. The balances live in one CurrencyData that readers get by const
 * reference, while the recharge object owns the observable timer and moves on with each Update.
 * Synced lists enter through the private UpdateData overrides, so they come in by way of the base
 * class.
 */
#pragma once

#include "core/synced_data_module.h"
#include "player/currency_data_module.h"
#include "player/vigor_recharge.h"

namespace thornvale {

class CurrencyDataModuleImpl : public SyncNetSystemDataModuleListGeneric<protos::Currency>,
                               public ICurrencyDataModule {
 public:
  // A reference to the live member, not a snapshot: a caller that needs the old balances after a
  // change must copy them first.
  const CurrencyData& GetCurrencyData() const override { return _currencyData; }
  int GetCurrencyNum(CurrencyType type) const override;

  Observable<int>& VigorTimer() override { return _recharge->timer; }
  bool IsOpenVigorTime() const override;
  float GetRemainSecondInVigor() const override;
  bool IsOutOfMaxVi() const override;
  bool IsOutOfMaxViThreeRate() const override;

  int GetSourceDiWithOtherCurrency(CurrencyType currencyType, int value) const override;
  int GetNeedDiWithCurrency(CurrencyType currencyType, int value) const override;
  void ConvertCurrencyUseDi(CurrencyType currencyType, int value, bool isDirectPay,
                            ConvertCurrencyUseDiCallBack callBack) override;

  void AddCurrency(const CurrencyAmounts& amounts, Answer callBack) override;
  void Pay(const CurrencyAmounts& amounts, Answer callBack) override;
  void Pay(CurrencyType type, int value, Answer callBack) override;
  void Pay(const CurrencyAmounts& amounts, bool isTip, Answer callBack) override;
  void Pay(CurrencyType type, int value, bool isTip, Answer callBack) override;
  void GoldSkipHandle(AssetsType lacking) override;

  void SwitchInstanceGetBaseRes(const CurrencyList& balances) override;
  void LocalUpdateCurrency(const CurrencyList& changes) override;
  void FixCurrencyTotalData(const CurrencyList& changes) const override;

  void subscribeEvents(EventSystem&) override;
  void Update(float elapseSeconds, float) override { _recharge->Tick(elapseSeconds); }
  // The flag makes no difference: both values end in the same ShutDown.
  void ClearAllData(bool) override { ShutDown(); }
  void ShutDown() override;

 private:
  void UpdateData(const CurrencyList& changes, bool hasLoginSyncAllData) override;
  void UpdateData(const CurrencyList& changes, bool,
                  const Ref<protos::Common_response_S>& response) override;
  void TakeChanges(const CurrencyList& changes, bool hasLoginSyncAllData);
  void RequestAllBalances();
  void AfterChange(const CurrencyList& changes);

  CurrencyData _currencyData;
  // Created with the module, because VigorTimer and Update dereference it without a null check.
  Ref<VigorRecharge> _recharge = MakeRef<VigorRecharge>();
};

}  // namespace thornvale
