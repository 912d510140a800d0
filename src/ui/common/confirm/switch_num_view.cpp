/*
 * Lets a count be stepped up and down, shows its value and reports it. UpdateData picks the first
 * count, and clicks, holds and SetCurCellNum change it later; all of them end in ButtonRefresh,
 * which limits the count, redraws and runs the refresh callback. The view must be open before
 * UpdateData, because onOpen reads the unlock state used there. An idle timer closes the panel and
 * starts over after clicks and releases.
 */
#include "ui/common/confirm/switch_num_view.h"

#include "core/serializable_data.h"
#include "engine/base/clock.h"
#include "player/item_data.h"
#include "player/item_func_param.h"
#include "player/item_service.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/input/pointer_components.h"
#include "ui/view_kit.h"
#include "world/regions/unlock_util.h"

namespace thornvale {
namespace {

constexpr int kSellingUnlockId = 112;
// How long a button is held before it repeats.
constexpr double LONG_PING = 0.6;

}  // namespace

void SwitchNumView::InitUI() {
  for (const auto& [name, change] : {std::pair("addButton", 1), std::pair("reduceButton", -1)}) {
    // A short press gets its one step from the click; the pointer events serve the repeating.
    OnClick(name, {this, [this, change] { OnStepClicked(change); }});
    const auto trigger = Find(name)->GetOrAdd<ButtonEventTrigger>();
    trigger->onPointerDown = {this, [this, change] { BeginHold(change); }};
    trigger->onPointerUp = {this, [this, change] { EndHold(change); }};
  }
  OnClick("cellButton", {this, [this] {
                           UnlockUtil::TryTriggerByUnlockID(kSellingUnlockId,
                                                            {this, &SwitchNumView::Confirm}, "0");
                         }});
  OnClick("closeButton", {this, [this] { CloseView(); }});
}

void SwitchNumView::onOpen(const Payload&) {
  _isUnlocked = UnlockUtil::IsOpen(kSellingUnlockId);
  for (const char* name : {"addButton", "reduceButton", "cellButton"}) {
    // Undoes what an earlier opening switched off. While selling is locked the buttons are grey
    // yet still take clicks, so that a click reaches the unlock check.
    Find<Button>(name)->interactable = true;
    SetGray(Find<Button>(name), !_isUnlocked);
  }
  BindEvent(LocalMessageType::OnTaskRootScrollValueChange, {this, [this] { CloseView(); }});
  Game::UI()->InjectAutoCloseView(Ref<BaseUIView>(this));
}

void SwitchNumView::UpdateData(Vec2, Ref<ItemData> itemData, CurrencyType currencyType) {
  SetData(std::move(itemData), currencyType, {});
}

void SwitchNumView::UpdateData(Vec2 center, Ref<ItemData> itemData, CurrencyType currencyType,
                               int initValue) {
  transform->SetPosition(Vec3(center, 0));
  SetData(std::move(itemData), currencyType, initValue);
}

void SwitchNumView::SetData(Ref<ItemData> itemData, CurrencyType currencyType,
                            std::optional<int> initValue) {
  _itemData = std::move(itemData);
  _currencyType = currencyType;
  LoadSprite(Find<Image>("CurrencyIcon"), currencyType);
  LoadSprite(Find<Image>("iconImage"), _itemData->localItemData->icon);
  SetTips(Find<Text>("nameText"), _itemData->localItemData->name);
  SetTips(Find<Text>("descText"), _itemData->localItemData->describe);

  const int owned = _itemData->itemNum;
  // Owning 7 starts at 3, owning 1 at 1 and owning none at 0. A given value wins over this, but
  // once unlocked ButtonRefresh cuts it to what is owned.
  _curCellNum = initValue.value_or(owned < 2 ? owned : owned / 2);
  // Matters while locked, when ButtonRefresh leaves both buttons alone.
  if (!initValue && owned < 2) {
    Find<Button>("addButton")->interactable = Find<Button>("reduceButton")->interactable = false;
  }
  ButtonRefresh();
  ResetAutoClose();
}

void SwitchNumView::SetCurCellNum(int count) {
  // An unchanged count causes no redraw and no callback. Asking for 6 with 5 of 5 chosen does
  // refresh, and comes back as 5. An item must have been set, since the refresh reads it.
  if (std::exchange(_curCellNum, count) != count) ButtonRefresh();
}

void SwitchNumView::ButtonRefresh() {
  if (_isUnlocked) {
    // The upper limit is kept here; Step adds without checking it.
    _curCellNum = std::min(_curCellNum, _itemData->itemNum);
    const bool canAdd = _curCellNum < _itemData->itemNum;
    const bool canReduce = _curCellNum > 1;
    Find<Button>("addButton")->interactable = canAdd;
    Find<Button>("reduceButton")->interactable = canReduce;
    // Ends the repeating once the held direction has reached its limit.
    if (!(_heldChange > 0 ? canAdd : canReduce)) _heldChange = 0;
  }
  SetContent(Find<Text>("numText"), _curCellNum);
  SetContent(Find<Text>("goldNumText"), Value());
  // Comes after the limiting, so the listener hears the count that is shown. It also runs for the
  // first count, so it has to be set before UpdateData to hear that one.
  _refreshCallBack(_itemData->id, _curCellNum);
}

int SwitchNumView::Value() const {
  // Three items priced at 20 give 60. The other accepted currency takes its amount per item from
  // the item's parameters, and the rest throw.
  if (_currencyType == CurrencyType::Co) return _curCellNum * _itemData->localItemData->price;
  if (_currencyType != CurrencyType::Vi) throw std::out_of_range("currencyType");
  const auto gain = Injected<IItemService>()->GetFuncParam<AddCurrenciesParam>(_itemData->id);
  return _curCellNum * gain->Amount(CurrencyType::Vi);
}

void SwitchNumView::Step(int change) {
  // Keeps the count from being stepped below 1.
  if (change > 0 || _curCellNum > 1) SetCurCellNum(_curCellNum + change);
}

void SwitchNumView::OnStepClicked(int change) {
  UnlockUtil::TryTriggerByUnlockID(kSellingUnlockId, {this, [this, change] { Step(change); }}, "0");
  ResetAutoClose();
}

void SwitchNumView::BeginHold(int change) {
  if (!_isUnlocked) return;
  // A long hold must not be cut short by the idle timer; EndHold starts it again.
  RemoveOneTimer(_idleTimer);
  _heldChange = change;
  _heldSince = Clock::Time();
}

void SwitchNumView::OnUpdate(float, float) {
  // After the first 0.6 seconds this steps once per update, so 60 updates a second change the
  // count by 60.
  if (_heldChange != 0 && Clock::Time() - _heldSince >= LONG_PING) Step(_heldChange);
}

void SwitchNumView::EndHold(int change) {
  // The release can arrive after the panel has closed, and would then start a timer for a closed
  // view.
  if (!_isUnlocked || !IsOpen()) return;
  _heldChange = 0;
  ResetAutoClose();
  Game::Sdk()->ViewButtonClick(
      getName(), change > 0 ? "OnAddButtonPointerUp_加按钮" : "OnAddButtonPointerUp_减按钮",
      std::to_string(_itemData->cid));
}

void SwitchNumView::Confirm() {
  // Must precede CloseView, as onClose drops the callback and zeroes the count.
  _callBack(_itemData->id, _curCellNum);
  CloseView();
  Game::Guide()->Next();
}

void SwitchNumView::ResetAutoClose() {
  RemoveOneTimer(_idleTimer);
  // During a guide no timer is set, so the panel waits for the player.
  if (Game::Guide()->HasGoingGuide()) return;
  _idleTimer = RegTimerOneWithSecond(SerializableData::GetFloat(gameobject, "auto_close_time", 2),
                                     {this, [this] { CloseView(); }});
}

void SwitchNumView::onClose() {
  BaseToast::onClose();
  _callBack = _refreshCallBack = {};
  // Reset ahead of the event, so a listener that asks for the count gets 0.
  _curCellNum = _heldChange = _idleTimer = 0;
  DispatchEvent(LocalMessageType::CloseSwitchNumView);
  if (!Game::Guide()->HasGoingGuide()) CloseView("WorkNodeView_ArrowGuide2");
}

}  // namespace thornvale
