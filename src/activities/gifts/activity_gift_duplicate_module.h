#pragma once

#include <map>
#include <string>
#include <vector>

#include "activities/operating/operating_center.h"
#include "core/prelude.h"
#include "core/synced_data_module.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace protos {
struct IAPActivityBean;
struct IAPActivityGiftBean;
struct Instance3In1GiftBean;
}  // namespace protos

namespace thornvale {

enum class GiftSourceType { CusParam, GiftPackBiology };

// The argument of "ActivityGiftDuplicateView".
struct InstanceGiftParams {
  int InstanceID = 0;
  int BuildCid = 0;
  int Num = 0;
  int Giftid = 0;
  bool HasBuy = false;
  GiftSourceType sourceType = GiftSourceType::CusParam;

  void Fields(auto& visit) {
    visit("InstanceID", InstanceID);
    visit("BuildCid", BuildCid);
    visit("Num", Num);
    visit("Giftid", Giftid);
    visit("HasBuy", HasBuy);
    visit("sourceType", sourceType);
  }
};

// The open biology gifts, in three lists of one length: pack ids, their rows, their minutes.
struct OpenBiologyGifts {
  std::vector<int> ids;
  std::vector<Ref<ShopMall_DuplicateActivity>> rows;
  std::vector<int> minutes;
};

// Hands the server's three-and-one record on as UpdateThreeAndOneServeDate.
class ActivityGiftDuplicateService : public SyncNetSystemDataModule<protos::Instance3In1GiftBean> {
 protected:
  void UpdateData(const Ref<protos::Instance3In1GiftBean>& updateData, bool) override;
};

// The gift packs that are sold inside island instances: the three-and-one gift's stages, the
// biology gifts that a region unlock offers for some minutes once a day while purchases remain,
// and the purchase counts of the store activities.
class ActivityGiftDuplicateModule
    : public SyncNetSystemDataModuleListGeneric<protos::IAPActivityBean>,
      public IOperatingCenterDataImp {
 public:
  using GiftBeans = std::vector<Ref<protos::IAPActivityGiftBean>>;

  bool IsOpen(int param) const override;
  bool HaveRed(int) const override { return false; }
  bool ThreeAndOneIsNotBuyFinish() const;
  // The offers of the three-and-one gift's current stage; empty when there is none.
  std::vector<Ref<ShopMall_DuplicateActivity>> ScreenAvtiveGiftData();
  // The purchase rows of the biology gifts that are open now, first the one to offer.
  std::vector<int> GiftPackBiologyIsOpenList() const;
  // The same with their rows and minutes; asking starts the countdowns that are due.
  OpenBiologyGifts OpenBiologyGiftList() const;
  // Opens, once, the minutes in which a pig gift can be bought.
  void UpDataPigGiftTimer(const std::string& did, int instanceId, int shopMallId,
                          int pigGiftTimeNum);

  int ClickDuplicateID() const { return _instanceID; }
  static std::vector<Ref<ShopMall_DuplicateData>> DuplicateDatas();
  static std::vector<Ref<ShopMall_DuplicateActivity>> DuplicatData();
  static bool HasGiftPackBiology();
  static std::vector<Ref<ShopMall_DuplicateActivity>> GetDuplicateActivityData(int instanceID,
                                                                               int ignoresourcType);
  static std::vector<Ref<GroundLock_tile>> GetAllUnLockRegional(int instanceID);
  int GetMainInctance() const;
  static bool IsUnlock(int activityType, int instanceid);
  void UpdateThreeAndOneServeDateCallBack(const Ref<protos::Instance3In1GiftBean>& data);
  void StarEndTimes(int64_t times, bool IsStar);
  void RefActivity() const;
  Ref<protos::IAPActivityGiftBean> GetIAPActivityGiftList(int activityid, int purchaseid) const;
  const std::map<int, GiftBeans>& GetDuplicateGiftDic() const { return duplicateGiftDic; }
  void ClearIapActivityGift(int activityid) { duplicateGiftDic.erase(activityid); }
  int GetNetAvtiveGiftData() const;
  bool IsPayBuyID(int payid) const;
  const std::vector<int>* GetPayList() const;
  void SetCurBuyGiftIsHaveJouneryPhotos(bool value) { curBuyGiftIsHaveJouneryPhotos = value; }
  bool GetCurBuyGiftIsHaveJouneryPhotos() const { return curBuyGiftIsHaveJouneryPhotos; }
  void OpenRankRewardView(const std::vector<AssetsEntry>& m_eventDatas);
  void StarPagGiftTime(const std::string& did, int instanceId,
                       const std::vector<Ref<ShopMall_DuplicateActivity>>& temp,
                       const std::vector<int>& pigGiftTimeNums) const;
  int GetPagGiftTimeId(const std::string& did, int instanceId, int shopMallId,
                       int pigGiftTimeNum) const;
  int AGainRefreshPigGiftTime(const std::string& did, int instanceId, const std::string& key,
                              int shopMallId, int pigGiftTimeNum) const;
  void RemovePigGiftTimer(const std::string& key) const;
  void JudgeTimer(const std::string& key) const;
  int GetGiftCanBuyNum(int shopMallId) const;
  // The key under which a biology gift's countdown is kept for the player.
  static std::string CountdownKey(const std::string& did, int instanceId, int shopMallId);

  void subscribeEvents(EventSystem& events) override;
  void ShutDown() override { pigGiftTimeDic.clear(); }

  // Set by the island's entrance when it opens the hub on the instance gifts.
  bool HasMainClick = false;
  // Set when a missing item or a region unlock chose the gift to show.
  bool HasPlayPartical = false;
  std::string StageReward;

 protected:
  void UpdateData(const std::vector<Ref<protos::IAPActivityBean>>& updateData,
                  bool hasLoginSyncAllData) override;

 private:
  int OpenCountdown(const std::string& tableKey, const std::string& key, int seconds) const;
  void OnPurchased(const EventObject& event);

  int _instanceID = -1;
  std::map<int, GiftBeans> duplicateGiftDic;
  // Mutable: asking which gifts are open starts the countdowns that are due.
  mutable std::map<std::string, int> pigGiftTimeDic;
  Callback<> boxani;
  Ref<protos::Instance3In1GiftBean> giftBean;
  int timeID = 0;
  bool curBuyGiftIsHaveJouneryPhotos = false;
};

}  // namespace thornvale
