/*
 * Keeps the gift shelf the server last sent and handles its countdowns, purchases and red dot. A
 * whole shelf goes through TakeShelf; single slots change through UpDataIAP or DeleteIAP after a
 * purchase or a slot answer. A pack whose end has passed has its slot asked for again. Two flags
 * guard this: _isPaying blocks a second purchase, and IsReq marks an open request and falls after
 * a time limit. SaveRecordData spreads the server's key and value records over this and other
 * modules, and bought instance gifts are noted in local storage.
 */
#include "activities/gifts/activity_gift_module.h"

#include <algorithm>

#include "activities/gifts/face_gift_idle_check.h"
#include "activities/gifts/instance_gift_keys.h"
#include "activities/gifts/shelf_entries.h"
#include "activities/operating/direction_gift.h"
#include "activities/operating/operating_center_view_data.h"
#include "activities/shop_mall/shop_mall_rows.h"
#include "activities/sign_in/sign_data_module.h"
#include "activities/warehouse_card/ware_house_free_dom.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "config/common_cfg.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "core/zero_refresh_data_module.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "farm/warehouse/purchase_id_gift_type.h"
#include "farm/warehouse/warehouse_space.h"
#include "launch/states/login_state.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/assets_extension.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/gift.h"
#include "protos/login.h"
#include "protos/sign_in.h"
#include "protos/story.h"
#include "sdk/store/purchase_response.h"
#include "services/platform/sdk_service.h"
#include "tables/EnterGame.h"
#include "tables/GiftBag.h"
#include "tables/ShopMall.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kGoldBrickRecord[] = "金砖";
constexpr int kGoldBrickGift = 1180001;
constexpr int kSpecialGroup = 25;
constexpr int kPayFirstPopup = 4;
// Longest time IsReq stays up without an answer, counted from the latest request.
constexpr float kGuardSeconds = 10;
constexpr int kSkinPage = 4;
// A zero-based index, so signInGridDates needs at least five entries before it may be read.
constexpr int kNewbieFifthDay = 4;
constexpr int kSignedIn = 2;
constexpr char kSkinJumps[] = "SKINABJUMPNUM";
constexpr char kShopMall[] = "ShopMallView";
constexpr char kSignCollection[] = "TaskSignCollectionView";
constexpr int kSignJumpFestival = 3;

void PostRecord(const std::string& key, const std::string& value) {
  protos::SaveRecordData_C request;
  request.recordData = MakeRef<protos::RecordData>();
  request.recordData->dataKey = key;
  request.recordData->dataValue = value;
  NetManager::Post(request);
}

void ReqShelfOf(GiftType type) {
  protos::GetIAPStorer_C request;
  request.giftType = static_cast<int>(type);
  NetManager::Post(request);
}

// Clamped at zero before narrowing to int, so an end long past reads 0 and callers test for less
// than 1.
int SecondsLeft(const protos::IAPStorer& entry) {
  const int64_t left = TimeUtil::SecondsUntil(entry.endTime);
  return static_cast<int>(std::max<int64_t>(left, 0));
}

// Fills as many entries of the list as the record has parts, in order.
void ReadInts(const std::string& value, std::vector<int>& list) {
  // A part that is no number keeps the entry it would replace: "5|x|7" read into {1, 2, 3} gives
  // {5, 2, 7}. Extra parts are dropped and the list never changes length.
  const auto parts = engine::Split(value, '|');
  for (size_t i = 0; i < parts.size() && i < list.size(); ++i) {
    list.at(i) = engine::TryParseInt(parts.at(i)).value_or(list.at(i));
  }
}

}  // namespace

bool ActivityGiftModule::IsOpen(int) const { return !_iapStorer.empty(); }

bool ActivityGiftModule::IsPopup(const Ref<EnterGame_Popup>& row) {
  if (row->data_param != static_cast<int>(OperatingItemType::ActivityGift)) return false;
  // Type 4 needs one particular pack on the shelf, whose id stands in data_params; an id that does
  // not parse gives no popup. Other types need just a shelf that is not empty.
  if (row->type != kPayFirstPopup) return !_iapStorer.empty();
  const auto giftId = engine::TryParseInt(row->data_params);
  return giftId &&
         std::ranges::any_of(_iapStorer, [&](const auto& entry) { return entry->id == *giftId; });
}

Payload ActivityGiftModule::GetPopupParam(const Ref<EnterGame_Popup>& row) {
  return static_cast<OperatingItemType>(row->data_param);
}

void ActivityGiftModule::Loaded() {
  RedManager::Instance().RegisterRedType(
      RedConst::Main_Ui_FreeGift_Main,
      {this, [this](const std::string& sid) { return OnGetRedNumber(sid); }});
}

void ActivityGiftModule::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  // Replies are bound under the id of their request, so a handler bound to a _C id reads the
  // matching _S record.
  BindEvent(protos::SaveRecordData_C::kId, {this, &ActivityGiftModule::OnRecord});
  BindEvent(protos::GetAllRecordData_C::kId, {this, &ActivityGiftModule::OnRecords});
  BindEvent(protos::GetIAPStorer_C::kId, {this, &ActivityGiftModule::OnShelf});
  BindEvent(protos::UpdateIAPStorer_C::kId, {this, &ActivityGiftModule::OnSlot});
  BindEvent(protos::GetPurchasedPayId_C::kId, {this, &ActivityGiftModule::OnPurchasedIds});
  BindEvent(protos::GetPayGift_C::kId, {this, &ActivityGiftModule::OnPayGift});
  BindEvent(ActivityGiftPay,
            {this, [this](const EventObject& event) { BuyGift(event.Data<int>()); }});
  BindEvent(DuplicateActivityGiftPay, {this, [this](const EventObject& event) {
                                         BuyDuplicateGift(event.Data<std::string>());
                                       }});
  // A failed payment must release both flags, or BeginPaying would go on refusing purchases.
  BindEvent(PayFaile, {this, [this] {
                         _isPaying = false;
                         IsReq = false;
                         StopIsReqTime();
                       }});
  BindEvent(LoginSuccessful, {this, &ActivityGiftModule::OnLogin});
  BindEvent(OnComplateLoginState, {this, [this] {
                                     if (!_faceGiftIdleCheck) CreatFaceGiftIdle();
                                   }});
  // The whole shelf is asked for again; packs without an end rely on this at the daily reset,
  // since JudgeTimer passes them by.
  BindEvent(EVENT_ACCOUNT_LEVEL_UP, {this, &ActivityGiftModule::ReqShelf});
  BindEvent(ZeroRefreshData, {this, &ActivityGiftModule::ReqShelf});
}

void ActivityGiftModule::ClearAllData(bool isShutDown) {
  SystemDataModule::ClearAllData(isShutDown);
  if (_faceGiftIdleCheck) _faceGiftIdleCheck->Clear();
}

void ActivityGiftModule::ReqShelf() { ReqShelfOf(GiftType::GiftCenter); }

void ActivityGiftModule::OnLogin(const EventObject& event) {
  CreatFaceGiftIdle();
  Broadcast(LocalMessageType::LoginSuccessGiftNum);
  const auto login = event.m_eventData.GetOr<Ref<protos::LoginResponseData>>();
  // The shelf may arrive with the login answer itself; if it does not, the held shelf stays until
  // OnShelf replaces it.
  if (login && login->iapStorerData) TakeShelf(login->iapStorerData->storer);
  ClearDuplicateStorageDataEndDay();
}

void ActivityGiftModule::OnShelf(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetIAPStorer_S>();
  // The request names a gift type, and a reply for another type must not overwrite this shelf.
  if (!reply || reply->giftType != static_cast<int>(GiftType::GiftCenter)) return;
  for (const auto& entry : reply->storer) {
    // The bought count goes to the server as a record; when the save is answered, SaveRecordData
    // turns it into _hasBuyPurchase.
    if (entry->purchaseId == kGoldBrickGift && entry->curBuyNum > 0)
      PostRecord(kGoldBrickRecord, std::to_string(entry->curBuyNum));
  }
  TakeShelf(reply->storer);
}

void ActivityGiftModule::TakeShelf(IAPStorers shelf) {
  _iapStorer = std::move(shelf);
  RefreshRed();
  // Stable, so packs with equal sort values keep the order the server sent.
  std::ranges::stable_sort(_iapStorer, {}, [](const auto& entry) { return entry->sort; });
  DealTimer();
}

// Answers SendUpdateIAPStorer: a storer in the reply replaces the slot's pack, and a reply without
// one removes the slot. An unreadable reply leaves the shelf alone, but IsReq is lowered in each
// case so that the request does not stay open.
void ActivityGiftModule::OnSlot(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::UpdateIAPStorer_S>();
  if (reply) {
    if (reply->storer) {
      UpDataIAP(reply->storer);
    } else {
      DeleteIAP(reply->shelvesId);
    }
  }
  IsReq = false;
  StopIsReqTime();
}

void ActivityGiftModule::OnPayGift(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetPayGift_S>();
  if (!reply) return;
  if (!reply->storer) return DeleteIAP(reply->gid);
  UpDataIAP(StorerOf(*reply->storer));
}

void ActivityGiftModule::OnPurchasedIds(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetPurchasedPayId_S>();
  if (!reply) return;
  BuyIdList = reply->idList;
  if (!LoginState::LoginIsOver()) return;
  PostRecord("SkipIndex", Format("{0}|{1}|{2}|{3}", SkipGroup.at(0), SkipGroup.at(1),
                                 SkipGroup.at(2), SkipGroup.at(3)));
}

void ActivityGiftModule::OnRecord(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::SaveRecordData_S>();
  if (reply && reply->recordData) SaveRecordData(*reply->recordData);
}

void ActivityGiftModule::OnRecords(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetAllRecordData_S>();
  if (!reply) return;
  for (const auto& record : reply->recordDataList) {
    if (record) SaveRecordData(*record);
  }
}

void ActivityGiftModule::SaveRecordData(const protos::RecordData& record) {
  const std::string& key = record.dataKey;
  const std::string& value = record.dataValue;
  const int number = engine::TryParseInt(value).value_or(0);
  if (key == kGoldBrickRecord) {
    _hasBuyPurchase = number > 0;
  } else if (key == "WareHouseExceed") {
    WareHouseSpace::GetOverTakeTime() = number;
  } else if (key == "VI" || key == "CO") {
    const auto parts = engine::Split(value, '|');
    if (parts.size() < 2) return;
    // The counts only rise, so the answer to an earlier save never lowers what was counted since.
    auto& counts = Tip::CountList();
    // Entry 1 is left alone: "3|5" on counts of 4, 9 and 2 gives 4, 9 and 5.
    counts.at(0) = std::max(counts.at(0), engine::TryParseInt(parts.at(0)).value_or(0));
    counts.at(2) = std::max(counts.at(2), engine::TryParseInt(parts.at(1)).value_or(0));
  } else if (key == "OpenActivityGift") {
    ClickViewCount = number;
  } else if (key == "LoginCount") {
    Injected<DirectionGiftDataModule>()->LoginCount = number;
  } else if (key == "DuplicatePopUpCount") {
    ReadInts(value, DuplicatePopUpCounts());
  } else if (key == "TDayCloseGiftTimes") {
    ReadInts(value, Tip::DuplicateCountList());
  } else if (key == "SkipIndex") {
    ReadInts(value, SkipGroup);
  } else if (key == "First_Purchase") {
    mHasSendFirstPurchaseEvent = value;
  }
}

void ActivityGiftModule::ReqPurchaseIds() { NetManager::Post(protos::GetPurchasedPayId_C{}); }

bool ActivityGiftModule::BuyGoldItem() const {
  return BuyIdList && std::ranges::any_of(*BuyIdList, [this](int id) {
           return std::ranges::count(_goldItems, id) > 0;
         });
}

// OnPurchasedIds reads four entries by index, so there must be four; ReadInts overwrites them in
// place.
void ActivityGiftModule::ResetSkipGroupData() { SkipGroup = {10001, 11001, 12001, 13001}; }

// True for an empty shelf too. Packs without a table row are passed over and do not count as
// special.
bool ActivityGiftModule::SpecialGiftIsSaleOut() const {
  return std::ranges::none_of(_iapStorer, [](const auto& entry) {
    const auto row = GiftBag_Package::Get(entry->id);
    return row && row->gid == kSpecialGroup;
  });
}

// Gives the shelf position of the pack whose SkipIndex lists the asset with the smallest count;
// the strict comparison lets the earlier pack win a tie. Counts of 3, 2 and 2 at positions 1, 4
// and 5 give 4. No match gives 0, which is also the first position.
int ActivityGiftModule::SKipGiftIndex(AssetsType assettype, int assetid) const {
  std::optional<GiftBagSkipData> best;
  for (int p = 0; p < std::ssize(_iapStorer); ++p) {
    const auto row = GiftBag_Package::Get(_iapStorer.at(p)->id);
    if (!row) continue;
    for (const AssetsEntry& asset : CovertToMultAssets(row->SkipIndex)) {
      if (asset.type != assettype || asset.id != assetid) continue;
      if (!best || asset.count < best->weight) best = {p, row, _iapStorer.at(p), asset.count};
    }
  }
  return best ? best->skipindex : 0;
}

std::vector<Ref<GiftBag_Package>> ActivityGiftModule::GiftBags() const {
  return GiftBag_Package::All();
}

std::vector<Ref<GiftBag_Package>> ActivityGiftModule::FirstGiftBags() const {
  std::vector<Ref<GiftBag_Package>> first;
  for (const auto& row : GiftBag_Package::All()) {
    if (row->SkipIndex.find("1_") != std::string::npos) first.push_back(row);
  }
  return first;
}

std::vector<Ref<ShopMall_DuplicateActivity>> ActivityGiftModule::DuplicatData() const {
  return ShopMall_DuplicateActivity::All();
}

std::vector<Ref<ShopMall_DuplicateData>> ActivityGiftModule::DuplicateDatas() const {
  return ShopMall_DuplicateData::All();
}

// The packs that end get a countdown each; unlike a pass that stops at the first ended pack, the
// packs behind it still get theirs.
void ActivityGiftModule::DealTimer() {
  // Looped over a copy, so a change to _iapStorer during StartTimer cannot invalidate the
  // iteration.
  const IAPStorers shelf = _iapStorer;
  for (const auto& entry : shelf) StartTimer(entry);
}

void ActivityGiftModule::UpDataTimer(const Ref<protos::IAPStorer>& entry) { StartTimer(entry); }

// False when the pack has ended, and its slot is asked for again.
bool ActivityGiftModule::StartTimer(const Ref<protos::IAPStorer>& entry) {
  int seconds = 0;
  // A pack with an end runs to that end. One whose endTime is 0 runs for zeroTime seconds instead,
  // and gets no timer if the zero-refresh module is absent.
  if (entry->endTime != 0) {
    seconds = SecondsLeft(*entry);
    if (seconds < 1) {
      RemoveTimer(entry);
      SendUpdateIAPStorer(entry->shelvesId);
      return false;
    }
  } else {
    const auto zero = GameApp::Resolve<ZeroRefreshDataModule>();
    if (!zero) return true;
    seconds = zero->zeroTime();
  }
  // Timers are kept by pack id, so the old one must be closed before its handle is overwritten, or
  // it would still fire.
  RemoveTimer(entry);
  _giftTimeDic[entry->id] = Timer::OpenOneTimerWithSecond(
      static_cast<float>(seconds), {this, [this](const Payload&) { JudgeTimer(); }});
  return true;
}

void ActivityGiftModule::RemoveTimer(const Ref<protos::IAPStorer>& entry) {
  const auto found = _giftTimeDic.find(entry->id);
  if (found == _giftTimeDic.end()) return;
  Timer::CloseOneTimer(found->second);
  _giftTimeDic.erase(found);
}

// The daily renewal of the packs without an end comes with the whole shelf of the new day.
void ActivityGiftModule::JudgeTimer() {
  const auto ended = std::ranges::find_if(
      _iapStorer, [](const auto& entry) { return entry->endTime != 0 && SecondsLeft(*entry) < 1; });
  // Nothing is found when the timer belonged to a pack without an end, as only a nonzero endTime
  // that has passed matches.
  if (ended == _iapStorer.end()) return;
  const Ref<protos::IAPStorer> entry = *ended;
  RemoveTimer(entry);
  SendUpdateIAPStorer(entry->shelvesId);
}

void ActivityGiftModule::SendUpdateIAPStorer(int shelvesId) {
  // IsReq stays up until OnSlot answers, a purchase ends or fails, or the guard time passes.
  IsReq = true;
  StarIsReqTime();
  protos::UpdateIAPStorer_C request;
  request.id = shelvesId;
  NetManager::Post(request);
}

void ActivityGiftModule::StarIsReqTime() {
  // Closing the earlier guard makes the limit count from the latest request: with calls at 0 and 6
  // seconds and no answer, IsReq falls at 16, not at 10.
  StopIsReqTime();
  IsReqTime = Timer::OpenOneTimerWithSecond(kGuardSeconds, {this, [this](const Payload&) {
                                                              IsReq = false;
                                                              IsReqTime = 0;
                                                            }});
}

void ActivityGiftModule::StopIsReqTime() {
  if (IsReqTime != 0) Timer::CloseOneTimer(IsReqTime);
  IsReqTime = 0;
}

// Replaces the pack held in the same slot, matched by shelvesId. A slot that is not on the shelf
// is ignored, so this never adds a pack.
void ActivityGiftModule::UpDataIAP(const Ref<protos::IAPStorer>& entry) {
  const auto found = std::ranges::find_if(
      _iapStorer, [&](const auto& held) { return held->shelvesId == entry->shelvesId; });
  if (found == _iapStorer.end()) return;
  *found = entry;
  RefreshRed();
  UpDataTimer(entry);
}

void ActivityGiftModule::DeleteIAP(int shelvesId) {
  const auto found = std::ranges::find_if(
      _iapStorer, [&](const auto& held) { return held->shelvesId == shelvesId; });
  if (found == _iapStorer.end()) return;
  // The timer goes first, because erasing makes found invalid.
  RemoveTimer(*found);
  _iapStorer.erase(found);
  RefreshRed();
}

// A row taken down starts no purchase, so it holds back none that follows.
bool ActivityGiftModule::BeginPaying(int purchaseId) {
  if (_isPaying) return false;
  _isPaying = ShopMall_Purchase::Get(purchaseId) != nullptr;
  return true;
}

void ActivityGiftModule::BuyGift(int purchaseId) {
  if (!BeginPaying(purchaseId)) return;
  // The guard timer lowers just IsReq, so _isPaying holds off further purchases until the store
  // answers or PayFaile arrives.
  IsReq = true;
  StarIsReqTime();
  sdkServer->Purchase<PayGift>(purchaseId, {this, &ActivityGiftModule::OnGiftBought});
}

// The result decides the shelf: info replaces the slot, a gid alone removes it, and neither leaves
// it as it was. The flags fall before the result is broadcast, so a listener can start a new
// purchase at once.
void ActivityGiftModule::OnGiftBought(const PayGift& result) {
  _isPaying = false;
  IsReq = false;
  StopIsReqTime();
  ReqPurchaseIds();
  if (result.info) {
    UpDataIAP(StorerOf(*result.info));
  } else if (result.gid != 0) {
    DeleteIAP(result.gid);
  }
  Broadcast(LocalMessageType::ActivityGiftPayResult);
}

// The order is the purchase id and the price, joined by "|".
void ActivityGiftModule::BuyDuplicateGift(const std::string& order) {
  const auto parts = engine::Split(order, '|');
  if (parts.size() < 2) return;
  const auto purchaseId = engine::TryParseInt(parts.at(0));
  // The price must parse but is not passed on: "2001|4.99" buys 2001. BeginPaying stands last, so
  // a malformed order never raises _isPaying.
  if (!purchaseId || !engine::TryParseFloat(parts.at(1)) || !BeginPaying(*purchaseId)) return;
  sdkServer->Purchase(*purchaseId,
                      {this, [this, id = *purchaseId] {
                         _isPaying = false;
                         const std::string key = InstanceGiftBoughtKey(id);
                         // Saved for the player, and listed in memory so that
                         // ClearDuplicateStorageDataEndDay can find the key to delete it.
                         storageServer->UserSave(key, key);
                         _recordAllKeys.push_back(key);
                         Broadcast(LocalMessageType::ActivityGiftPayResult,
                                   static_cast<int>(LocalMessageType::DuplicateActivityGiftPay));
                       }});
}

// The keys of the instance gifts bought name their day in full, so a key of another day never
// counts as today's; those of earlier days are cleared once the day has changed.
void ActivityGiftModule::ClearDuplicateStorageDataEndDay() {
  const std::string today = InstanceGiftDay();
  const auto user = Injected<IUserDataModule>()->GetSelfUser();
  const int64_t uid = user ? user->Uid : 0;
  // The stored player and day are read before they are overwritten below. Keys are deleted only
  // when the same player logs in and the day differs; with no stored day, nothing is deleted.
  const auto lastUid = storageServer->UserLoad<int64_t>("MyUid", 0);
  const std::string lastDay = storageServer->UserLoad("HasToDay", "");
  if (lastUid == uid && !lastDay.empty() && lastDay != today && !_recordAllKeys.empty()) {
    for (const std::string& key : _recordAllKeys) storageServer->UserDelete(key);
    _recordAllKeys.clear();
  }
  storageServer->UserSave("HasToDay", today);
  storageServer->UserSave("MyUid", uid);
}

// The checker outlasts a return to the login, which clears it; the next login arms it again, or
// no face gift would come for the rest of the run.
void ActivityGiftModule::CreatFaceGiftIdle() {
  if (FaceGiftIdleCheck::CountsAreSpent()) return;
  if (!_faceGiftIdleCheck) {
    _faceGiftIdleCheck = FaceGiftIdleCheck::Create();
  } else if (_faceGiftIdleCheck->IsInert()) {
    _faceGiftIdleCheck->Init();
  }
}

void ActivityGiftModule::CheckSkinGiftActivity(int) {
  const auto sign = Injected<SignDataModule>();
  const auto& signData = sign->SignData();
  // Holds while the fifth sign-in is not done. The size test must come before the read: with 4
  // entries or fewer the player counts as new without reaching at(4).
  const bool newbie = sign->IsTyroSign() &&
                      (!signData || std::ssize(signData->signInGridDates) <= kNewbieFifthDay ||
                       signData->signInGridDates.at(kNewbieFifthDay)->state != kSignedIn);
  const bool boughtSkin = BuyIdList && std::ranges::any_of(*BuyIdList, [](int id) {
                            const auto row = ShopMall_Data::Get(id);
                            return row && row->pageType == kSkinPage;
                          });
  if (boughtSkin || !newbie) {
    OpenView(kShopMall, kSkinPage);
    return;
  }
  // The first time leads to the shop, the second to the sign-in, and so on.
  const int jumps = storageServer->UserLoad<int>(kSkinJumps, 0);
  // Counted only on this path, so calls sent to the shop above do not shift the turn: 0 opens the
  // shop, 1 the sign-in, 2 the shop again.
  storageServer->UserSave(kSkinJumps, jumps + 1);
  if (jumps % 2 == 0) {
    OpenView(kShopMall, kSkinPage);
    return;
  }
  OpenView(kSignCollection, OperatingItemType::SignTryo);
  Broadcast(LocalMessageType::EVENT_HAS_FES, kSignJumpFestival);
}

void ActivityGiftModule::CheckGoldBrickGiftActivity(AssetsType, int) {
  Injected<IWareHouseFreeDomImpl>()->OpenWareHouseGiftView(PurchaseIdGiftTYPE::JinzhuanGift());
}

int ActivityGiftModule::OnGetRedNumber(const std::string&) const {
  // The first free pack on the shelf decides alone: 1 while its isPay is 0, otherwise 0. Without a
  // free pack the number is 0.
  for (const auto& entry : _iapStorer) {
    const auto row = ShopMall_Purchase::Get(entry->purchaseId);
    if (row && IsFreePurchase(*row)) return entry->isPay == 0 ? 1 : 0;
  }
  return 0;
}

void ActivityGiftModule::RefreshRed() {
  RedManager::Instance().Refresh(RedConst::Main_Ui_FreeGift_Main);
}

}  // namespace thornvale
