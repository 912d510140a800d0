/*
 * Keeps the shelf of blind boxes that the server sends, with countdowns for its boxes, and carries
 * a purchase from the tap to the shown rewards. Events enter through the bindings of
 * subscribeEvents: a shelf reply replaces _iapStorer and sets the countdowns, which can ask for
 * the shelf again when they end. BuyBox starts a payment, OnBoxBought updates the shelf, and the
 * assets arrive in separate events that share datas, _surprises and _fixedPartShown until they
 * have been shown. The hero offer goes its own way, from BlindBoxActivityImp through OnHeroData to
 * a separate timer.
 */
#include "activities/blind_box/blind_box_activity_module.h"

#include <algorithm>
#include <utility>

#include "activities/gifts/json_info_bean.h"
#include "activities/gifts/shelf_entries.h"
#include "activities/limit_time_activity.h"
#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/log.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "core/zero_refresh_data_module.h"
#include "heroes/character_data_module.h"
#include "heroes/player_data.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/assets_extension.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/gift.h"
#include "protos/offer_records.h"
#include "protos/shop.h"
#include "sdk/store/purchase_records.h"
#include "sdk/store/purchase_response.h"
#include "services/platform/sdk_service.h"
#include "tables/CharacterStatic.h"
#include "tables/EnterGame.h"
#include "tables/GiftBag.h"
#include "tables/OperatingCenter.h"
#include "tables/ShopMall.h"
#include "ui/base_ui_view.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/drop_setting.h"
#include "ui/ui_service.h"
#include "util/json.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
// The shelf is asked for again this many seconds before an offer ends.
constexpr int kRefreshAhead = 15;
// The gap between refreshTime and GetServerSeconds is taken as milliseconds, so 90,500 becomes a
// timer of 90 seconds.
constexpr int64_t kMillisecondsPerSecond = 1000;

// A buySum of 0 means no limit. With a limit of 3, a box bought twice passes and one bought three
// times does not.
bool HasPurchasesLeft(const protos::IAPStorer& entry) {
  return entry.buySum == 0 || entry.curBuyNum < entry.buySum;
}

int SecondsUntil(int64_t endTime) { return static_cast<int>(TimeUtil::SecondsLeft(endTime)); }

}  // namespace

void BlindBoxActivityImp::UpdateData(const HeroShopBeans& list, bool) {
  Log::Debug("收到服务器数据 {0}", list.size());
  _ShopBeanData = list;
  // The list reaches BlindBoxActivityModule as this event's payload. The binding there tests for
  // exactly HeroShopBeans, so a payload of another type would be dropped without a word.
  Broadcast(LocalMessageType::UpdateHeroBoxDate, list);
}

void BlindBoxActivityModule::OnLoginCallBack() {
  SystemDataModule::OnLoginCallBack();
  _AllgiftBagPackage = GiftBag_Package::All();
  _AllshopmallPurchases = ShopMall_Purchase::All();
  // A surprise held back for a reward view that a return to the login closed is not the next
  // player's.
  _surprises.clear();
  _fixedPartShown = false;
  RedManager::Instance().RegisterRedType(
      RedConst::Main_ui_BlindBox_rednum,
      {this, [this](const std::string& sid) { return GetRedNum(sid); }});
}

// Payloads of the local box events are tested with Is before they are read, so an event that
// carries another type is ignored. The server replies are tested for null instead.
void BlindBoxActivityModule::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  BindEvent(protos::GetIAPStorer_C::kId,
            {this, [this](const EventObject& event) {
               const auto reply =
                   event.Data<NetResponsePackage>().GetData<protos::GetIAPStorer_S>();
               // The request names a gift type and the reply repeats it; shelves of other types
               // must not replace the one kept here.
               if (reply && reply->giftType == kGiftType) OnShelf(*reply);
             }});
  BindEvent(protos::GetPayGift_C::kId, {this, &BlindBoxActivityModule::OnPayGift});
  BindEvent(EVENT_ACCOUNT_LEVEL_UP, {this, &BlindBoxActivityModule::CheckBlindBoxIsOpen});
  BindEvent(ActivityGiftBox, {this, [this](const EventObject& event) {
                                if (event.m_eventData.Is<int>()) BuyBox(event.Data<int>());
                              }});
  BindEvent(ActivityGiftBoxResult, {this, [this](const EventObject& event) {
                                      if (event.m_eventData.Is<std::vector<AssetsEntry>>())
                                        OnBoxResult(event.Data<std::vector<AssetsEntry>>());
                                    }});
  BindEvent(ActivityGiftBoxRandomResult,
            {this, [this](const EventObject& event) {
               if (event.m_eventData.Is<std::vector<BoxRandom>>())
                 OnBoxRandomResult(event.Data<std::vector<BoxRandom>>());
             }});
  BindEvent(ZeroRefreshData, {this, &BlindBoxActivityModule::SendUpdateIAPStorer});
  // OnBoxBought frees the flag after a purchase, and this does so after a failed one. Without it
  // BuyBox would ignore every later tap.
  BindEvent(PayFaile, {this, [this] { _isPaying = false; }});
  BindEvent(UpdateHeroBoxDate, {this, [this](const EventObject& event) {
                                  if (event.m_eventData.Is<HeroShopBeans>())
                                    OnHeroData(event.Data<HeroShopBeans>());
                                }});
  BindEvent(BlindBoxActivityBuyType, {this, [this](const EventObject& event) {
                                        if (event.m_eventData.Is<int>())
                                          buyBlindBoxSubType = event.Data<int>();
                                      }});
}

std::optional<BlindBoxSubType> BlindBoxActivityModule::KindOf(int giftId) const {
  const auto row = GiftBag_IAPstorer::Get(giftId);
  // An id without a storer row has no kind, so comparing the result with a kind is false and needs
  // no check of its own.
  if (!row) return std::nullopt;
  return static_cast<BlindBoxSubType>(row->SubType);
}

// Shelf order decides between boxes of one kind, and sold out ones are passed over. The record
// made for a running hero offer has only default fields: it says that there is an offer, and the
// offer's data comes from GetHeroBoxData.
Ref<protos::IAPStorer> BlindBoxActivityModule::GetIAPStorer(int param) const {
  for (const auto& entry : _iapStorer) {
    const auto kind = KindOf(entry->id);
    if (kind && static_cast<int>(*kind) == param && HasPurchasesLeft(*entry)) return entry;
  }
  if (param == static_cast<int>(BlindBoxSubType::Hero) && QueryElves_new())
    return MakeRef<protos::IAPStorer>();
  return nullptr;
}

// A box without a purchase limit never counts as open, though it is on the shelf.
bool BlindBoxActivityModule::IsOpen(int param) const {
  if (param == static_cast<int>(BlindBoxSubType::Hero)) return QueryElves_new();
  const auto entry = GetIAPStorer(param);
  if (!entry) return false;
  if (param == static_cast<int>(BlindBoxSubType::Juhui) ||
      param == static_cast<int>(BlindBoxSubType::Normal))
    return entry->curBuyNum < entry->buySum;
  return false;
}

int BlindBoxActivityModule::GetRedNum(const std::string&) const {
  // The mark hangs on whether the Juhui box has a countdown entry, so adding or removing that
  // entry changes the count.
  return _giftTimeDic.contains(JuhuiId) ? 1 : 0;
}

// Gives the id of the box's timer, the same value that CloseOneTimer takes, and not the seconds
// left; 0 stands for no timer.
int BlindBoxActivityModule::GetCoolDown(int gid) const {
  const auto found = _giftTimeDic.find(gid);
  return found == _giftTimeDic.end() ? 0 : found->second;
}

// The row found is also kept in _giftBagPackage, from which OnBoxResult and BoughtKindIs later
// learn the box's contents and kind. The lookup therefore has an effect on how the next result is
// shown.
Ref<GiftBag_Package> BlindBoxActivityModule::GetBlindBoxActivity(const protos::IAPStorer& entry) {
  for (const auto& row : _AllgiftBagPackage) {
    if (row->ID == entry.id) _giftBagPackage = row;
  }
  return _giftBagPackage;
}

Ref<ShopMall_Purchase> BlindBoxActivityModule::GetShopMall(int id) {
  for (const auto& row : _AllshopmallPurchases) {
    if (row->ID == id) _shopMallPurchase = row;
  }
  return _shopMallPurchase;
}

Ref<OperatingCenter_Data> BlindBoxActivityModule::GetOperatingCenterData() const {
  return OperatingCenter_Data::Get(HeroID);
}

Ref<protos::TriggerCycleShopBean> BlindBoxActivityModule::GetHeroBoxData() const {
  // A first record with shopId -1 counts as no offer, just like an empty list. OnHeroData relies
  // on the null to leave the timer unset.
  if (_herodata.empty() || _herodata.front()->shopId == -1) return nullptr;
  return _herodata.front();
}

bool BlindBoxActivityModule::QueryElves_new() const {
  return !_herodata.empty() && !_herodata.front()->isPay;
}

// The row's data_params must be the id of a box now on the shelf; text that is no number gives no
// popup.
bool BlindBoxActivityModule::IsPopup(const Ref<EnterGame_Popup>& row) {
  if (!_IsShow || row->data_params.empty()) return false;
  const auto id = TryParseInt(row->data_params);
  return id && std::ranges::any_of(_iapStorer, [&](const auto& entry) { return entry->id == *id; });
}

Payload BlindBoxActivityModule::GetPopupParam(const Ref<EnterGame_Popup>& row) {
  return static_cast<OperatingItemType>(row->data_param);
}

// InstanceSales is text, so blank rows are skipped and the others are compared as numbers. An
// instance that no character is sold with gives -1.
int BlindBoxActivityModule::getElves(int instanceid) const {
  for (const auto& row : CharacterStatic_Data::All()) {
    if (row->InstanceSales.find_first_not_of(' ') == std::string::npos) continue;
    if (TryParseInt(row->InstanceSales) == instanceid) return row->ID;
  }
  return -1;
}

// A hero sold with an island is offered while its island runs, and while an owned one lasts.
bool BlindBoxActivityModule::QueryElves(int instanceid) const {
  const auto owned =
      Injected<ICharacterDataModule>()->GetPlayerDataByCidNotLevel(getElves(instanceid));
  if (!owned)
    return Injected<ILimitTimeActivityImp>()->ActivityTimeID(ActivityType::Duplicate, instanceid) >=
           0;
  return TimeUtil::GetServerSeconds() < owned->EndTime();
}

// Runs on each account level up and asks for the shelf only when the new level is one at which
// some storer row opens. With a row at level 12, reaching 12 sends the request and reaching 13
// does not.
void BlindBoxActivityModule::CheckBlindBoxIsOpen() {
  if (!Injected<IUserDataModule>()->GetSelfUser()) return;
  if (!checkBlindBoxByLevel(kGiftType, SelfLevel())) return;
  protos::GetIAPStorer_C request;
  request.giftType = kGiftType;
  NetManager::Post(request);
}

bool BlindBoxActivityModule::checkBlindBoxByLevel(int, int level) const {
  return std::ranges::any_of(GiftBag_IAPstorer::All(), [level](const auto& row) {
    // Equality is enough because the caller checks at the moment of the level up. Rows with a
    // level below 1 belong to no level up.
    return row->level >= 1 && row->level == level;
  });
}

void BlindBoxActivityModule::OnShelf(const protos::GetIAPStorer_S& reply) {
  for (const auto& entry : reply.storer) {
    // GetRedNum looks for this id among the countdowns. Should the shelf hold several boxes of the
    // kind, the last one is kept.
    if (KindOf(entry->id) == BlindBoxSubType::Juhui) JuhuiId = entry->id;
  }
  _iapStorer = reply.storer;
  if (!_iapStorer.empty()) {
    _IsShow = true;
    Broadcast(LocalMessageType::RefreshIcon);
    RedManager::Instance().Refresh(RedConst::Main_Ui_OperatingCenter_Main);
    RedManager::Instance().Refresh(RedConst::Main_Ui_OperatingGift_Center);
    DealTimer();
  }
  Broadcast(LocalMessageType::RefreshBindBoxIcon);
}

// A reply with a record replaces that box and restarts its countdown; one without a record means
// that the box goes, with its gid matched against shelvesId.
void BlindBoxActivityModule::OnPayGift(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetPayGift_S>();
  if (!reply) return;
  if (reply->storer) {
    UpDataIAP(StorerOf(*reply->storer));
  } else {
    DeleteIAP(reply->gid);
  }
}

// Every box with an end gets its countdown, and one already over asks for the shelf again; the
// boxes behind it get theirs all the same.
void BlindBoxActivityModule::DealTimer() {
  // The loop runs over a copy, so it stays valid even if a request or a closing view leads to a
  // change of _iapStorer.
  const IAPStorerList shelf = _iapStorer;
  for (const auto& entry : shelf) UpDataTimer(*entry);
}

void BlindBoxActivityModule::UpDataTimer(const protos::IAPStorer& entry) {
  // The old timer goes first, so a box never has two running and the map never holds the id of a
  // closed one.
  RemoveTimer(entry.id);
  const Timer::Handler judge = {this, [this](const Payload&) { JudgeTimer(); }};
  if (entry.endTime != 0) {
    const int seconds = SecondsUntil(entry.endTime);
    // With less than a second left no timer is set: the box has no entry in _giftTimeDic and the
    // new shelf is requested at once.
    if (seconds < 1) return SendUpdateIAPStorer();
    _giftTimeDic[entry.id] = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds), judge);
    return;
  }
  // A box without an end of its own counts down to the daily refresh instead.
  if (const auto zero = GameApp::Resolve<ZeroRefreshDataModule>()) {
    _giftTimeDic[entry.id] =
        Timer::OpenOneTimerWithSecond(static_cast<float>(zero->zeroTime()), judge);
  }
}

void BlindBoxActivityModule::RemoveTimer(int gid) {
  const auto found = _giftTimeDic.find(gid);
  if (found == _giftTimeDic.end()) return;
  Timer::CloseOneTimer(found->second);
  _giftTimeDic.erase(found);
}

// The timers share this handler and do not say which box ended, so the shelf is searched for one.
// A box with 15 seconds left is taken and one with 16 is passed over; a single request renews the
// whole shelf, hence the return after the first.
void BlindBoxActivityModule::JudgeTimer() {
  for (const auto& entry : _iapStorer) {
    if (entry->endTime == 0) continue;
    const int left = SecondsUntil(entry->endTime);
    Log::Debug("相册盲盒倒计时结束刷新   {0}  countTime   {1}", entry->id, left);
    if (left > kRefreshAhead) continue;
    RemoveTimer(entry->id);
    SendUpdateIAPStorer();
    return;
  }
}

void BlindBoxActivityModule::SendUpdateIAPStorer() {
  // The hub is closed before the request goes out. The reply comes back through OnShelf, which
  // sets the countdowns anew.
  if (Game::UI()->IsOpened(kHub)) BaseUIView::CloseView(kHub);
  protos::GetIAPStorer_C request;
  request.giftType = kGiftType;
  NetManager::Post(request);
}

void BlindBoxActivityModule::UpDataIAP(const Ref<protos::IAPStorer>& entry) {
  // Shelf entries are matched by shelvesId, while countdowns are keyed by id; the two must not be
  // mixed up. An entry that is not on the shelf is ignored, not added.
  const auto slot = std::ranges::find(_iapStorer, entry->shelvesId, &protos::IAPStorer::shelvesId);
  if (slot == _iapStorer.end()) return;
  *slot = entry;
  UpDataTimer(*entry);
}

void BlindBoxActivityModule::DeleteIAP(int shelvesId) {
  const auto slot = std::ranges::find(_iapStorer, shelvesId, &protos::IAPStorer::shelvesId);
  if (slot == _iapStorer.end()) return;
  // The timer must go before the entry, since its id is read through the slot, which the erase
  // makes invalid.
  RemoveTimer((*slot)->id);
  _iapStorer.erase(slot);
}

// A second tap while the store is open would fail and drop the first purchase's result.
void BlindBoxActivityModule::BuyBox(int purchaseId) {
  Log::Debug("收到支付消息 ActivityGiftBox");
  if (_isPaying) return;
  // Set before the store is called, so that the flag is already up if the result comes back at
  // once.
  _isPaying = true;
  sdkServer->Purchase<BoxGift>(purchaseId, {this, &BlindBoxActivityModule::OnBoxBought});
}

// A box that has left the shelf keeps its countdown, which asks for the shelf again in the end.
void BlindBoxActivityModule::OnBoxBought(const BoxGift& result) {
  _isPaying = false;
  if (result.info) {
    UpDataIAP(StorerOf(*result.info));
  } else {
    const auto slot = std::ranges::find(_iapStorer, result.gid, &protos::IAPStorer::shelvesId);
    if (slot != _iapStorer.end()) _iapStorer.erase(slot);
  }
  // _IsShow must be settled before the broadcasts, so that listeners who ask IsShow get the new
  // state.
  if (_iapStorer.empty()) _IsShow = false;
  Broadcast(LocalMessageType::RefreshBindBoxIcon);
  Broadcast(LocalMessageType::UpdateBindBoxActityView);
}

bool BlindBoxActivityModule::BoughtKindIs(BlindBoxSubType kind) const {
  return _giftBagPackage && KindOf(_giftBagPackage->ID) == kind;
}

// The first assets are the box's fixed part, as many as its contents list; the rest are extras.
void BlindBoxActivityModule::OnBoxResult(const std::vector<AssetsEntry>& assets) {
  const size_t fixed =
      _giftBagPackage ? CovertToMultAssets(_giftBagPackage->itemContent).size() : 0;
  data = assets;
  std::vector<RewardTemplate> rewards;
  for (size_t index = 0; index < assets.size(); ++index) {
    if (index < fixed) {
      rewards.emplace_back(assets[index]);
    } else {
      datas.push_back(assets[index]);
    }
  }
  if (BoughtKindIs(BlindBoxSubType::Normal)) {
    // From here until the view's callback runs DoRewardFlyAnim, drawn extras that arrive are held
    // back, so the flag has to be up before the view opens.
    _fixedPartShown = true;
    OpenView("RewardView", RewardModule(std::move(rewards),
                                        {this, &BlindBoxActivityModule::DoRewardFlyAnim}, true));
    return;
  }
  DoRewardFlyAnim();
}

// Flown while the reward view of the fixed part came up, the surprise went under its shade and the
// player never learnt what it was; so it waits for that view and is shown in one of its own.
void BlindBoxActivityModule::OnBoxRandomResult(const std::vector<BoxRandom>& boxes) {
  for (const BoxRandom& box : boxes) {
    for (const AssetsEntry& asset : box.assets) {
      datas.push_back(asset);
      // Every drawn asset joins the list for TipsBox, but only currencies and items are also flown
      // or shown in a view.
      if (asset.type == AssetsType::Currency || asset.type == AssetsType::Item)
        _surprises.push_back(asset);
    }
  }
  if (!_fixedPartShown) FlySurprises();
}

void BlindBoxActivityModule::FlySurprises() {
  // The exchange empties the member before the first drop, so each surprise is flown once.
  for (const AssetsEntry& asset : std::exchange(_surprises, {}))
    DropHelper::Drop(DropSetting(asset.type, asset.id, asset.count), {});
}

void BlindBoxActivityModule::DoRewardFlyAnim() {
  // Flag and list are both emptied as they are read, so a repeated call opens no second view. This
  // view gets no callback and does not lead back here.
  if (std::exchange(_fixedPartShown, false) && !_surprises.empty())
    OpenView("RewardView", RewardModule(std::exchange(_surprises, {})));
  if (BoughtKindIs(BlindBoxSubType::Normal)) Broadcast(LocalMessageType::PlayNextCardPack);
  data.clear();
  // The extras are announced before the list is emptied; the other way round the tip would receive
  // none.
  Broadcast(LocalMessageType::TipsBox, datas);
  datas.clear();
}

void BlindBoxActivityModule::OnHeroData(const HeroShopBeans& list) {
  Log::Debug("收到更新数据的消息 UpdateHeroBoxDate ");
  // Stored before the broadcast, because GetHeroBoxData reads its record from here. The views are
  // sent null when there is no offer.
  _herodata = list;
  std::string records;
  for (const auto& bean : list) records += protos::ToJson(*bean);
  Log::Debug("收到更新数据的消息 UpdateHeroBoxDate {0}", records);
  Broadcast(LocalMessageType::UpdateBindBoxActityView, GetHeroBoxData());
  if (GetHeroBoxData()) StartHeroTimer();
}

// A refresh time already reached, or less than a second ahead, asks for the next offer at once,
// as no update of the server would otherwise replace the stale one.
void BlindBoxActivityModule::StartHeroTimer() {
  Timer::CloseOneTimer(timeID);
  // Zeroed at once because the early return below sets no new timer, and the id of a closed one
  // must not stay behind.
  timeID = 0;
  // Copied for the callback, which then asks for this group even if _herodata has been replaced by
  // the time it runs.
  const int groupId = _herodata.front()->groupId;
  const int64_t seconds =
      (_herodata.front()->refreshTime - TimeUtil::GetServerSeconds()) / kMillisecondsPerSecond;
  Log::Debug("--------------------  倒计时  {0}", seconds);
  const auto refresh = [groupId] {
    Log::Debug("--------------------  倒计时结束");
    Log::Debug("--------------------  请求更新");
    protos::TriggerCycleShop_C request;
    request.groupId = groupId;
    NetManager::Post(request);
  };
  if (seconds <= 0) return refresh();
  timeID = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds),
                                         {this, [refresh](const Payload&) { refresh(); }});
}

}  // namespace thornvale
