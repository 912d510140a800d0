/*
 * Shows the pickaxe stock against its maximum, counts down to the next one and turns owned items
 * into more. Opening draws the stock, asks the server for the wait, fills the item list and
 * selects its first cell. Using an item does not touch the display itself: the stock change comes
 * back as a currency event, and OnCurrencyChanged redraws the bar and hands over to the layer
 * selection once the mine can be entered. Closing undoes the timer, the tween and the list, so
 * each opening starts afresh.
 */
#include "modes/mine/views/role_mine_recover_pickax_view.h"

#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/widgets/slider.h"
#include "modes/mine/mine_data_module.h"
#include "modes/mine/mine_ids.h"
#include "modes/mine/mine_view_keys.h"
#include "net/net_manager.h"
#include "player/currency_data_module.h"
#include "player/item_data_module.h"
#include "player/item_service.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/mine.h"
#include "tables/AccountLevelUp.h"
#include "tables/Item.h"
#include "ui/common/asset_icons.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/view_kit.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

constexpr char kItemViewPath[] = "Prefab/UI/Mine/RoleMineItemView";
// The pickaxe bobs up and down while the view is open.
constexpr float kBobHeight = 15;
// One leg of the bob, so with the yoyo loop a full rise and fall takes 8 seconds.
constexpr float kBobSeconds = 4;

// Pickaxes that one use of the item gives, or 0 when it has no such parameters or they hold no
// pickaxes.
int Granted(int itemId) {
  const auto param = Injected<IItemService>()->GetFuncParam<AddCurrenciesParam>(itemId);
  return param ? param->Amount(MineIds::Pickax) : 0;
}

std::vector<int> PickaxItems() {
  std::vector<int> items;
  for (const auto& row : Item_items::All()) {
    // The type is tested first, so Granted asks only items of this kind for their currency
    // parameters.
    if (Injected<IItemService>()->GetItemFuncType(row->id) == ItemFuncType::AddCurrencies &&
        Granted(row->id) > 0) {
      items.push_back(row->id);
    }
  }
  return items;
}

}  // namespace

void RoleMineRecoverPickaxView::InitUI() {
  OnClick("RightBtn", {this, [this] { StartRoutine(OnRightBtnClicked()); }});
  OnClick("CloseBtn", {this, [this] { CloseView(); }});
}

// With the mine already open to the player, the view closes before it binds an event or starts a
// timer.
void RoleMineRecoverPickaxView::onOpen(const Payload&) {
  if (Injected<IMineDataModule>()->IsCanEnterTheMine()) return CloseView();
  _using = false;
  // No countdown shows -1, so the first OnUpdate with a running timer writes the label even when 0
  // seconds are left.
  _rechargeTimeValue = -1;
  BindEvent(LocalMessageType::EVENT_UPDATE_CURRENCY,
            {this, &RoleMineRecoverPickaxView::OnCurrencyChanged});
  BindEvent(LocalMessageType::ITEM_CHANGED, {this, &RoleMineRecoverPickaxView::RefreshCounts});
  UpdateProgress();
  StartRoutine(GetRemainTime());
  InitializeItems();
  StartBobbing();
}

void RoleMineRecoverPickaxView::StartBobbing() {
  const Handle<Node> pickax = Find("MovePickax");
  if (_movePickaxTween) _movePickaxTween->Kill();
  // The end point is measured from where the node stands now: from y 100 it moves to 115 and back.
  // A node left partway up would become the new base, which is why onClose rewinds it.
  _movePickaxTween = TweenLocalMoveY(pickax, pickax->LocalPosition().y + kBobHeight, kBobSeconds)
                         ->SetEase(Ease::Linear)
                         ->SetLoops(Tween::kForever, LoopType::Yoyo);
}

void RoleMineRecoverPickaxView::UpdateProgress() {
  const int have = Game::DataCurrency()->GetCurrencyNum(MineIds::Pickax);
  const int most = Injected<IMineDataModule>()->MaxPickax();
  SetContent(Find<Text>("ProgressText"), Format("{0}/{1}", have, most));
  // The cast keeps the fraction, so 30 of 120 gives 0.25 and not 0; a maximum of 0 gives an empty
  // bar instead of a division by zero.
  Find<Slider>("Slider")->SetValueSilently(most > 0 ? static_cast<float>(have) / most : 0);
  _lastProgressValue = have;
}

// Keeps itself going: each successful reply arms a one-shot timer that asks again when it runs
// out. An unsuccessful reply leaves no timer, and without any reply the present one stays as it
// was.
Task<> RoleMineRecoverPickaxView::GetRemainTime() {
  const auto reply = co_await NetManager::Ask(protos::getPickaxTime_C());
  if (!reply) co_return;
  CloseTimer();
  if (reply->successful) {
    _timer = Timer::OpenOneTimerWithSecond(static_cast<float>(reply->nextSecond),
                                           {this, [this] { StartRoutine(GetRemainTime()); }});
  }
}

void RoleMineRecoverPickaxView::OnUpdate(float, float) {
  if (_timer == 0 || !Timer::IsTimerOpen(_timer)) return;
  const int left = static_cast<int>(Timer::GetRemainTimeToFloat(_timer));
  // The label is rewritten only when the whole second changes: 59.8 and 59.1 both count as 59.
  if (left == std::exchange(_rechargeTimeValue, left)) return;
  ToTimeShowForSecond(Find<Text>("RechargeTime"), left);
}

void RoleMineRecoverPickaxView::InitializeItems() {
  _cells = FillList<RoleMineItemCellView>(
      Find("ItemRoot/Viewport/Content"), kItemViewPath, PickaxItems(),
      Callback<void(Handle<RoleMineItemCellView>)>{
          this, &RoleMineRecoverPickaxView::OnSelectClickedItem});
  // Stays 0 when the list is empty, and OnRightBtnClicked then does nothing.
  _selectItemId = 0;
  if (!_cells.empty()) OnSelectClickedItem(_cells.front());
}

void RoleMineRecoverPickaxView::OnSelectClickedItem(Handle<RoleMineItemCellView> cellView) {
  for (const auto& cell : _cells) cell->RefreshSelectStatus(cellView);
  LoadSprite(Find<Image>("RightIcon"), cellView->ItemId());
  _selectItemId = cellView->ItemId();
}

// The crate is taken, and then its pickaxes are given; pickaxes that are refused give the crate
// back, so that neither is lost.
Task<> RoleMineRecoverPickaxView::OnRightBtnClicked() {
  if (_selectItemId <= 0 || _using || Injected<IMineDataModule>()->IsCanEnterTheMine()) co_return;
  if (!Game::DataItem()->IsEnough(_selectItemId, 1)) {
    CloseView();
    OpenView("ShopMallView");
    co_return;
  }
  // Copied because another tap or onClose can change the selection while the calls below are
  // awaited.
  const int itemId = _selectItemId;
  const int granted = Granted(itemId);
  if (!Injected<IItemService>()->ItemCanUse(itemId) || granted <= 0) co_return;
  // Set before the first co_await, so a second tap during the wait cannot spend another item.
  _using = true;
  // A refused removal skips the grant as well, and then nothing is given back.
  if (co_await Game::DataItem()->RemoveItem(itemId, 1) &&
      !co_await Game::DataCurrency()->AddCurrency(MineIds::Pickax, granted)) {
    Game::DataItem()->AddItem(itemId, 1);
  }
  _using = false;
}

void RoleMineRecoverPickaxView::OnCurrencyChanged() {
  const int have = Game::DataCurrency()->GetCurrencyNum(MineIds::Pickax);
  if (have != _lastProgressValue) {
    // Compared before UpdateProgress, which overwrites the last value. From 10 to 15 plays the
    // effect, from 15 to 10 only redraws, and a change of another currency does neither.
    const bool gained = have > _lastProgressValue;
    UpdateProgress();
    if (gained) PlayGainEffect();
  }
  if (!Injected<IMineDataModule>()->IsCanEnterTheMine()) return;
  CloseView();
  Game::Sequence()->Insert(ShowUIFormChunkSetting(MineViewKeys::KeyRoleMineSelectLayerView));
}

// The effect plays from its start each time it is shown.
void RoleMineRecoverPickaxView::PlayGainEffect() {
  const Handle<Node> effect = Find("uitx_wakuangxiuli");
  SelfSetActive(effect, false);
  SelfSetActive(effect, true);
}

void RoleMineRecoverPickaxView::RefreshCounts() {
  for (const auto& cell : _cells) cell->RefreshCount();
}

void RoleMineRecoverPickaxView::CloseTimer() {
  if (_timer != 0) Timer::CloseOneTimer(_timer);
  _timer = 0;
}

void RoleMineRecoverPickaxView::onClose() {
  // Stopped first, so that the timer cannot send another request for a closed view. A timer of 0
  // and a null tween are both accepted here.
  CloseTimer();
  // Rewound, so that the next opening bobs from where the pickaxe stands.
  if (const auto tween = std::exchange(_movePickaxTween, nullptr)) {
    tween->Rewind();
    tween->Kill();
  }
  _selectItemId = 0;
  _lastProgressValue = 0;
  _cells.clear();
  ClearItem();
  BasePopup::onClose();
}

void RoleMineItemCellView::SetData(int itemId,
                                   Callback<void(Handle<RoleMineItemCellView>)> callBack) {
  // Stored before RefreshCount, which reads it.
  _itemId = itemId;
  LoadSprite(Find<Image>("ItemIcon"), itemId);
  SetContent(Find<Text>("Desc"), Granted(itemId));
  SetContent(Find<Text>("ItemName"), UIUtil::GetTitleWithId(itemId));
  OnClick(".", {this, [this, callBack] { callBack(Handle<RoleMineItemCellView>(this)); }});
  RefreshCount();
  // An empty handle never equals this cell, so the frame starts hidden.
  RefreshSelectStatus({});
}

void RoleMineItemCellView::RefreshCount() {
  if (_itemId != 0) SetContent(Find<Text>("Count"), Game::DataItem()->getItemNumById(_itemId));
}

void RoleMineItemCellView::RefreshSelectStatus(Handle<RoleMineItemCellView> view) {
  SelfSetActive(Find("SelectFrame"), view == Handle<RoleMineItemCellView>(this));
}

}  // namespace thornvale
