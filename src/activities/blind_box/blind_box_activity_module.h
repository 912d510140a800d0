#pragma once

#include <map>
#include <optional>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/gifts/blind_box_activity.h"
#include "activities/operating/operating_center.h"
#include "core/container.h"
#include "core/synced_data_module.h"
#include "util/assets_entry.h"

namespace protos {
struct IAPStorer;
struct TriggerCycleShopBean;
struct GetIAPStorer_S;
}  // namespace protos

namespace thornvale {

class ISdkService;
struct BoxGift;
struct BoxRandom;
struct GiftBag_Package;
struct OperatingCenter_Data;
struct ShopMall_Purchase;

using IAPStorerList = std::vector<Ref<protos::IAPStorer>>;
using HeroShopBeans = std::vector<Ref<protos::TriggerCycleShopBean>>;

// The kinds of blind box, by the SubType of their storer row.
enum class BlindBoxSubType { Juhui = 1, Normal = 2, Hero = 3 };

// Hands the server's hero cycle shop records on as UpdateHeroBoxDate.
class BlindBoxActivityImp
    : public SyncNetSystemDataModuleListGeneric<protos::TriggerCycleShopBean> {
 public:
  void ShutDown() override { _ShopBeanData.clear(); }

 protected:
  void UpdateData(const HeroShopBeans& list, bool hasLoginSyncAllData) override;

 private:
  HeroShopBeans _ShopBeanData;
};

// The shelf of blind boxes (gift type 15): boxes partly fixed and partly drawn by the server, their
// purchase and its presentation, a countdown per box, and the hero cycle shop's offer.
class BlindBoxActivityModule : public SystemDataModule,
                               public IBlindBoxActivityImp,
                               public IOperatingCenterDataImp,
                               public IEnterGamePopupDataImpl,
                               public IEnterGamePopupParamImpl {
 public:
  static constexpr int kGiftType = 15;

  bool IsShow() const override { return _IsShow; }
  bool IsReveive() const override { return true; }
  bool IsOpen(int param) const override;
  bool HaveRed(int param) const override { return GetRedNum("") > 0; }
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;
  Payload GetPopupParam(const Ref<EnterGame_Popup>& row) override;

  // The first box of that kind with purchases left; for the hero kind, an empty record while a
  // hero offer runs.
  Ref<protos::IAPStorer> GetIAPStorer(int param) const;
  Ref<protos::IAPStorer> hasGift(int param) const { return GetIAPStorer(param); }
  int GetRedNum(const std::string& sid) const;
  int GetCoolDown(int gid) const;
  Ref<GiftBag_Package> GetBlindBoxActivity(const protos::IAPStorer& entry);
  Ref<ShopMall_Purchase> GetShopMall(int id);
  Ref<OperatingCenter_Data> GetOperatingCenterData() const;
  Ref<protos::TriggerCycleShopBean> GetHeroBoxData() const;
  bool QueryElves_new() const;
  bool HasHero() const { return QueryElves_new(); }
  int GetCharacterStaticID() const { return CharacterStaticID; }
  bool QueryElves(int instanceid) const;
  int getElves(int instanceid) const;
  void CheckBlindBoxIsOpen();
  bool checkBlindBoxByLevel(int giftType, int level) const;
  const std::map<int, int>& GiftTimeDic() const { return _giftTimeDic; }
  const IAPStorerList& Shelf() const { return _iapStorer; }

  void OnLoginCallBack() override;
  void subscribeEvents(EventSystem& events) override;

  int JuhuiId = 0;
  int CharacterStaticID = 160001;
  int HeroID = 46;

 private:
  void OnShelf(const protos::GetIAPStorer_S& reply);
  void OnPayGift(const EventObject& event);
  void BuyBox(int purchaseId);
  void OnBoxBought(const BoxGift& result);
  void OnBoxResult(const std::vector<AssetsEntry>& assets);
  void OnBoxRandomResult(const std::vector<BoxRandom>& boxes);
  void DoRewardFlyAnim();
  void FlySurprises();
  void OnHeroData(const HeroShopBeans& list);
  void StartHeroTimer();
  void DealTimer();
  void UpDataTimer(const protos::IAPStorer& entry);
  void RemoveTimer(int gid);
  void JudgeTimer();
  void SendUpdateIAPStorer();
  void UpDataIAP(const Ref<protos::IAPStorer>& entry);
  void DeleteIAP(int shelvesId);
  std::optional<BlindBoxSubType> KindOf(int giftId) const;
  bool BoughtKindIs(BlindBoxSubType kind) const;

  Injected<ISdkService> sdkServer;
  IAPStorerList _iapStorer;
  std::vector<Ref<GiftBag_Package>> _AllgiftBagPackage;
  std::vector<Ref<ShopMall_Purchase>> _AllshopmallPurchases;
  HeroShopBeans _herodata;
  bool _IsShow = false;
  Ref<GiftBag_Package> _giftBagPackage;
  Ref<ShopMall_Purchase> _shopMallPurchase;
  std::map<int, int> _giftTimeDic;
  std::vector<AssetsEntry> data;
  std::vector<AssetsEntry> datas;
  // The drawn extras held back while the reward view of the fixed part is open.
  std::vector<AssetsEntry> _surprises;
  bool _fixedPartShown = false;
  int timeID = 0;
  int buyBlindBoxSubType = 1;
  bool _isPaying = false;
};

}  // namespace thornvale
