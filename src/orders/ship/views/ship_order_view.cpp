/*
 * Runs the ship order window: it builds the track of cells and the slots from the data module,
 * keeps them in step with events and decides how a slot's request is paid. onOpen binds the events
 * and then fills gridScriptList, _allBox and itemScriptDict; the last maps a good's id to the slot
 * that shows it. A slot's ShipOrderView_ItemHandler event reaches refreshHandlerTipUI, which leads
 * back to that slot to load, buy or use a ticket. The reply arrives as a finish or remove event,
 * and RefreshData then hands the slot its next good. onClose releases the slots before it empties
 * the lists.
 */
#include "orders/ship/views/ship_order_view.h"

#include <limits>

#include "activities/limit_time_activity.h"
#include "buildings/skins/skin_list_view_call_btn.h"
#include "config/common_cfg.h"
#include "core/game.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "guide/arrow_helper.h"
#include "orders/ranking/ship_rank_imp.h"
#include "orders/ship/ship_order_building_view.h"
#include "orders/ship/ship_order_data_module.h"
#include "orders/ship/views/ship_order_grid_item.h"
#include "orders/ship/views/ship_order_item.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "player/user_data_module.h"
#include "protos/ranking.h"
#include "protos/ship_order.h"
#include "services/sound/sound_service_extension.h"
#include "social/npc_names.h"
#include "tables/Item.h"
#include "tables/Unlock.h"
#include "ui/common/tips/toast_tip.h"
#include "ui/view_kit.h"
#include "world/regions/unlock_manager.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

constexpr const char* kView = "ShipOrderView";
constexpr const char* kDeliverySound = "1155";
constexpr const char* kFirstArrowKey = "first_ship_order_send_arrow_prompt";
constexpr float kPointerTurnSeconds = 1.5f;
// A quarter turn for each step, so a full turn takes four steps of at least 1.5 seconds, about 6
// seconds.
constexpr float kPointerStep = -90;
constexpr float kArrowDelaySeconds = 0.2f;
constexpr float kArrowSeconds = 3;
constexpr float kTicketArrowSeconds = 2;
constexpr int kTicketArrowTarget = 1;
// handleEvent shows the champions only for a GetChampion_C event that carries this number.
constexpr int kShipRanking = 3;

int Owned(int itemId) { return Game::DataItem()->getItemNumById(itemId); }

bool Loadable(const BigOrder_ConsumableData& consumable) {
  return Owned(consumable.itemdata->id) >= consumable.itemdata->itemNum;
}

}  // namespace

void ShipOrderView::InitUI() {
  datamodule = Injected<ShipOrderDataModule>();
  _championRank = Find("ChampionRank");
  _championNames = {Find<Text>("UserNameOne"), Find<Text>("UserNameTwo"),
                    Find<Text>("UserNameThree")};
  SetOnClick(Find<Button>("ChampionRank"), {this, &ShipOrderView::OnChampionBtnClick});
  _timeText = Find<Text>("TimeText");
  _timeRoot = Find("TimeRoot");
  _noTimeRoot = Find("NoTimeRoot");
  _pointerImage = Find("pointerImage");
  _content = Find("Content");
  _gridContent = Find("GridContent");
  _flyStartRoot = Find("FlyStartRoot");
  _surplusCount = Find<Text>("SurplusCount");
  _handlerTipUI = Find("HandlerTipUI");
  _parrot = Find<Skeleton>("Parrot");
  _closeBtn = Find<Button>("CloseBtn");
  if (_handlerTipUI) _handlerTipUI->SetActive(false);
}

void ShipOrderView::onOpen(const Payload& arg) {
  _needPresent = PresentNeedItems{.type = NewPresentType::BigShipOrder};
  SetOnClick(_closeBtn, {this, &ShipOrderView::onCloseHandle});
  UnlockManager::Instance().RefreshNewFlag(static_cast<int>(UnlockConst::UnlockID::ShipOrder));
  ClearNewShipFlag();
  const auto rankUnlock = UnlockUtil::getUnlockDataByID(UnlockConst::UnlockID::ShipOrderRank);
  _limitLevel = rankUnlock ? rankUnlock->Level : 0;
  // Without an unlock row the limit is 0, so the leaderboard counts as open from level 0 up.
  isShipOrderRankUnlock = Injected<IUserDataModule>()->GetSelfUser()->Level >= _limitLevel;
  closeHandlerTipUI();
  ticketId = CommonCfg::Instance().GetInt("ShipOrderView_TicketID");
  Injected<ILimitTimeActivityImp>()->RefreshScoreCdTime(ActivityType::ShipChampion, 0);
  // Stays hidden until handleEvent gets GetChampion_C for the ship ranking and has filled in the
  // names.
  _championRank->SetActive(false);
  // Bound before the champion request and before the slots are filled, so that an early answer
  // already finds its handler.
  for (const LocalMessageType event :
       {LocalMessageType::CC_TryFinishConsumableRefresh,
        LocalMessageType::CC_TryRemoveConsumableRefresh,
        LocalMessageType::CC_ShipOrderStatusChanged, LocalMessageType::GetChampion_C,
        LocalMessageType::ShipOrderView_ItemHandler, LocalMessageType::ITEM_CHANGED})
    BindEvent(event);
  // The champions show from the start; below the leaderboard's level they say when it opens.
  Injected<IShipRankImp>()->ReqChamPionInfo();
  InitGrid();
  InitConsumables();
  UpdateSurplus();
  // Settled once for each opening; OnUpdate redraws the time only if some was left at this moment.
  _isShowTime = datamodule->GetRemainSecond() > 0;
  _timeRoot->SetActive(_isShowTime);
  _noTimeRoot->SetActive(!_isShowTime);
  // While time is left the seconds are 0 or more, so -1 lets the first TimeShow get past its
  // equality test and write the text.
  _timeShow = -1;
  time = 0;
  _skinUserType = arg.HasValue() ? SkinUseType::BigShip : SkinUseType::Building;
  if (const auto skins = Find<SkinListViewCallBtn>("SkinListViewCallBtn"))
    skins->InitCallBtn(_skinUserType, transform, ShipOrderBuildingView::ShipBuildId, "");
  datamodule->RefreshZeroRed(false);
  datamodule->RefreshArrivedRed(false);
  ShowFirstSendArrow();
}

void ShipOrderView::ClearNewShipFlag() {
  // Loaded first and saved back as a whole, so that whatever else the record holds survives. The
  // save precedes the event, so a listener that reads the storage finds the new value.
  auto seen = Game::Storage()->UserLoad<LocalShipData>(StorageTag::IsShowShipUIFlag);
  seen.IsShowFlag = false;
  Game::Storage()->UserSave(StorageTag::IsShowShipUIFlag, seen);
  Game::Event().Dispatch(LocalMessageType::RefreshShipUIFlag);
}

void ShipOrderView::ShowFirstSendArrow() {
  if (!Game::Storage()->UserLoad<bool>(kFirstArrowKey, true)) return;
  Game::Storage()->UserSave(kFirstArrowKey, false);
  Handle<Node> target;
  // Needs itemScriptDict, so InitConsumables must have run. The first slot in the map whose good
  // is covered by the stock gets the arrow.
  for (const auto& [id, slot] : itemScriptDict) {
    if (slot && slot->ConsumableData() && Loadable(*slot->ConsumableData())) {
      target = slot->Find("Item_info/shipmentButton");
      break;
    }
  }
  if (!target) return;
  DelayedCall(kArrowDelaySeconds, {this, [target] {
                                     // The button may be gone by the time the delay ends.
                                     if (!target) return;
                                     ArrowSetting setting =
                                         ArrowSetting::DelayedTimeSetting(kArrowSeconds);
                                     setting.ArrowAnchor = static_cast<int>(ArrowDir::DirLeft);
                                     setting.Offset_x = -40;
                                     setting.Offset_y = 20;
                                     ArrowHelper::Handle_To_UI_Only(target, setting, "OrderView");
                                   }});
}

int ShipOrderView::BoxNumber(int& nextBox, const BigOrder_GridData& cell) const {
  // Only cells with a box use up a number: box, none, box gives 1, 0, 2. InitGrid and
  // RefreshGridState both count from 1 at the front, so a box keeps its number and its icon.
  return cell.HasBoxGift() ? nextBox++ : 0;
}

void ShipOrderView::InitGrid() {
  gridScriptList.clear();
  // -1 matches no cell, so a track without rewards opens no tip by itself. With rewards on cells 2
  // and 5, cell 5 opens its tip.
  int lastWithRewards = -1;
  for (size_t index = 0; index < datamodule->gridList.size(); ++index) {
    if (!datamodule->gridList.at(index)->rewardList.empty())
      lastWithRewards = static_cast<int>(index);
  }
  int nextBox = 1;
  for (size_t index = 0; index < datamodule->gridList.size(); ++index) {
    const Ref<BigOrder_GridData> cell = datamodule->gridList.at(index);
    const auto script = AddItem<ShipOrderView_GridItemScript>(GridItemPath, _gridContent);
    script->Refresh(BoxNumber(nextBox, *cell), static_cast<int>(index) == lastWithRewards, cell,
                    {kNoOwner, [] {}});
    gridScriptList.push_back(script);
  }
}

void ShipOrderView::RefreshGridState() {
  int nextBox = 1;
  // The cells are not rebuilt while the window is open; the smaller count keeps both at() calls in
  // range should the lists differ in length.
  const size_t shown = std::min(gridScriptList.size(), datamodule->gridList.size());
  for (size_t index = 0; index < shown; ++index) {
    const Ref<BigOrder_GridData> cell = datamodule->gridList.at(index);
    if (gridScriptList.at(index))
      gridScriptList.at(index)->Refresh(BoxNumber(nextBox, *cell), cell, false);
  }
}

void ShipOrderView::InitConsumables() {
  _allBox.clear();
  itemScriptDict.clear();
  for (const Handle<Node>& child : _content->Children()) {
    if (const auto slot = child->Get<ShipOrderView_ItemScript>()) _allBox.push_back(slot);
  }
  // The content node must hold exactly maxShowNum slots, because the loop below reads _allBox at
  // each of those positions.
  if (_allBox.size() != maxShowNum)
    throw std::runtime_error(
        Format("Ship order consumable count error. ShowCount :{0} . RealCount:{1}", maxShowNum,
               _allBox.size()));
  // A slot stands for one fixed index. A position without a good passes a null and stays out of
  // itemScriptDict, but its slot remains in _allBox.
  for (int position = 0; position < maxShowNum; ++position) {
    Ref<BigOrder_ConsumableData> consumable;
    for (const auto& candidate : datamodule->consumableList) {
      if (candidate->index == position) {
        consumable = candidate;
        break;
      }
    }
    const Handle<ShipOrderView_ItemScript> slot = _allBox.at(position);
    slot->SetFlyTargetTran(_flyStartRoot);
    slot->Refresh(consumable, datamodule);
    if (consumable) itemScriptDict.emplace(consumable->id, slot);
  }
}

void ShipOrderView::UpdateSurplus() {
  // Goods beyond the slots are the ones that count: with four slots, seven goods give 3, and three
  // goods give 0 rather than -1.
  const int waiting = static_cast<int>(datamodule->consumableList.size()) - maxShowNum;
  SetContent(_surplusCount, std::max(waiting, 0));
}

void ShipOrderView::TimeShow(int seconds) {
  if (seconds == _timeShow) return;
  _timeShow = seconds;
  ToTimeShowForSecond(_timeText, seconds, false);
}

void ShipOrderView::OnUpdate(float elapseSeconds, float) {
  if (_isShowTime) {
    const float left = datamodule->GetRemainSecond();
    // Converting infinity to int is undefined, so it becomes the smallest int instead. Other
    // values lose their fraction: 59.9 shows as 59.
    TimeShow(std::isinf(left) ? std::numeric_limits<int>::min() : static_cast<int>(left));
  }
  setPointerPos(elapseSeconds);
}

// A long frame turns the pointer once; what is beyond the step is dropped.
void ShipOrderView::setPointerPos(float elapseSeconds) {
  time += elapseSeconds;
  if (time < kPointerTurnSeconds) return;
  time = 0;
  if (_pointerImage)
    _pointerImage->SetLocalAngles(_pointerImage->LocalAngles() + Vec3(0, 0, kPointerStep));
}

void ShipOrderView::handleEvent(const EventObject& eventObject) {
  BasePopup::handleEvent(eventObject);
  switch (eventObject.Type()) {
    case LocalMessageType::CC_TryFinishConsumableRefresh:
      return OnDelivered(eventObject);
    case LocalMessageType::CC_TryRemoveConsumableRefresh:
      return OnRemoved(eventObject);
    case LocalMessageType::CC_ShipOrderStatusChanged:
      // An event without a bool counts as true and leaves the window open.
      if (!eventObject.m_eventData.GetOr<bool>(true)) CloseView();
      return;
    case LocalMessageType::ShipOrderView_ItemHandler:
      return refreshHandlerTipUI(eventObject.m_eventData.As<BigOrder_ConsumableData>());
    case LocalMessageType::ITEM_CHANGED:
      // The slots bind ITEM_CHANGED themselves, so only the track is left to follow the stock
      // here.
      return RefreshGridState();
    case LocalMessageType::GetChampion_C:
      closeHandlerTipUI();
      if (eventObject.m_eventData.GetOr<int>(0) != kShipRanking) return;
      SetChampionName();
      _championRank->SetActive(true);
      return;
    default:
      return;
  }
}

void ShipOrderView::OnDelivered(const EventObject& eventObject) {
  const auto reply = eventObject.m_eventData.As<protos::TryFinishConsumable_S>();
  if (!reply) return;
  PlayUISound(kDeliverySound);
  if (_parrot) {
    _parrot->SetAnimation(0, "scream", false);
    // Queued behind the scream, so the parrot goes back to its idle loop when that has played
    // once.
    _parrot->AddAnimation(0, "idle", true);
  }
  RefreshData(reply->newId, reply->oldId, false);
  UpdateSurplus();
}

void ShipOrderView::OnRemoved(const EventObject& eventObject) {
  const auto reply = eventObject.m_eventData.As<protos::TryRemoveConsumable_S>();
  if (!reply) return;
  closeHandlerTipUI();
  RefreshData(reply->newId, reply->oldId, true);
  UpdateSurplus();
}

void ShipOrderView::RefreshData(int newid, int oldid, bool isRemove) {
  RefreshGridState();
  // A newid of 0 means that no good follows. The slot then leaves the map, and loops over
  // itemScriptDict pass it by. With oldid 12 and newid 17, the same slot is found under 17 from
  // now on.
  const Ref<BigOrder_ConsumableData> next =
      newid != 0 ? datamodule->Get_ConsumableData(newid) : nullptr;
  const Handle<ShipOrderView_ItemScript> slot = itemScriptDict.GetOr(oldid);
  if (!slot) return Log::Debug("old view not find. check it. id:{0}", oldid);
  // With isInitialize false the slot plays its swap rather than being wired a second time.
  slot->Refresh(next, datamodule, false, isRemove);
  itemScriptDict.erase(oldid);
  if (next) itemScriptDict.emplace(newid, slot);
}

void ShipOrderView::refreshHandlerTipUI(Ref<BigOrder_ConsumableData> data) {
  selectItemData = std::move(data);
  if (!selectItemData) return;
  const auto& item = *selectItemData->itemdata;
  const int missing = item.itemNum - Owned(item.id);
  // Three missing at 4 diamonds each give 12. The discount is left out, as the number only tells
  // assetsButtonHandler whether to buy or just load; the slot works out its own price.
  if (missing > 0 && item.localItemData) buyconsumeDiamond = item.localItemData->diamond * missing;
  // A request flagged for a ticket when none is left falls through to assetsButtonHandler.
  if (Owned(ticketId) >= 1 && selectItemData->IsUsingTicket) {
    ticketButtonHandler();
    if (!Game::Storage()->UserLoad<bool>(StorageTag::ShipOrderTicketGuide, false))
      ArrowHelper::Handle_To_UI_Only(kView, kTicketArrowTarget,
                                     ArrowSetting::DelayedTimeSetting(kTicketArrowSeconds));
    return;
  }
  assetsButtonHandler();
}

void ShipOrderView::ticketButtonHandler() {
  PlayNormalUIBtnSound();
  if (!selectItemData) return;
  if (Owned(ticketId) < 1) {
    OpenView("ShopMallView", 1);
    CloseView();
    Game::Event().Dispatch(LocalMessageType::EVENT_FIRST_TRIGGER_SHIPORDERTICKET);
    return;
  }
  for (const auto& [id, slot] : itemScriptDict) {
    if (!slot) continue;
    // The slots draw on the same tickets, so each shows one fewer before the server answers; the
    // next ITEM_CHANGED redraws them with the true count.
    slot->SetButton(1);
    if (id == selectItemData->id) slot->SendTryFinishConsumable_C(true);
  }
  Game::Storage()->UserSave(StorageTag::ShipOrderTicketGuide, true);
  // Has to wait until after the loop, which still reads the id of selectItemData.
  closeHandlerTipUI();
}

void ShipOrderView::assetsButtonHandler() {
  PlayNormalUIBtnSound();
  // The caller has made sure that selectItemData is set. A good whose slot has left the map sends
  // nothing, and the selection is cleared all the same.
  if (const Handle<ShipOrderView_ItemScript> slot = itemScriptDict.GetOr(selectItemData->id)) {
    if (buyconsumeDiamond < 1) {
      slot->SendTryFinishConsumable_C(false);
    } else {
      slot->currencyButtonHandler();
    }
  }
  closeHandlerTipUI();
}

void ShipOrderView::closeHandlerTipUI() {
  selectItemData = nullptr;
  buyconsumeDiamond = 0;
}

void ShipOrderView::SetChampionName() {
  const auto& champions = Injected<IShipRankImp>()->ChampionRank();
  // Stops at the shorter list: with two champions, the third name keeps the text it had.
  for (size_t place = 0; place < champions.size() && place < _championNames.size(); ++place)
    SetContent(_championNames.at(place),
               ShownUserName(champions.at(place)->userId, champions.at(place)->userName));
}

void ShipOrderView::OnChampionBtnClick() {
  PlayNormalUIBtnSound();
  if (!isShipOrderRankUnlock) {
    ToastTip::CreateTip(Game::Localize("ShipOrderView_RankTip", _limitLevel));
    return;
  }
  Injected<IShipRankImp>()->ReqAllRank();
  CloseView("TipsPopupSys");
}

void ShipOrderView::onCloseHandle() {
  // The missing goods are gathered before CloseView, because onClose empties itemScriptDict.
  for (const auto& [id, slot] : itemScriptDict) {
    if (slot) slot->RecordNeedItem(_needPresent);
  }
  Injected<IShopMallDataModule>()->OpenNewPresentGift(_needPresent);
  CloseView(kView);
}

void ShipOrderView::onClose() {
  BasePopup::onClose();
  if (_closeBtn) _closeBtn->onClick.RemoveAll(Owner(this));
  closeHandlerTipUI();
  gridScriptList.clear();
  // Goes through _allBox rather than itemScriptDict, since slots without a good were wired and
  // bound as well.
  for (const auto& slot : _allBox) {
    if (slot) slot->Release();
  }
  _allBox.clear();
  itemScriptDict.clear();
  ClearItem();
}

}  // namespace thornvale
