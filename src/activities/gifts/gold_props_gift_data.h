#pragma once

#include <optional>
#include <vector>

#include "core/abstract_data_module.h"
#include "core/synced_data_module.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace protos {
struct GoldItemShopBean;
}  // namespace protos

namespace thornvale {

class ExpendInfo;

// One pack of gold props: its purchase row and the props that its reward holds.
class GoldPropsGiftInfo : public RefCounted {
 public:
  explicit GoldPropsGiftInfo(Ref<ShopMall_Purchase> tab);

  int GetId() const;
  int GetDiscount() const;
  float GetTabprice() const;
  const std::vector<AssetsEntry>& GetProps() const { return _propInfos; }
  int GetPropsCount() const;
  std::string GetSkuPrice() const;
  std::string GetBeforeDiscountSkuPrice() const;
  bool HasPro(const AssetsEntry& asset) const;
  // Whether a prop of the pack covers the missing amount, with that prop's count as the level.
  bool MatchLevel(const AssetsEntry& asset, int& count) const;
  bool IsSpecialOffer() const;

 private:
  Ref<ShopMall_Purchase> _tab;
  std::vector<AssetsEntry> _propInfos;
};

// The packs of gold props offered to a player who lacks one, and the one the server made active.
class GoldPropsGiftData : public AbstractDataModule {
 public:
  void InitGift();
  void SyncMsg(const protos::GoldItemShopBean& updateData);
  void ReqTriggerGift(const Ref<GoldPropsGiftInfo>& gift);
  void ReqBuyGift(const Ref<GoldPropsGiftInfo>& gift);
  // The pack that the server made active, while it runs.
  Ref<GoldPropsGiftInfo> GetActiveGiftInfo() const;
  float GetTimerEndSecond() const;
  Ref<GoldPropsGiftInfo> GetGiftInfo(int giftId) const;
  // For the most that the cost lacks; none when no pack has it.
  Ref<GoldPropsGiftInfo> GetMatchGift(const ExpendInfo& expend) const;
  Ref<GoldPropsGiftInfo> GetMatchGift(const AssetsEntry& lackAsset) const;
  static AssetsEntry GetLackAsset(const ExpendInfo& expend);
  Ref<GoldPropsGiftInfo> getEndDayGiftData(const AssetsEntry& lackAsset) const;
  Ref<GoldPropsGiftInfo> get1DayAndNoBuy3DayGiftData(const AssetsEntry& lackAsset) const;

 protected:
  void OnInitialize() override;

 private:
  Ref<GoldPropsGiftInfo> Cheapest(const AssetsEntry& lackAsset) const;
  void OnBought();

  std::vector<Ref<GoldPropsGiftInfo>> _giftList;
  int _giftId = 0;
  int64_t _expireTime = 0;
};

// Hands the server's active gold props offer to the gold props gift data.
class GoldPropsGiftDataModuleImpl : public SyncNetSystemDataModule<protos::GoldItemShopBean> {
 protected:
  void UpdateData(const Ref<protos::GoldItemShopBean>& record, bool hasLoginSyncAllData) override;
};

}  // namespace thornvale
