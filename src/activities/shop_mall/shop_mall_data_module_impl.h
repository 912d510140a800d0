/*
 * Declares the shop's data module, which joins a list of purchase records synced from the server
 * with the shop interface that other features call. The base class drives it through the protected
 * update and the login and clear overrides; callers reach it through the interface. One end time
 * and one timer serve new presents of every kind, so only a single cool-down runs at a time.
 */
#pragma once

#include <map>

#include "activities/shop_mall/shop_mall_data_module.h"
#include "core/synced_data_module.h"

namespace thornvale {

// The player's purchases of the shop, the cool-down of the new present, and the instance gifts
// that the player was offered.
class ShopMallDataModuleImpl : public SyncNetSystemDataModuleListGeneric<protos::ShopMall>,
                               public IShopMallDataModule {
 public:
  Ref<protos::ShopMall> Get(int cid) const override;
  NewPresentGift GetNeedPresent(const PresentNeedItems& need) const override;
  void OpenNewPresentGift(const PresentNeedItems& needs) override;
  int RecordNewPresentCoolDownTime(int leftTime, const NewPresentParams& params) override;
  void ForceCloseCoolDown() override;

  bool HasInstanceGiftByRepairBuilding(int buildingCid) const override;
  // Not part of the interface, so only code that holds this class can call it.
  bool HasInstanceGiftByBusinessBuilding(int buildingCid) const;
  void RepairBuildCheckBusinessGift(int buildingCid) override;
  std::optional<InstanceGiftParams> GetInstanceGiftParamsByGiftId(int giftId) const override;
  std::optional<InstanceGiftParams> GetInstanceGiftParamsByBuildCid(int buildingCid) const override;
  void OpenInstanceGiftByClick(int buildingCid, int showAll) override;
  void SaveInstanceGiftParam(const InstanceGiftParams& params) override;
  void SaveInstanceGiftParamsByGiftId(int giftId) override;

  void OnLoginCallBack() override;
  void ClearAllData(bool isShutDown) override;

 protected:
  void UpdateData(const std::vector<Ref<protos::ShopMall>>& records,
                  bool hasLoginSyncAllData) override;

 private:
  // Starts the timer for the time left until _endTime, which must be set beforehand, and returns
  // those seconds.
  int ReadNewPresentTime(const NewPresentParams& params);
  void OnCoolDownHandler(const Payload& params);

  // Purchase records by shop row id.
  std::map<int, Ref<protos::ShopMall>> dic;
  int _endTime = -1;  // Unix seconds at which the new present's cool-down ends, or -1.
  // Handle of the timer that ends the cool-down, or 0 after a clear.
  int _coolDownTime = 0;
};

}  // namespace thornvale
