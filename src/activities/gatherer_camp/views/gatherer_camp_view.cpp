/*
 * Shows the camp of the current island: the coin balance and one item for each hire level, with
 * its cost, state and buttons. Opening takes the rows and the record, registers for state changes,
 * and asks the server if there is no record yet. State changes and replies both lead to a redraw,
 * which hands the record and a row to each item. The items send hire and receive requests through
 * the module, and closing the view withdraws the registration.
 */
#include "activities/gatherer_camp/views/gatherer_camp_view.h"

#include "core/container.h"
#include "engine/anim/tween.h"
#include "guide/arrow_helper.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "net/net_response_package.h"
#include "player/assets_extension.h"
#include "player/currency_data_module.h"
#include "protos/building.h"
#include "protos/map_records.h"
#include "tables/GathererCamp.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

constexpr int kShopPage = 2;
constexpr int kShopCoinsBinder = -6;
constexpr float kArrowLead = 4;

Injected<IGathererCampModule> Camps() { return {}; }

}  // namespace

void GathererTaskItem::Awake() { Bind(); }

void GathererTaskItem::Bind() {
  _titleTxt = Find<Text>("TaskTitleText");
  _clockTxt = Find<Text>("ClockImage/ClockText");
  _iconImg = Find<Image>("IconImage");
  _helpBtn = Find<Button>("HelpButton");
  _collectBtn = Find<Button>("CollectButton");
  _expendImg = Find<Image>("CollectButton/ExpendImage");
  _expendTxt = Find<Text>("CollectButton/ExpendImage/ExpendText");
  _freeTxt = Find("CollectButton/FreeText");
  _receiveBtn = Find<Button>("ReceiveButton");
  _receiveTxt = Find<Text>("ReceiveButton/ReceiveText");
  _maskBtn = Find<Button>("MaskImage");
}

void GathererTaskItem::SetData(const Ref<GathererCampInfo>& info,
                               const Ref<GathererCamp_Config>& row) {
  // The title doubles as the mark that Bind has run, for an item that gets its data before Awake,
  // such as one still inactive.
  if (!_titleTxt) Bind();
  _info = info;
  _data = row;
  _titleTxt->SetText(Game::Localize(row->TitleKey));
  _clockTxt->SetText(LogicChanged(row->HireTime));
  LoadSprite(_iconImg, row->Icon);
  TipControlExtension::TipTitleAndDesc(_helpBtn->GetNode(), TipDirection::Up, row->TitleKey,
                                       row->DescKey);
  ShowCost();
  SelfSetActive(_maskBtn->GetNode(), info->IsLock(*row));
  SetOnClick(_maskBtn, {this, [] { Tip::T(Game::Localize("GATHERER_CAMP_TASK_UNLOCK")); }});
  SetOnClick(_collectBtn, {this, &GathererTaskItem::Hire});
  SetOnClick(_receiveBtn, {this, &GathererTaskItem::Receive});
  ShowButtons();
}

// An item's cost shows what is held against it; a currency's shows only the price. Red is short.
void GathererTaskItem::ShowCost() {
  // The cost and the amount held are kept for Hire, so a tap is judged by the same numbers the
  // button was drawn with.
  _cost = CovertToAssets(_data->HireCost);
  _owned = GetOwnCount(_cost);
  LoadSprite(_expendImg, _cost.type, _cost.id);
  // For a price of 50 with 30 held, a currency shows a red 50 and an item shows a red 30 followed
  // by /50. With 80 held they show 50 and 80/50.
  const bool short_ = _owned < _cost.count;
  const std::string owned =
      short_ ? Format("<color=#ff0000>{0}</color>", _owned) : std::to_string(_owned);
  if (_cost.type == AssetsType::Currency) {
    _expendTxt->SetText(short_ ? Format("<color=#ff0000>{0}</color>", _cost.count)
                               : std::to_string(_cost.count));
  } else {
    _expendTxt->SetText(Format("{0}/{1}", owned, _cost.count));
  }
}

void GathererTaskItem::ShowButtons() {
  const bool free = _info->IsFree(*_data);
  switch (_info->GetState(*_data)) {
    case GathererCampState::Collecting:
      SelfSetActive(_collectBtn->GetNode(), false);
      SelfSetActive(_receiveBtn->GetNode(), true);
      // Only the look changes here, and interactable is left alone, so a tap can still reach
      // Receive and be answered with the in-progress tip.
      SetGray(_receiveBtn, true);
      _receiveTxt->SetText(Game::Localize("GATHERER_CAMP_COLLECTING"));
      break;
    case GathererCampState::Completed:
      SelfSetActive(_collectBtn->GetNode(), false);
      SelfSetActive(_receiveBtn->GetNode(), true);
      SetGray(_receiveBtn, false);
      _receiveTxt->SetText(Game::Localize("10030"));
      break;
    case GathererCampState::Idle: {
      // While another level is out or waits to be taken, no other may be hired.
      const bool busy = _info->state() != GathererCampState::Idle;
      SelfSetActive(_collectBtn->GetNode(), true);
      SetGray(_collectBtn, busy);
      // Set in both directions because the item is reused: once the camp is idle again, the next
      // redraw has to make the button work again. For example, with level 2 out, the rows of
      // levels 1 and 3 are Idle yet busy.
      _collectBtn->interactable = !busy;
      SelfSetActive(_expendImg->GetNode(), !free);
      SelfSetActive(_freeTxt, free);
      SelfSetActive(_receiveBtn->GetNode(), false);
      break;
    }
  }
}

// A free hire is sent without a look at the price; a paid one that is short leads to where it is
// got.
void GathererTaskItem::Hire() {
  if (!_info->IsFree(*_data) && _owned < _cost.count) {
    if (_cost.type == AssetsType::Currency) {
      Skip::Helper()->SkipWithCurrency(static_cast<CurrencyType>(_cost.id));
    } else {
      Skip::Helper()->SkipWithItemId(_cost.id, true, true, false);
    }
    // No hire is sent on this path; the player has to tap again once the cost is covered.
    return;
  }
  // No callback is passed, as the result comes back through the reply events and the state
  // callback.
  Camps()->ReqHireGathererCamp(_data->InstanceId, _data->BuildingID, _data->HireLevel);
}

void GathererTaskItem::Receive() {
  // This reads the state of the whole camp, not of the row; the two agree because the receive
  // button shows only on the hired level's row.
  if (_info->state() == GathererCampState::Collecting)
    return Tip::T(Game::Localize("GATHERER_CAMP_TASK_IN_PROGRESS"));
  Camps()->ReqReceiveGathererCamp(_data->InstanceId, _data->BuildingID);
}

void GathererCampView::InitUI() {
  OnClick("CloseButton", {this, [this] { CloseView(); }});
  OnClick("PlusImage", {this, &GathererCampView::OpenShop});
  // The items already stand under TaskRoot and none are created, so their number limits how many
  // levels can show. Inactive ones are included.
  _tasks = Find("TaskRoot")->GetAllInChildren<GathererTaskItem>(Include::Inactive);
}

// A camp that went up in play has no record until the next login, and the view asks for it: its
// cells would else show nothing but noughts.
void GathererCampView::onOpen(const Payload&) {
  const int instance = Injected<IInstanceDataModule>()->InstanceId();
  _dataList = Camps()->GetGathererCampDataList(instance);
  TakeRecord();
  if (!_info) Camps()->ReqGathererCampBean(instance);
  ShowCoins();
  Redraw();
  BindEvent(LocalMessageType::EVENT_UPDATE_COIN, {this, [this] { ShowCoins(); }});
  // These three ids are bound without a callback of their own and are dealt with in handleEvent.
  BindEvent(protos::GathererCampHire_C::kId);
  BindEvent(protos::GathererCampReceive_C::kId);
  BindEvent(protos::GathererCampReqData_C::kId);
}

void GathererCampView::TakeRecord() {
  _info = Camps()->GetGathererCampInfo(Injected<IInstanceDataModule>()->InstanceId());
  // The info now holds a callback into this view, which onClose has to take back.
  if (_info) _info->Register({this, &GathererCampView::OnState});
}

void GathererCampView::ShowCoins() {
  Find<Text>("GoldText")
      ->SetText(std::to_string(
          GetOwnCountByAssetsType(AssetsType::Currency, static_cast<int>(CurrencyType::Co))));
}

void GathererCampView::Redraw() {
  // Without a record the rows stay undrawn until the reply brings one.
  if (!_info) return;
  const bool collecting = _info->state() == GathererCampState::Collecting;
  SelfSetActive(Find("CollectingRoot"), collecting);
  // The clock follows the camp's own timer, so it needs the id of a countdown that is already
  // open.
  if (collecting)
    AddTimerComponent(Find("ClockingText"), _info->timerId(), false, "<color=#E86D69>{0}</color>");
  // Stops at the shorter list: six items and four rows fill four items.
  for (std::size_t i = 0; i < _tasks.size() && i < _dataList.size(); ++i)
    _tasks[i]->SetData(_info, _dataList[i]);
}

// The state is told before the countdown opens; the next frame shows it.
void GathererCampView::OnState(GathererCampState) {
  Redraw();
  // When Collecting is told, timerId() is still 0; by the next frame SetBean has opened the
  // countdown, and this second redraw gives the clock its real id.
  DelayedCall(0, {this, [this] { Redraw(); }});
}

void GathererCampView::handleEvent(const EventObject& event) {
  // Done only while no record is held. Later replies update the same info in place, so looking it
  // up again is not needed.
  if (event.Is(protos::GathererCampReqData_C::kId) && !_info) TakeRecord();
  if (event.Is(protos::GathererCampHire_C::kId) || event.Is(protos::GathererCampReceive_C::kId) ||
      event.Is(protos::GathererCampReqData_C::kId))
    Redraw();
}

// The shop's coins page, with the pointer at its coins once it has opened.
void GathererCampView::OpenShop() {
  CloseView();
  OpenView("ShopMallView", kShopPage);
  // The delayed call has no owner because this view has been closed by then, and the pointer
  // belongs to the shop.
  DelayedCall(0, {kNoOwner, [] {
                    ArrowHelper::Handle_To_UI_Only("ShopMallView", kShopCoinsBinder,
                                                   ArrowSetting::DelayedTimeSetting(kArrowLead));
                  }});
}

void GathererCampView::onClose() {
  BasePopup::onClose();
  // The callback must equal the registered one, with the same object and method, or it is not
  // found. The module keeps the info after the view closes, so a callback left behind would still
  // be called.
  if (_info) _info->Unregister({this, &GathererCampView::OnState});
}

}  // namespace thornvale
