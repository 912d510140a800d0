#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/gifts/json_info_bean.h"
#include "activities/operating/operating_center.h"
#include "core/container.h"
#include "core/system_data_module.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace protos {
struct IAPStorer;
struct RecordData;
}  // namespace protos

namespace thornvale {

struct EventObject;
class FaceGiftIdleCheck;
class ISdkService;
class IStorageService;

// The shelves that the server keeps, by the kind of gift that they hold.
enum class GiftType { GiftCenter = 1, BlindBoxType = 15 };
// What the face-gift checker counts, by the moment at which it offers a gift.
enum class ShowGiftNumType { LoginNum = 0, IdleNum = 1 };

using IAPStorers = std::vector<Ref<protos::IAPStorer>>;

// A pack of the shelf that offers a missing asset, as the where-to-get chain weighs it.
struct GiftBagSkipData {
  int skipindex = 0;
  Ref<GiftBag_Package> localdata;
  Ref<protos::IAPStorer> severdata;
  int weight = 0;
};

// The gift centre: the server's shelf of gift packs with a countdown each, their purchase, and the
// small records that other features keep in the server's record list.
class ActivityGiftModule : public SystemDataModule,
                           public IOperatingCenterDataImp,
                           public IEnterGamePopupDataImpl,
                           public IEnterGamePopupParamImpl {
 public:
  bool IsOpen(int param) const override;
  bool HaveRed(int) const override { return false; }
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;
  Payload GetPopupParam(const Ref<EnterGame_Popup>& row) override;

  void Loaded() override;
  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;

  // Whether one of the gold items was bought.
  bool BuyGoldItem() const;
  bool GetHasBuyGift() const { return _hasBuyPurchase; }
  // Offers the skin page of the shop, or the newbie sign-in that leads to it; whichever skin the
  // player lacked the coins for.
  void CheckSkinGiftActivity(int skinId = 0);
  // Offers a warehouse pack that holds the gold brick.
  void CheckGoldBrickGiftActivity(AssetsType type, int id);
  // A new day forgets the groups that jumps opened on.
  void ResetSkipGroupData();
  // Asks the server again which purchase rows the player has bought.
  void ReqPurchaseIds();
  // Whether no pack of the special group is on the shelf.
  bool SpecialGiftIsSaleOut() const;
  // The shelf position of the pack that best offers the asset, or 0.
  int SKipGiftIndex(AssetsType assettype, int assetid) const;
  void SendUpdateIAPStorer(int shelvesId);

  const IAPStorers& IAPStorer() const { return _iapStorer; }
  const std::map<int, int>& GiftTimeDic() const { return _giftTimeDic; }
  std::vector<Ref<GiftBag_Package>> GiftBags() const;
  std::vector<Ref<GiftBag_Package>> FirstGiftBags() const;
  std::vector<Ref<ShopMall_DuplicateActivity>> DuplicatData() const;
  std::vector<Ref<ShopMall_DuplicateData>> DuplicateDatas() const;
  const Handle<FaceGiftIdleCheck>& FaceGiftIdleCheck() const { return _faceGiftIdleCheck; }

  // A purchase or a slot of this module is on its way.
  bool IsReq = false;
  int IsReqTime = 0;
  // How often the player opened the gift centre from the HUD.
  int ClickViewCount = 0;
  std::optional<std::vector<int>> BuyIdList;
  // The highest step of a skip group that the gift centre may jump to.
  int SkipIndex = 5;
  // The server's record of whether the first purchase has been announced: "1" once it has.
  std::string mHasSendFirstPurchaseEvent = "0";
  // The current step of each of the four skip groups.
  std::vector<int> SkipGroup = {10001, 11001, 12001, 13001};

 private:
  void OnLogin(const EventObject& event);
  void OnShelf(const EventObject& event);
  void OnSlot(const EventObject& event);
  void OnPurchasedIds(const EventObject& event);
  void OnPayGift(const EventObject& event);
  void OnRecord(const EventObject& event);
  void OnRecords(const EventObject& event);
  void TakeShelf(IAPStorers shelf);
  void SaveRecordData(const protos::RecordData& record);
  // False while a purchase is under way.
  bool BeginPaying(int purchaseId);
  void BuyGift(int purchaseId);
  void OnGiftBought(const PayGift& result);
  void BuyDuplicateGift(const std::string& order);
  void ClearDuplicateStorageDataEndDay();
  void CreatFaceGiftIdle();
  void ReqShelf();

  void DealTimer();
  void UpDataTimer(const Ref<protos::IAPStorer>& entry);
  bool StartTimer(const Ref<protos::IAPStorer>& entry);
  void RemoveTimer(const Ref<protos::IAPStorer>& entry);
  void JudgeTimer();
  void UpDataIAP(const Ref<protos::IAPStorer>& entry);
  void DeleteIAP(int shelvesId);
  void StarIsReqTime();
  void StopIsReqTime();
  int OnGetRedNumber(const std::string& sid) const;
  void RefreshRed();

  Injected<ISdkService> sdkServer;
  Injected<IStorageService> storageServer;
  IAPStorers _iapStorer;
  std::map<int, int> _giftTimeDic;
  std::vector<std::string> _recordAllKeys;
  Handle<thornvale::FaceGiftIdleCheck> _faceGiftIdleCheck;
  bool _hasBuyPurchase = false;
  // A purchase is under way: a second one would fail and lose the first one's result.
  bool _isPaying = false;
  std::vector<int> _goldItems = {1180001, 1180002, 1180003};
};

}  // namespace thornvale
