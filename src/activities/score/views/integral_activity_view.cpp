/*
 * Lists the offers that can be bought with activity points and keeps the list in step with the
 * data module. onOpen asks for fresh data and meanwhile draws what the module already holds;
 * answers from the server and item changes then redraw the whole list. Each cell passes its
 * exchange on to the module, and the outcome returns through the same events. The view also runs a
 * countdown and a tip bubble that hides itself, whose timer is closed along with the view.
 */
#include "activities/score/views/integral_activity_view.h"

#include "activities/limit_time_activity.h"
#include "core/game_app.h"
#include "core/timer.h"
#include "engine/widgets/graphic.h"
#include "protos/points_exchange.h"
#include "services/sound/sound_service_extension.h"
#include "tables/ActivityCenter.h"
#include "ui/common/asset_icons.h"
#include "ui/common/tip.h"
#include "ui/common/tips/tip_control_extension.h"
#include "ui/view_kit.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr ActivityType kType = ActivityType::IntegralActivity;
constexpr char kCell[] = "Prefab/UI/IntegralActivityView/IntegralActivityItem";
constexpr float kTipSeconds = 3;
// A RedemptionTimes of -1 means that the offer has no limit.
constexpr int kUnlimited = -1;
constexpr Color kAffordableOutline = Color::FromHex(0x166333);
constexpr Color kUnaffordableOutline = Color::FromHex(0x444444);

int Timer13() { return Injected<ILimitTimeActivityImp>()->ActivityTimeID(kType, 0); }

}  // namespace

void IntegralActivityItem::SetData(Ref<IntegralActivityImpl> integralActivityImpl, int exchangeID,
                                   const ExchangeData& data) {
  _impl = std::move(integralActivityImpl);
  _exchangeID = exchangeID;
  _isCanExchange = data.IsCanExchange;
  OnClick("ExchangeBtn", {this, &IntegralActivityItem::OnClickExchange});
  const auto row = ActivityCenter_data::Get(exchangeID);
  // The click handler is already bound at this point; an id without a table row gets no further
  // drawing.
  if (!row) return;
  const AssetsEntry price = CovertToAssets(row->NeedRequiredPoints);
  const AssetsEntry reward = CovertToAssets(row->Reward);
  TipControlExtension::TipItems(Find("IntegraBtn"), TipDirection::Up, price, TipTrigger::Pressed);
  TipControlExtension::TipItems(Find("ItemImage"), TipDirection::Up, reward, TipTrigger::Pressed);
  const int points = IntegralActivityDataModule::Points();
  // Shows points held against the price: 30 points and a price of 50 read "30/50", with the button
  // grey.
  Find<Text>("ExchangeText")->SetText(Format("{0}/{1}", points, price.count));
  const Handle<Image> image = Find<Image>("ItemImage");
  // A reused cell drops the former offer's picture before asking for its own.
  image->sprite = nullptr;
  LoadSprite(image, reward.type, reward.id);
  Find<Text>("NumText")->SetText(std::to_string(reward.count));

  const bool affordable = points >= price.count;
  // This changes the look alone. Whether a tap goes through is decided by IsCanExchange in
  // OnClickExchange.
  SetGray(Find<Image>("ExchangeBtn"), !affordable);
  const Handle<Text> buttonText = Find<Text>("ExchangeBtn/ExchangeBtnText");
  buttonText->outlineColor = affordable ? kAffordableOutline : kUnaffordableOutline;

  // A limited offer shows its count until it ends, then swaps both the count and the button for
  // the end picture. An unlimited one keeps its button and never shows either mark. With Num at 2
  // and a limit of 5, the text reads "2/5".
  const bool limited = row->RedemptionTimes != kUnlimited;
  SelfSetActive(Find("LimitText"), limited && !data.IsExchangeEnd);
  SelfSetActive(Find("ExchangeEndImage"), limited && data.IsExchangeEnd);
  SelfSetActive(Find("ExchangeBtn"), !limited || !data.IsExchangeEnd);
  if (limited) Find<Text>("LimitText")->SetText(Format("{0}/{1}", data.Num, row->RedemptionTimes));
}

void IntegralActivityItem::OnClickExchange() {
  PlayNormalUIBtnSound();
  if (!_isCanExchange) return Tip::TL("Activity_redeem8");
  _impl->TryExchangeItem(static_cast<int>(kType), _exchangeID);
}

void IntegralActivityView::InitUI() { OnClick("TipBtn", {this, &IntegralActivityView::OnTipBtn}); }

void IntegralActivityView::onOpen(const Payload&) {
  TimeRefresh();
  const auto module = GameApp::Resolve<IntegralActivityDataModule>();
  if (module->IsOpen(-1)) module->GetExchangeData(static_cast<int>(kType));
  // Draws without waiting for the answer, which triggers another redraw when it arrives.
  RefreshUI();
}

void IntegralActivityView::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  // Item changes are included because the points decide how each cell looks.
  for (const EventId id : {EventId(protos::GetExchangeData_C::kId),
                           EventId(protos::TryExchangeItem_C::kId), EventId(ITEM_CHANGED)}) {
    BindEvent(id, {this, [this](const EventObject&) { RefreshUI(); }});
  }
  BindEvent(LimitActivityStateChange, {this, [this](const EventObject&) {
                                         if (Injected<ILimitTimeActivityImp>()->GetActivityState(
                                                 kType, 0) == ActivityState::Close)
                                           BaseUIView::CloseView("OperatingCenterView");
                                         TimeRefresh();
                                       }});
}

void IntegralActivityView::TimeRefresh() { AddTimerComponent(GetDict("TimeText"), Timer13()); }

// Offers that have ended move behind the others, and stay there.
void IntegralActivityView::RefreshUI() {
  Find<Text>("IntegraText")->SetText(std::to_string(IntegralActivityDataModule::Points()));
  const auto module = GameApp::Resolve<IntegralActivityDataModule>();
  OrderedMap<int, ExchangeData> sorted;
  // Two passes put running offers first and keep the order inside each group: offers 1, 2, 3 with
  // 1 ended become 2, 3, 1. This relies on the map keeping the order of insertion.
  for (const bool ended : {false, true}) {
    for (const auto& [id, offer] : module->ExchangeDataDic) {
      if (offer.IsExchangeEnd == ended) sorted.insert_or_assign(id, offer);
    }
  }
  // Written back to the module, so the next refresh starts from this order.
  module->ExchangeDataDic = sorted;
  const Handle<Node> content = GetDict("ExchangeRoot/Viewport/Content");
  size_t index = 0;
  for (const auto& [id, offer] : sorted) {
    // Cells are made only when the list outgrows the pool; the others are filled again in place.
    if (index == _cells.size())
      _cells.push_back(AddItem<IntegralActivityItem>(kCell, content, true));
    _cells[index++]->SetData(module, id, offer);
  }
}

void IntegralActivityView::OnTipBtn() {
  PlayNormalUIBtnSound();
  const Handle<Node> bubble = GetDict("TipInfo");
  if (bubble->ActiveSelf()) {
    SelfSetActive(bubble, false);
    // Closing by hand must cancel the timer too, or it would cut short a bubble opened again soon
    // after. Zero stands for no timer.
    if (_tipTimer != 0) Timer::CloseOneTimer(std::exchange(_tipTimer, 0));
    return;
  }
  SelfSetActive(bubble, true);
  // The text around the countdown depends on whether the activity is running or in some other
  // state.
  const bool running =
      Injected<ILimitTimeActivityImp>()->GetActivityState(kType, 0) == ActivityState::Starting;
  AddTimerComponent(GetDict("TipText"), Timer13(), true,
                    Game::Localize(running ? "Activity_redeem4" : "Activity_redeem5"));
  _tipTimer =
      Timer::OpenOneTimerWithSecond(kTipSeconds, {this, [this](const Payload&) {
                                                    // The timer has fired, so its id is forgotten before
                                                    // the bubble goes; a later tap or onClose then has
                                                    // nothing to cancel.
                                                    _tipTimer = 0;
                                                    SelfSetActive(GetDict("TipInfo"), false);
                                                  }});
}

void IntegralActivityView::onClose() {
  ClearItem();
  // ClearItem has just released the cells, so the handles to them go as well, and the next opening
  // builds its pool from nothing.
  _cells.clear();
  SelfSetActive(GetDict("TipInfo"), false);
  // The timer's callback writes to this view's nodes, so it must not fire after the view has
  // closed.
  if (_tipTimer != 0) Timer::CloseOneTimer(std::exchange(_tipTimer, 0));
  BaseDialog::onClose();
}

}  // namespace thornvale
